#pragma once

#include "engine/scene/Component.h"
#include "town/sites/FloorPlan.h"
#include "town/sites/Patrons.h"

class BaseCustomer;
class Customer;
class FloorStoreData;
class Guest;
class Image;
class LevelUpFlash;
class Site;

/// One floor of a building: it walks customers in, serves them, takes their fees and sends them on.
class FloorStore final : public Component {
public:
    void Init(FloorStoreData& data, Site& parent);
    void OnLoadCompleteEvent();
    void SetStoreType();
    void OnSense();

    bool IsCustomerVisitable() const { return _patrons.HasRoom(); }
    void NotifyVisitCustomer() { _patrons.Expect(); }
    /// `prevFS` is the floor that the customer comes from, or null from the street.
    void EnterCustomer(BaseCustomer& customer, const FloorStore* prevFS);

    /// The Disrupter walks in, from the street or from another floor, and drives the customers out.
    void MoveGuestToFloorStore(Guest& guest);
    void MoveFSToFS(Guest& guest, const FloorStore& lastVisitedFS);
    void GetOutGuest();
    /// Above 1, customers are served faster.
    void SetDecreaseTimeMaracasCoef(float coef) { _decreaseTimeMaracasCoef = coef; }

    FloorStoreData* Data{};
    Site* ParentSite{};

private:
    void Bind(Binder& bind) override;
    FloorPlan::Course CourseTo(int placeIdx, const FloorStore* prevFS) const;
    Routine Walk(Customer* visitor, FloorPlan::Course course) const;

    Routine WalkIn(BaseCustomer* customer, FloorPlan::Course course);
    Routine WalkOut(BaseCustomer* customer);
    void ArriveAndPlayDancing(BaseCustomer& customer);
    void DecreaseCustomerUsingTime(float deltaTime);
    void TakeFee(BaseCustomer& customer);
    void DriveOut(BaseCustomer& customer);
    void EnteredCustomerSearchNextFloorStore(BaseCustomer& customer);

    Routine HostGuest(Guest* guest, FloorPlan::Course course);
    void KickOutCustomer(Guest& guest);

    Image* sr_store{};
    Node* sr_signBG{};
    Image* sr_sign{};
    Node* _fsEmptyNotice{};
    LevelUpFlash* _levelUpFlash{};
    Patrons _patrons;
    float _decreaseTimeMaracasCoef = 1;
    bool _hasDisrupter = false;
    TaskHandle cor_hostGuest;
};
