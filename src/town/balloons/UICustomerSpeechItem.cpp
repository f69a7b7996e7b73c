/*
 * Sets a remark's text, follows the given node and starts a routine that waits `delay` seconds
 * before switching the object off.
 */
#include "town/balloons/UICustomerSpeechItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UICustomerSpeechItem);

void UICustomerSpeechItem::Bind(Binder& bind) {
    OverheadWidget::Bind(bind);
    BIND(txt_content);
}

void UICustomerSpeechItem::SetItem(const Node& balloonPos, std::string content, float delay) {
    txt_content->SetText(std::move(content));
    Follow(balloonPos);
    Run(Hide(delay));
}

Routine UICustomerSpeechItem::Hide(float delay) {
    co_await Seconds(delay);
    SetActive(false);
}
