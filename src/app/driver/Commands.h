#pragma once

#include <string>
#include <string_view>

class Harness;

/// Carries out one line of the driver's language (docs/driver.md), and answers with one line of JSON.
std::string Obey(Harness& harness, std::string_view line);
