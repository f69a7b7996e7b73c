#pragma once

#include "engine/core/Event.h"
#include "engine/core/Services.h"

/// A source of rewarded ads, one at a time. Its answers come on a later frame.
class AdNetwork : public Service<AdNetwork> {
public:
    virtual ~AdNetwork() = default;

    Event<> OnLoaded;
    Event<> OnLoadFailed;
    Event<> OnFailedToDisplay;
    Event<> OnReceivedReward;
    Event<> OnHidden;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
};
