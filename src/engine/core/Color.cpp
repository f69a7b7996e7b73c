/*
 * Turns colour text into a Color, trying the exact, case-sensitive names first and then the
 * hexadecimal forms.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <utility>

namespace {

// Softened so that they read on the game's paper.
constexpr auto NAMED = std::to_array<std::pair<std::string_view, Color>>({
    {"white", WHITE},
    {"clear", CLEAR},
    {"black", Color::Hex(0x3A2620)},
    {"red", Color::Hex(0xE5402F)},
    {"green", Color::Hex(0x3E9B35)},
    {"blue", Color::Hex(0x325DC1)},
    {"yellow", Color::Hex(0xFFD24A)},
    {"orange", Color::Hex(0xF08A24)},
    {"purple", Color::Hex(0x8A63D2)},
    {"grey", Color::Hex(0x8C8480)},
    {"gray", Color::Hex(0x8C8480)},
});

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : NAMED) {
        if (name == text) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned value = 0;
    // Parsing must reach the end: "#12G456" stops at the G and is refused.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return std::nullopt;
    // With nine characters the last byte is alpha: "#FF000080" splits into 0xFF0000 and 128 / 255,
    // about 0.5.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 255) / 255);
}
