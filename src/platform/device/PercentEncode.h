#pragma once

#include <fmt/format.h>

#include <string>

/// Makes any text safe to stand as one value in a web or mail address.
inline std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool isPlain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
        encoded += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}
