/*
 * Shows the original text with a growing piece of the added text behind it, and puts the original
 * back when disabled.
 */
#include "presentation/effects/TextTween.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TextTween);

namespace {

constexpr double INTERVAL = 0.4;

}  // namespace

void TextTween::Bind(Binder& bind) {
    bind.ByClass(_txt);
    bind.Attribute("add", _addTxt);
}

void TextTween::OnEnable() {
    _originText = _txt->GetText();
    if (!_addTxt.empty()) Run(Type());
}

void TextTween::OnDisable() {
    _txt->SetText(_originText);
}

Routine TextTween::Type() {
    for (size_t step = 0;; ++step) {
        co_await Seconds(INTERVAL);
        // With "..." steps 0, 1 and 2 add one, two and three dots, and step 3 is back to one.
        _txt->SetText(_originText + _addTxt.substr(0, step % _addTxt.size() + 1));
    }
}
