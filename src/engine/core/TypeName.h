#pragma once

#include <string>
#include <typeinfo>

/// A class's name as it is written in the code.
std::string TypeName(const std::type_info& type);
