#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The whole of a file; throws if it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

/// Replaces a file; throws if it cannot be written.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
