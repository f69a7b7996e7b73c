/*
 * Shapes the string into a paragraph once, breaks it into lines for the widget and draws its
 * marks. Show drops the shaped paragraph when the words change, and Shaped builds it again at the
 * next need. Measure and Fit break that one shared paragraph anew, so the lines it holds belong to
 * whichever ran last. Draw and Overflows therefore call Fit before they read its lines or its
 * extent.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Layout.h"

REGISTER_COMPONENT(Text);

namespace {

constexpr float UNBOUNDED = 1e6f;
constexpr float SHRINK_STEP = 0.95f;
/// All in ems.
constexpr float BASELINE_FROM_TOP = 0.92f;
constexpr float PICTURE_MIDDLE = 0.32f;
constexpr float OUTLINE_WIDTH = 0.115f;
/// The space above and below the letters, which a tight widget may cut into.
constexpr float SPARE_HEIGHT = 0.2f;

// `extent` is in ems and `room` in canvas units; the extra unit absorbs rounding. At size 40 an
// extent 1.2 ems high counts as (1.2 - 0.2) * 40 = 40 units, and so still fits a room of 39.
bool Fits(Vec2 extent, float fontSize, Vec2 room) {
    return extent.x * fontSize <= room.x + 1 && (extent.y - SPARE_HEIGHT) * fontSize <= room.y + 1;
}

// `edge` is 0.5 for the plain letter and sinks as `grownBy` rises, which is how the outline comes
// from the same glyph.
void DrawGlyph(Painter& painter, unsigned number, const Affine& place, Color tint, float grownBy) {
    Fonts& fonts = Fonts::Instance();
    const Fonts::Glyph glyph = fonts.Get(number);
    const std::uint8_t edge = ToByte(0.5f - grownBy / (2 * Fonts::SPREAD));
    const Quad quad{painter.Transform * place * Cover(glyph.Bounds), glyph.Uv, {}, {edge}, Quad::eKind::Glyph};
    painter.List.Add(quad, &fonts.Page(), painter.Shaded(tint));
}

// The scale comes from the height alone, so a picture is one line tall and keeps its proportions.
// It takes the text's alpha but not its colour.
void DrawPicture(Painter& painter, const Sprite& picture, const Affine& place, float alpha) {
    constexpr float SIDE = Paragraph::LINE_HEIGHT;
    const Vec2 scale{SIDE / picture.Bounds.Size().y};
    painter.Draw(picture, place * Affine::From({SIDE / 2, PICTURE_MIDDLE}, 0, scale), {WHITE.WithAlpha(alpha)});
}

}  // namespace

void Text::Bind(Binder& bind) {
    bind.Attribute("text", _text);
    // Read after `text`, so the term's words win where a layout gives both.
    if (std::string term; bind.Attribute("term", term)) {
        const auto text = TermSource::Instance().Lookup(term);
        if (!text) bind.Fail("there is no term \"" + term + '"');
        _text = *text;
        _term = std::move(term);
    }
    bind.Attribute("font-size", FontSize);
    bind.Attribute("min-font-size", MinFontSize);
    bind.Attribute("wrap", Wraps);
    bind.Attribute("color", Tint);
    bind.Attribute("outline", Outline);
    bind.Attribute("align", Align);
    bind.Attribute("valign", VerticalAlign);
}

void Text::OnEnable() {
    ReadTerm();
}

void Text::ReadTerm() {
    if (_term.empty()) return;
    // A key that the source does not know leaves the present words standing.
    if (auto text = TermSource::Instance().Lookup(_term)) Show(std::move(*text));
}

void Text::SetText(std::string text) {
    // What the code sets stays.
    _term.clear();
    Show(std::move(text));
}

// The same words keep their shaped paragraph, so a caller may set them every frame, as TextField
// does while it has the focus.
void Text::Show(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _paragraph.reset();
}

Paragraph& Text::Shaped() {
    if (!_paragraph) _paragraph.emplace(_text, FontSize);
    return *_paragraph;
}

// Spaces and pictures count too: these are the units in which Draw reads VisibleCount.
int Text::CharacterCount() {
    return static_cast<int>(Shaped().Marks().size());
}

// Works at the full FontSize, before any shrinking. Break takes ems, so a width of 400 at size 40
// is broken at 10.
Vec2 Text::Measure(float maxWidth) {
    if (_text.empty()) return Vec2{0};
    const Vec2 extent = Shaped().Break(Wraps ? maxWidth / FontSize : UNBOUNDED) * FontSize;
    return {std::min(extent.x, maxWidth), extent.y};
}

// Sizes 40 and 30 are tried as 40, 38, 36.1, about 34.3, 32.6 and 30.95, then exactly 30. The max
// makes the size land on `least`, which ends the loop. A FontSize already below MinFontSize is its
// own least and is tried once.
float Text::Fit() {
    const Vec2 room = GetNode().Size();
    const float least = std::min(FontSize, MinFontSize);
    for (float size = FontSize;; size = std::max(least, size * SHRINK_STEP)) {
        // Break comes before the test for the least size, so the lines always match the size
        // returned. Each smaller size has more ems to a line and may wrap differently.
        if (Fits(Shaped().Break(Wraps ? room.x / size : UNBOUNDED), size, room) || size == least) return size;
    }
}

bool Text::Overflows() {
    const float size = Fit();
    return !Fits(Shaped().Extent(), size, GetNode().Size());
}

void Text::Draw(Painter& painter) {
    const Rect rect = GetNode().LocalRect();
    if (_text.empty() || !painter.IsVisible(rect)) return;
    const float size = Fit();
    const Paragraph& paragraph = Shaped();
    const size_t end = VisibleCount < 0 ? paragraph.Marks().size() : VisibleCount;

    // Walks the lines from the top down, with y growing upwards. A line is aligned by its full
    // width even when VisibleCount hides part of it, so letters do not shift as more appear. The
    // pen moves past spaces without drawing them.
    const auto forEachMark = [&](auto draw) {
        float top = rect.Max.y - AlignOffset(VerticalAlign, rect.Size().y - paragraph.Extent().y * size);
        for (const Paragraph::Line& line : paragraph.Lines()) {
            Vec2 pen{rect.Min.x + AlignOffset(Align, rect.Size().x - line.Width * size),
                     top - BASELINE_FROM_TOP * line.Scale * size};
            for (size_t i = line.First; i < std::min(line.End, end); ++i) {
                const Paragraph::Mark& mark = paragraph.Marks()[i];
                if (!mark.IsSpace) draw(mark, Affine::From(pen, 0, Vec2{mark.Scale * size}));
                pen.x += mark.Advance * size;
            }
            top -= Paragraph::LINE_HEIGHT * line.Scale * size;
        }
    };

    // Every outline goes first, so that none cuts into the letter before it.
    if (Outline.A > 0) {
        // Pictures get no outline. Its alpha is multiplied by the text's, so both fade together:
        // 0.8 under a tint of 0.5 gives 0.4.
        forEachMark([&](const Paragraph::Mark& mark, const Affine& place) {
            if (!mark.Picture)
                DrawGlyph(painter, mark.Glyph, place, Outline.WithAlpha(Outline.A * Tint.A), OUTLINE_WIDTH);
        });
    }
    // A mark with its own tint keeps that colour and takes only the alpha of the widget's Tint.
    forEachMark([&](const Paragraph::Mark& mark, const Affine& place) {
        if (mark.Picture) return DrawPicture(painter, *mark.Picture, place, Tint.A);
        DrawGlyph(painter, mark.Glyph, place, mark.Tint ? mark.Tint->WithAlpha(mark.Tint->A * Tint.A) : Tint, 0);
    });
}
