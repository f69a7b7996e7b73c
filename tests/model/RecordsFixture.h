#pragma once

#include "engine/core/Application.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/mail/PostBoxData.h"
#include "model/quests/AdditionalData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "support/RulesFixture.h"

/// Short ways to the records, and an ear for the rewards that they hand out.
class RecordsFixture : public RulesFixture, public Tracked {
protected:
    using Rewards = std::vector<std::pair<eAsset, unsigned>>;
    static constexpr double HOUR = 3600;

    static InGameData& Town() { return *Data().InGame; }
    static FacilitiesData& Facilities() { return *Town().Facility; }
    static AdditionalData& Additional() { return *Data().Additional; }
    static WealthData& Wealth() { return *Data().Wealth; }

    /// Adds one to `count` for each raise.
    void Count(auto& event, int& count) {
        event.Add(this, [&count] { ++count; });
    }

    void CollectRewards() {
        const auto note = [this](eAsset asset, unsigned cnt, auto) { _rewards.emplace_back(asset, cnt); };
        Wealth().OnRewardEarned.Add(this, note);
        Wealth().OnRewardClaimed.Add(this, note);
    }

    /// In the background for this long, and then back for two seconds.
    void Away(double seconds) {
        Application::Instance().OnPause.Raise(true);
        _device->Skip(seconds);
        Application::Instance().OnPause.Raise(false);
        Wait(2);
    }

    void SaveAndRestart(double secondsAway = 0) {
        Data().LocalSave();
        Restart(secondsAway);
    }

    Rewards _rewards;
};
