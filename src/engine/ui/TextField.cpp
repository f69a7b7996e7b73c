/*
 * Click gives the field the focus; until a new touch takes it away, Update adds each frame's
 * typing to the text and Show passes the result to the child.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TextField);

namespace {

constexpr size_t MOST_BYTES = 400;

// Drops the UTF-8 continuation bytes and then their lead byte, so a two-byte letter goes in one
// stroke.
void RubOut(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::Bind(Binder& bind) {
    BIND(value);
    GetNode().Layout.Spreads = true;
    bind.Attribute("secret", _bSecret);
    bind.Emits("on-change", OnChange);
}

void TextField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void TextField::Click() {
    _bFocused = true;
    Show();
}

void TextField::Update() {
    if (!_bFocused) return;
    const Input& input = Input::Instance();
    // Any new touch ends the focus, even one on this field, whose Click then gives it back.
    _bFocused = std::ranges::count(input.Touches(), eTouchPhase::Began, &Touch::Phase) == 0;
    for (const char typed : input.Typed()) {
        typed == '\b' ? RubOut(_text) : _text.push_back(typed);
    }
    // A character that would not fit is left out whole, never cut.
    while (_text.size() > MOST_BYTES) RubOut(_text);
    Show();
    if (!input.Typed().empty()) OnChange.Raise();
}

void TextField::Show() {
    value->SetText((_bSecret ? std::string(_text.size(), '*') : _text) + (_bFocused ? "|" : ""));
}
