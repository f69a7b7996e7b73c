#pragma once

#include "town/facilities/Facility.h"
#include "town/sites/Patrons.h"

class FacilityNotPickedUpCash;
class LevelUpFlash;
class StallData;
enum class ePlaceList;

/// A stall beside a site, whose customers pay in leaves.
class Stall final : public Facility {
public:
    bool IsVisitable() const { return _patrons.HasRoom(); }
    void NotifyVisitCustomer() { _patrons.Expect(); }
    Vec2 GetStandingPos();
    void EnterCustomer(BaseCustomer& customer) { _patrons.Serve(customer); }

    /// Which stall this is, from 0; also the site beside it.
    int StallIdx() const;
    ePlaceList FacilityPlace() const;

    /// Null until it is built.
    StallData* Data{};
    FacilityNotPickedUpCash* _notPickedUpCash{};

private:
    void Bind(Binder& bind) override;
    void OnOpened() override;
    void DecreaseCustomerUsingTime(float deltaTime);
    void TakeFee(BaseCustomer& customer);

    Node* trs_standingStartPos{};
    LevelUpFlash* _levelUpFlash{};
    Patrons _patrons;
};
