/*
 * Splits marked-up UTF-8 into spans, each with one look or one picture. Parse tries a tag at each
 * opening bracket and otherwise takes one character. Apply changes the stacks of tints and scales,
 * and the span opened after it takes their tops. The first entry of each stack is never popped, so
 * there is always a look to fall back on.
 */
#include "engine/text/RichText.h"

#include <array>
#include <bit>

#include "engine/core/Strings.h"

namespace {

constexpr float LARGEST_SCALE = 8;
// Both brackets count, so a lone opening bracket in prose is not paired with a distant closing
// one.
constexpr size_t LONGEST_TAG = 32;

// The text must not be empty. In E2 82 AC the lead has three leading ones and leaves 0x2; each
// further byte adds six bits, giving 0x82 and then 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in place, as it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Too long a form, a surrogate or beyond the last code point is as broken as a lost byte.
    constexpr std::array<char32_t, 5> LEAST{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < LEAST[length] || isSurrogate || character > 0x10FFFF ? U'?' : character;
}

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    std::vector<TextSpan> Parse(std::string_view text) {
        NewSpan();
        while (!text.empty()) {
            const size_t end = text.front() == '<' ? text.substr(0, LONGEST_TAG).find('>') : std::string_view::npos;
            if (end != std::string_view::npos && Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                NewSpan();
            } else {
                // Only the bracket of a broken tag is taken here, so a good tag further inside is
                // still found.
                _spans.back().Characters += TakeCharacter(text);
            }
        }
        return std::move(_spans);
    }

private:
    void NewSpan() { _spans.push_back({{}, {}, _tints.back(), _scales.back()}); }

    static bool Close(auto& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(_tints);
        if (tag == "/size") return Close(_scales);
        if (tag == "br") {
            _spans.back().Characters += U'\n';
            return true;
        }

        const auto sides = Split(tag, '=');
        if (sides.size() != 2) return false;
        const auto quoted = Split(sides[1], '"');
        const std::string_view value = quoted.empty() ? "" : quoted.front();
        if (sides[0] == "color") return OpenColor(value);
        if (sides[0] == "size") return OpenSize(value);
        return sides[0] == "sprite" && AddPicture(value);
    }

    bool OpenColor(std::string_view value) {
        const auto color = Color::Parse(value);
        if (color) _tints.push_back(color);
        return color.has_value();
    }

    // A nested size replaces the outer one and is not multiplied by it. At a font size of 40, 20
    // gives 0.5 and 150% gives 1.5. A value that is no number counts as 0 and is refused.
    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const float scale =
            ParseNumber<float>(value.substr(0, value.size() - percent)).value_or(0) / (percent ? 100 : _fontSize);
        const bool sane = scale > 0 && scale <= LARGEST_SCALE;
        if (sane) _scales.push_back(scale);
        return sane;
    }

    bool AddPicture(std::string_view value) {
        const auto number = ParseNumber<int>(value);
        // Parse opens another span after this one, so the text that follows does not land in the
        // picture's.
        if (number) _spans.push_back({{}, number, {}, _scales.back()});
        return number.has_value();
    }

    float _fontSize;
    std::vector<TextSpan> _spans;
    std::vector<std::optional<Color>> _tints{std::nullopt};
    std::vector<float> _scales{1};
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, float fontSize) {
    return Parser(fontSize).Parse(text);
}
