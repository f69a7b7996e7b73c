#pragma once

#include <filesystem>

/// Puts a player document into the device's store, for a game that has not loaded its town yet.
void StoreTown(const std::filesystem::path& file);
