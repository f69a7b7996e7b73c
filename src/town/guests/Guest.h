#pragma once

#include "town/customers/Customer.h"

class Collider;
class GuestData;
class UICustomerBalloonItem;
enum class eConversation;
struct Sprite;

/// A special guest, who walks to the plaza and waits under a balloon until it is tapped.
class Guest : public Customer {
public:
    /// Starts a visit.
    virtual void SetCreatedInfo(GuestData& data, Vec2 startPos, Vec2 entranceTop);
    void OnSense(Vec2 touchPos) override;
    void OnClickBalloon() override { OnSense(Position()); }
    /// Goes home. `isTouched` counts the meeting.
    virtual void OnLeaveSite(bool isTouched);
    void ShowBalloon(eCustomerBalloon balloon, float delay, Action disableEvent = {}) override;

    // For the floor store that it raids.
    virtual void OnArriveToFloorStore() {}
    virtual void OnLeaveFloorStore() {}
    virtual bool GetIsNextFSSameSite() { return false; }

    GuestData* Data{};

protected:
    void Bind(Binder& bind) override;
    void OnCourseEnd() override;
    /// At the end of the walk in.
    virtual void OnArrive();
    /// At the first meeting, just before the introduction.
    virtual void OnIntroduce() {}
    /// What a tap starts, once the two have been introduced.
    virtual void Perform() {}
    /// Ends the visit, and starts the wait for the next guest.
    virtual void Depart();

    bool IsStranger() const;
    /// For a guest that speaks unasked: its introduction waits until no conversation or mini-game runs.
    void IntroduceWhenQuiet() const;

    Collider* _col{};

private:
    const Sprite* spr_balloonIcon{};
    eConversation _introduction{};
    UICustomerBalloonItem* _uiBalloonItem{};
};
