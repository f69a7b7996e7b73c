/*
 * Draws one item and animates how it appears and how it is collected. Show resets all that an
 * earlier use may have left, so the same icon can serve again.
 */
#include "minigames/tour/TouristItemIcon.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "minigames/tour/TourItems.h"

REGISTER_COMPONENT(TouristItemIcon);

void TouristItemIcon::Bind(Binder& bind) {
    BIND(img_icon, txt_value, _shine);
}

void TouristItemIcon::Show(eTouristItem item, float delay, Action onShown) {
    Item = item;
    img_icon->SetSprite(GetTouristItemIcon(item));
    txt_value->SetText(GetTouristItemText(item));
    _shine->SetActive(false);
    img_icon->Flash = 0;
    SetActive(true);
    // Killed before the scale is set, or a running tween could overwrite the 0. At 0 the icon
    // stays unseen through its delay.
    Tween::Kill(GetNode());
    GetNode().Scale = Vec2{0};
    Tween::Scale(GetNode(), 1, 0.3f).Ease(eEase::OutBack).Delay(delay).OnComplete(std::move(onShown));
}

void TouristItemIcon::ShowOnBoard(eTouristItem item, float delay) {
    Show(item, delay);
    // Must follow Show, which sets the flash to 0.
    img_icon->Flash = 1;
}

void TouristItemIcon::Collect() {
    // The glow comes on only once the brightness has faded out.
    Tween::Value(*this, 1, 0, 0.7f, [this](float flash) { img_icon->Flash = flash; }).OnComplete([this] {
        _shine->SetActive(true);
    });
}
