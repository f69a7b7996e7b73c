#pragma once

#include <filesystem>
#include <string>

/// A text, such as a token, in a file that only its owner can read.
class PrivateFile {
public:
    explicit PrivateFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// The whole file without the blanks at its ends; empty when there is none.
    std::string Read() const;
    /// Replaces the file whole, or logs why it could not.
    void Write(const std::string& line) const;
    void Remove() const;

private:
    std::filesystem::path _path;
};
