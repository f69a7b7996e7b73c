#pragma once

#include <filesystem>
#include <string>

/// One line of text, in a file that only its owner can read.
class PrivateFile {
public:
    explicit PrivateFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// Empty when there is no file.
    std::string Read() const;
    /// Replaces the file whole, or logs why it could not.
    void Write(const std::string& line) const;
    void Remove() const;

private:
    std::filesystem::path _path;
};
