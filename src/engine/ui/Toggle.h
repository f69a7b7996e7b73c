#pragma once

#include "engine/ui/Button.h"

/// A button that is on or off, and shows its child `mark` while on.
class Toggle final : public Button {
public:
    Event<bool> OnChange;

    bool IsOn() const { return mark->IsActiveSelf(); }
    /// Raises nothing.
    void SetOn(bool on) { mark->SetActive(on); }

    void Click() override;

private:
    void Bind(Binder& bind) override;

    Node* mark{};
};
