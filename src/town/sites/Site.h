#pragma once

#include <vector>

#include "engine/scene/Component.h"

class FloorStore;
class SiteData;
class SiteNotPickedUpCashParent;
class SiteSelector;
enum class eFacility;
enum class ePlaceList;

/// One building in the town: its floors, its cash piles, and which floor a visitor goes to next.
class Site final : public Component {
public:
    void Init(int siteIdx);
    void OnLoadCompleteEvent();
    void CheckBuiltFloorStore();
    void SetSelector(SiteSelector* selector) { _selector = selector; }

    /// The built floors that have a store.
    std::vector<FloorStore*> GetVisitAbleFS() const;
    /// Null when the visitor has had enough, or no floor has room.
    FloorStore* GetCanVisitAtFloorStore(const std::vector<int>& alreadyVisited) const;
    FloorStore* GetCanVisitAtFloorStoreOfGuest(const std::vector<int>& alreadyVisited) const;
    std::vector<eFacility> GetVisitableFacilityList() const;

    void OnSense(int floorIdx);
    /// Celebrates the newest floor.
    void ShowCreateEffect();
    /// The dust and the bounce alone.
    void TestShowCreateEffect();

    SiteData* Data{};
    ePlaceList SitePlace{};
    Node* trs_entrance{};
    Node* trs_selectorPos{};
    /// All four, built or not, from the ground up.
    std::vector<FloorStore*> _floorStores;
    SiteNotPickedUpCashParent* _notPickedUpCashParent{};
    /// Runs after every tap on a floor.
    Action _tutorialAction;

private:
    void Bind(Binder& bind) override;
    FloorStore& NewestFloor() const;
    void Squash();
    void OnCameraArrived();
    void ShowManagePopup();

    Node* _content{};
    Node* _plot{};
    Node* _roof{};
    std::vector<eFacility> VisitableFacilities;
    SiteSelector* _selector{};
};
