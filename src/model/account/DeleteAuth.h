#pragma once

#include "engine/core/Action.h"

/// Deletes the cloud's town, the account, and last the device's town, after which nothing is saved again.
/// If a step fails, the device keeps its town and saving goes on.
void DeleteAuth(const Action& complete, const Action& failEvent);
