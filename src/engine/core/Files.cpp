/*
 * Finds the game's data from the place of the running program and reads it, reporting trouble as
 * LoadError with file, line and problem. Asset and baked paths both build on SharePath.
 */
#include "engine/core/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

LoadError::LoadError(const fs::path& file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, problem)) {}

fs::path SharePath(std::string_view relative) {
    // Worked out once, from Linux's link to the executable: /games/bin/play leads to
    // /games/share/brindlemoor.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/brindlemoor";
    return root / relative;
}

fs::path AssetPath(std::string_view relative) {
    return SharePath("assets") / relative;
}

fs::path BakedPath(std::string_view relative) {
    return SharePath("baked") / relative;
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code missing;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        // The extension includes its dot, as in ".toml".
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting makes it repeatable.
    std::ranges::sort(files);
    return files;
}

std::string ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw LoadError(file, 0, "cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}
