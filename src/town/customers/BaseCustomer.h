#pragma once

#include <string>

#include "town/customers/Customer.h"
#include "town/customers/CustomerCourseInfo.h"

class CustomerBalloon;
class CustomerData;
class FloorStore;
class Site;
class Stall;
class UICustomerBalloonItem;
struct Sprite;

/// An ordinary customer's visit: in at the gate, from site to site, perhaps by the tip jar, and home.
class BaseCustomer final : public Customer {
public:
    void SetCreatedInfo(CustomerData& data, Vec2 startPos, Vec2 entranceTop);
    /// Sets out for the first site.
    void GoToSite();

    // For the floor store or stall that it is in.
    FloorStore* GetOtherAvailableFloorStore() const;
    void VisitToOtherFloorStore(FloorStore& otherFS);
    void PlayDancing();
    void LeaveTheSite();
    void LeaveTheFacility();

    void ShowHandleItem(const Sprite* spr);
    void ClearStoreHandleItem() { ShowHandleItem(nullptr); }
    void CheckHandleShoppingBag();

    /// Runs `createEvent` once it has come down to the destination's height. Once a visit.
    void PlayDropTrash(Vec2 destination, Action createEvent);

    /// Only a balloon that can be tapped runs `disableEvent`. All are ignored while one of those is up.
    void ShowBalloon(eCustomerBalloon balloon, float delay, Action disableEvent = {}) override;
    void ShowBalloonWhenUseFS(bool onBuffed, float delay);
    bool HasWorldBalloon() const;
    bool HasScreenBalloon() const { return _uiBalloonItem != nullptr; }
    void OnClickBalloon() override;
    void CheckEntranceSpeech();

    CustomerData* Data{};
    CustomerCourseInfo CourseInfo;
    Node* trs_posHeart{};
    bool IsDropTrash = false;

private:
    void Bind(Binder& bind) override;
    void OnDisable() override;
    void OnCourseEnd() override;

    void ArriveInTown();
    void GoToMainCharacter(eCustomerBalloon purpose);
    void MeetMainCharacter();
    void LeaveMainCharacter();
    void WalkTo(Site& site);
    void EnterSite();
    void EnterFloorStore(FloorStore& store, const FloorStore* from);
    bool GoToFacility();
    void UseFacility();
    void SearchNextSite();
    void GoToTip();
    Routine LeaveTip();
    void GoToExit();
    Routine DropTrash(float y, Action createEvent);

    void GrantBalloonReward();
    void ResetBalloon();
    void CheckSpeech(float chance, const std::string& topic, int lineCnt);

    CustomerBalloon* Balloon{};
    UICustomerBalloonItem* _uiBalloonItem{};
    eCustomerBalloon _showingType{};
    /// What it is on its way to tell the main character, if anything.
    std::optional<eCustomerBalloon> _balloonPurposeOfTarget;
    Site* _enteringSite{};
    FloorStore* _enteringFloorStore{};
    Stall* _enteringFacility{};
};
