/*
 * Ties a button's events and settings to layout attributes, calling SetInteractable only if
 * `interactable` is found.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Button);

void Button::Bind(Binder& bind) {
    bind.Emits("on-click", OnClick);
    bind.Emits("on-down", OnPointerDown);
    bind.Emits("on-up", OnPointerUp);
    bind.Attribute("greys", GreysWhenOff);
    if (bool interactable = true; bind.Attribute("interactable", interactable)) SetInteractable(interactable);
}
