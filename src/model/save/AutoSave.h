#pragma once

#include "engine/core/Behaviour.h"

/// Saves to the device every five seconds, and to the cloud every thirty.
class AutoSave final : public Behaviour {
public:
    void PlayAutoSave() { Restart(cor_autoSave, Repeat()); }

private:
    static Routine Repeat();

    TaskHandle cor_autoSave;
};
