#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Area;
class FacilityParent;
class SiteParent;
class TreeGroup;

/// The root of the town: it starts everything that lives there, in order, and knows the ways in and out.
class Main final : public Component {
public:
    void Init();
    void OnLoadCompleteEvent();

    SiteParent& GetSiteParent() const { return *_siteParent; }
    FacilityParent& GetFacilityParent() const { return *_facilityParent; }

    Rect TownEntrance() const;
    Rect TownExit() const;
    float GetTownEntranceRangeX() const;
    /// The sum of the entrance's two sides over `divide`: with 2, its middle.
    float GetTownEntranceMiddle(float divide) const;
    float GetTownExitRangeX() const;

private:
    void Bind(Binder& bind) override;
    void CheckExpansion();
    void HideTreeGroup(int idx);

    SiteParent* _siteParent{};
    FacilityParent* _facilityParent{};
    Area* _townEntrance{};
    Area* _townExit{};
    std::vector<TreeGroup*> _treeGroups;
    Node* particle_treeGroup{};
};
