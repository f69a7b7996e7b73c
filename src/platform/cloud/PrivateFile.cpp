#include "platform/cloud/PrivateFile.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

std::string PrivateFile::Read() const {
    // Whole: a credential may be JSON, with blanks in it. Only the ends are not its own.
    std::ifstream file(_path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    return std::string(Trim(text));
}

void PrivateFile::Write(const std::string& line) const {
    std::string draft = _path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    const bool written = file >= 0 && write(file, line.data(), line.size()) == std::ssize(line) && fsync(file) == 0;
    if (file >= 0) close(file);
    if (written && rename(draft.c_str(), _path.c_str()) == 0) return;
    Log::Error("Cannot write {}", _path.string());
    unlink(draft.c_str());
}

void PrivateFile::Remove() const {
    unlink(_path.c_str());
}
