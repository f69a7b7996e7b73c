/*
 * A click flips the mark first, so listeners to OnChange hear the new state, and the button's own
 * click comes last.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Toggle);

void Toggle::Bind(Binder& bind) {
    Button::Bind(bind);
    BIND(mark);
    bind.Emits("on-change", OnChange);
}

void Toggle::Click() {
    SetOn(!IsOn());
    OnChange.Raise(IsOn());
    Button::Click();
}
