#pragma once

#include <gtest/gtest.h>

#include "app/driver/Harness.h"
#include "engine/core/Files.h"
#include "model/save/DataMgr.h"

/// Plays the whole game by touch.
class PlayTest : public testing::Test, public Harness {
protected:
    static DataMgr& Data() { return DataMgr::Instance(); }

    /// Loads tests/towns/TOWN.json, and closes whatever greets the player.
    void Start(const std::string& town, const std::string& language = "en") {
        Launch({.Settings = {.Player = "player", .Language = language},
                .Town = SharePath("source/tests/towns/" + town + ".json")});
        Settle();
    }

    /// Closes the game, and opens the same town again.
    void Restart(double secondsAway = 0) {
        Relaunch(secondsAway);
        Settle();
    }

    void Settle() {
        UntilPlayable();
        Wait(0.5);
    }
};
