#pragma once

#include <gtest/gtest.h>

#include "support/RulesRun.h"

/// Gives each test a new town's records.
class RulesFixture : public testing::Test, public RulesRun {};
