#pragma once

#include <array>

#include "engine/scene/Component.h"

class SiteData;
class SiteNotPickedUpCash;

/// The two cash piles of a site.
class SiteNotPickedUpCashParent final : public Component {
public:
    void Init(SiteData& data);
    void OnLoadCompleteEvent();

    bool IsAnytingHaveCash() const;
    /// The fuller pile; the second when they are equal.
    int GetToBePickUpCash() const;
    /// In the world, the middle of a pile.
    Vec2 GetPilePos(int idx) const;
    /// Pays out as a tap does, but counts for no quest.
    void PickUpCashFromStaff(int idx);

    std::array<SiteNotPickedUpCash*, 2> _cashes{};

private:
    void Bind(Binder& bind) override;
};
