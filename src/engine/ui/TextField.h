#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Touchable.h"

class Text;

/// A line that the player types into after tapping it, shown by its child `value`.
class TextField final : public Touchable {
public:
    /// Raised when the player edits it.
    Event<> OnChange;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    void Click() override;

private:
    void Bind(Binder& bind) override;
    void Update() override;
    void OnDisable() override { _bFocused = false; }
    void Show();

    Text* value{};
    std::string _text;
    bool _bFocused = false;
    bool _bSecret = false;
};
