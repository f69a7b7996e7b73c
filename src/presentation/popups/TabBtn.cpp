#include "presentation/popups/TabBtn.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TabBtn);

namespace {

constexpr Color SELECTED_INK = Color::Hex(0x661E1E);
constexpr Color RESTING_INK = Color::Hex(0xFFF8EA);
/// The selected tab reaches down over the frame's outline, and so becomes part of the frame.
constexpr Edges SELECTED_MARGIN{.Bottom = -8};
constexpr Edges RESTING_MARGIN{.Top = 10};

}  // namespace

void TabBtn::Bind(Binder& bind) {
    bind.ByClass(_btn);
    BIND(img_BG, txt_name);
    SetSelected(false);
}

void TabBtn::SetSelected(bool selected) {
    img_BG->SetSprite(selected ? "theme/tab-on" : "theme/tab-off");
    img_BG->GetNode().Layout.Margin = selected ? SELECTED_MARGIN : RESTING_MARGIN;
    txt_name->Tint = selected ? SELECTED_INK : RESTING_INK;
}
