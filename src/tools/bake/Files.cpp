/*
 * Moves whole files in binary, so that no line ending is translated.
 */
#include "tools/bake/Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a failed write while it can still be thrown; the destructor would
    // swallow it.
    if (!(file << bytes).flush()) throw std::runtime_error(path.string() + ": cannot be written");
}
