#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Services.h"

/// A source of rewarded ads, one at a time, each call naming the ad unit. Its answers come on a later frame.
class AdNetwork : public Service<AdNetwork> {
public:
    virtual ~AdNetwork() = default;

    Event<> OnLoaded;
    /// With the unit that failed.
    Event<const std::string&> OnLoadFailed;
    Event<> OnFailedToDisplay;
    Event<> OnReceivedReward;
    Event<> OnHidden;

    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    virtual void Show(const std::string& unitId) = 0;
};
