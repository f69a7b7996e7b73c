#pragma once

#include <string>

#include "engine/core/Services.h"
#include "engine/render/Graphic.h"
#include "engine/text/Paragraph.h"

/// Where a layout's `term` attributes are looked up. The game supplies it.
class TermSource : public Service<TermSource> {
public:
    virtual ~TermSource() = default;
    virtual std::optional<std::string> Lookup(std::string_view key) const = 0;
};

/// Rich text that wraps, then shrinks, to fit its widget. Tags: <color=…>, <size=…>, <sprite=N>.
class Text final : public Graphic {
public:
    void SetText(std::string text);
    /// Looks the layout's term up again, where it has one that the code has not replaced.
    void ReadTerm();
    const std::string& GetText() const { return _text; }

    float FontSize = 40;
    /// It shrinks no further than this.
    float MinFontSize = 30;
    bool Wraps = true;
    eAlign Align = eAlign::Center;
    eAlign VerticalAlign = eAlign::Center;
    Color Outline = CLEAR;
    /// Only so many characters show, in their final places; -1 for all.
    int VisibleCount = -1;

    int CharacterCount();
    /// Whether it does not fit even at its smallest.
    bool Overflows();

    void Draw(Painter& painter) override;
    Vec2 Measure(float maxWidth) override;
    bool IsFlexible() const override { return true; }

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void Show(std::string text);
    Paragraph& Shaped();
    /// The size of font, no larger than FontSize, at which it fits the widget; the lines are broken for it.
    float Fit();

    std::string _text;
    /// The layout's term, looked up again on each showing, as the words for a mouse and a finger differ.
    std::string _term;
    std::optional<Paragraph> _paragraph;
};
