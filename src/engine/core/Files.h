#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A mistake in one of the game's data files.
class LoadError : public std::runtime_error {
public:
    LoadError(const std::filesystem::path& file, int line, std::string_view problem);
};

/// A file under share/brindlemoor, beside the running program's bin/.
std::filesystem::path SharePath(std::string_view relative);

/// A file under assets/, such as "tables/guests.toml".
std::filesystem::path AssetPath(std::string_view relative);

/// A file that the asset build made, such as "audio/ui/GetItem.ogg".
std::filesystem::path BakedPath(std::string_view relative);

/// Every file with this extension in and below a folder, sorted.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

/// Throws LoadError when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);
