#pragma once

#include <optional>

#include "engine/core/Services.h"
#include "platform/settings/Settings.h"
#include "platform/time/LocalTime.h"

/// One run of the game, which owns every manager. The first scene is up when it has been made.
class Game {
public:
    /// What stands in for the real world when there is no window.
    struct Simulation {
        unsigned Seed = 1;
        LocalTime Now;
    };

    explicit Game(const SettingValues& settings, std::optional<Simulation> simulation = {});

    /// Pays what is owed, and saves.
    void Close();

private:
    Services _services;
    bool _bClosed = false;
};
