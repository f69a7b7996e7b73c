// Any text with any markup, at any size of widget and font, must be shaped, broken into lines without losing a
// character, and drawn as glyphs that are all on the font's page and in finite places.
// The first four bytes choose the widget's width and height, the font size and the options; the rest is the text.

#include <cmath>

#include "engine/loop/FrameLoop.h"
#include "engine/render/Display.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/ui/Text.h"

namespace {

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// Every mark that shows is on some line, and the lines keep their order.
bool KeepsEveryMark(const Paragraph& paragraph) {
    const auto& marks = paragraph.Marks();
    size_t next = 0;
    for (const Paragraph::Line& line : paragraph.Lines()) {
        if (line.First < next || line.End < line.First || line.End > marks.size()) return false;
        for (; next < line.First; ++next) {
            if (!marks[next].IsSpace) return false;
        }
        next = line.End;
    }
    return std::all_of(marks.begin() + next, marks.end(), [](const auto& mark) { return mark.IsSpace; });
}

class Screen {
public:
    Screen() {
        AddEngineServices(_services, {1920, 1080}, Audio::eOutput::Silent);
        Node& top = _services.Add<Scene>().Root().AddChild();
        TreeBuilder::Build(Layouts::Instance().Parse(R"(<canvas><text name="text"/></canvas>)", "fuzz.xml"), top)
            .SetActive(true);
        _node = top.Find("text");
    }

    void Show(const std::uint8_t* options, const std::string& text) {
        Text& label = *_node->Get<Text>();
        label.FontSize = 1 + options[2] % 120;
        label.MinFontSize = label.FontSize * 0.75f;
        label.Wraps = options[3] & 1;
        label.Outline = options[3] & 2 ? BLACK : CLEAR;
        label.Align = static_cast<eAlign>(options[3] >> 2 & 3);
        label.VisibleCount = options[3] & 16 ? options[1] : -1;
        label.SetText(text);
        RunFrame(TICKS_PER_SECOND / 60);
        _node->SetSize({options[0] * 8.f, options[1] * 4.f});

        for (const Quad& quad : Display::Instance().Batch().Quads) {
            if (!IsFinite(quad.Place.X) || !IsFinite(quad.Place.Y) || !IsFinite(quad.Place.Origin)) std::abort();
            if (quad.Kind != Quad::eKind::Glyph) continue;
            const Rect uv = quad.Uv;
            if (uv.Min.x < 0 || uv.Min.y < 0 || uv.Max.x > 1 || uv.Max.y > 1) std::abort();
        }
        label.Overflows();

        Paragraph paragraph(text, label.FontSize);
        paragraph.Break(label.Wraps ? _node->Size().x / label.FontSize : 1e6f);
        if (!KeepsEveryMark(paragraph)) std::abort();
    }

private:
    Services _services;
    Node* _node{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static Screen screen;
    if (size < 4) return 0;
    screen.Show(data, std::string(data + 4, data + size));
    return 0;
}
