#pragma once

#include "engine/core/Event.h"

/// Whether a record wants the player's attention. Its badge reads it once, then follows OnSet.
class NoticeState {
public:
    Event<bool> OnSet;

    bool IsOn() const { return _bOn; }
    void Set(bool on) {
        _bOn = on;
        OnSet.Raise(on);
    }

private:
    bool _bOn = false;
};
