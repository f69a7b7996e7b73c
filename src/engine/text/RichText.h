#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

/// A stretch of text in one look, or one inline picture.
struct TextSpan {
    std::u32string Characters;
    std::optional<int> Picture;
    std::optional<Color> Tint;
    float Scale = 1;
};

/// Reads UTF-8 with <color=…>, <size=…> (units or percent), <sprite=N> and <br>. A broken tag stays as text, and a
/// broken byte becomes a question mark.
std::vector<TextSpan> ParseRichText(std::string_view text, float fontSize);
