/*
 * Holds a colour as four floats, with the arithmetic for tinting and blending. Nothing here
 * clamps, so results can leave the range 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // Bits above the lowest 24 are ignored. 0xE5402F gives a red of 229 / 255, about 0.9.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    /// "#RRGGBB", "#RRGGBBAA", or a common name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Tints channel by channel; WHITE changes nothing.
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
// This is black at no alpha, so a Lerp from WHITE darkens as it fades: halfway is 0.5 in all four.
// WithAlpha(0) keeps the hue.
inline constexpr Color CLEAR{0, 0, 0, 0};

constexpr Color Lerp(Color a, Color b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}
