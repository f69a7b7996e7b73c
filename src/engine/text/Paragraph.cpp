#include "engine/text/Paragraph.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

namespace {

/// So that a line laid out at exactly its own width is not broken by rounding.
constexpr float SLACK = 0.01f;

}  // namespace

Paragraph::Paragraph(std::string_view text, float fontSize) {
    for (const TextSpan& span : ParseRichText(text, fontSize)) {
        std::u32string characters = span.Characters;
        if (const Sprite* picture = span.Picture ? Sprite::Find("inline/" + std::to_string(*span.Picture)) : nullptr) {
            _marks.push_back({.Picture = picture, .Scale = span.Scale, .Advance = LINE_HEIGHT * span.Scale});
        } else if (span.Picture) {
            // A picture that is not there is a broken tag, and shows as one.
            const std::string tag = "<sprite=" + std::to_string(*span.Picture) + '>';
            characters.insert(0, std::u32string(tag.begin(), tag.end()));
        }
        for (const auto& [glyph, advance, character] : Fonts::Instance().Shape(characters)) {
            const bool control = character < U' ';
            _marks.push_back({glyph, nullptr, span.Tint, span.Scale, control ? 0 : advance * span.Scale,
                              control || character == U' ', character == U'\n'});
        }
    }
}

Vec2 Paragraph::Break(float width) {
    if (std::exchange(_brokenFor, width) == width) return _extent;
    _lines.clear();
    _extent = Vec2{0};
    for (size_t next = 0; next < _marks.size();) {
        const Line& line = _lines.emplace_back(TakeLine(next, width));
        _extent = {std::max(_extent.x, line.Width), _extent.y + line.Scale * LINE_HEIGHT};
    }
    return _extent;
}

Paragraph::Line Paragraph::TakeLine(size_t& next, float width) const {
    Line line{next, next, 0, 0};
    std::optional<Line> atLastSpace;
    for (float pen = 0; next < _marks.size(); ++next) {
        const Mark& mark = _marks[next];
        if (mark.IsNewLine) {
            ++next;
            break;
        }
        pen += mark.Advance;
        if (mark.IsSpace && line.End > line.First) atLastSpace = line;
        if (!mark.IsSpace && pen > width + SLACK && atLastSpace) {
            for (next = atLastSpace->End; _marks[next].IsSpace;) ++next;
            return *atLastSpace;
        }
        // A word is never split: one that is too long makes the text shrink instead.
        if (!mark.IsSpace) line = {line.First, next + 1, pen, std::max(line.Scale, mark.Scale)};
    }
    if (line.Scale == 0) line.Scale = 1;
    return line;
}
