#pragma once

#include "engine/scene/Component.h"

class Popup;
class Text;

/// Counts down in sight, after a silent wait, and then closes its popup: `mini-game="true"` for a mini-game's.
/// It waits, out of sight, while anything covers its popup.
class TimerClose final : public Component {
public:
    /// Shows it, from the start, for this popup.
    void InitTime(const Popup& owner);
    /// Only the popup that it counts for can stop it.
    void Close(const Popup& owner);

private:
    void Bind(Binder& bind) override;
    void Update() override;
    void Expire();
    bool IsOwnerOnTop() const;

    Text* txt_description{};
    const Popup* _owner{};
    bool _bMiniGame = false;
    float _remainingTime = 0;
    float _delay = 0;
};
