#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct Sprite;

/// Rich text, shaped once and broken into lines as often as needed.
class Paragraph {
public:
    /// A glyph or an inline picture. Lengths are in ems of the paragraph's font size.
    struct Mark {
        unsigned Glyph = 0;
        const Sprite* Picture{};
        std::optional<Color> Tint;
        float Scale = 1;
        float Advance = 0;
        bool IsSpace = false;
        bool IsNewLine = false;
    };

    struct Line {
        size_t First = 0;
        size_t End = 0;
        float Width = 0;
        float Scale = 1;
    };

    static constexpr float LINE_HEIGHT = 1.2f;

    /// The font size only gives meaning to absolute size tags.
    Paragraph(std::string_view text, float fontSize);

    /// Breaks the lines for this width and returns their extent, both in ems.
    Vec2 Break(float width);

    /// As last broken.
    Vec2 Extent() const { return _extent; }
    const std::vector<Mark>& Marks() const { return _marks; }
    const std::vector<Line>& Lines() const { return _lines; }

private:
    Line TakeLine(size_t& next, float width) const;

    std::vector<Mark> _marks;
    std::vector<Line> _lines;
    Vec2 _extent{0};
    float _brokenFor = -1;
};
