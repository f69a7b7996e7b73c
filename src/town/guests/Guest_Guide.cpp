/*
 * Brings in a guide who stops at the gate, calls five customers and goes. She keeps the shared
 * walk in and out but replaces what lies between: OnArrive starts CallIn at once, with no wait for
 * a tap. As it never switches the collider on, taps on her are ignored.
 */
#include "engine/scene/Binder.h"
#include "model/customers/GuestData.h"
#include "town/balloons/CustomerBalloon.h"
#include "town/customers/BaseCustomer.h"
#include "town/customers/CustomerController.h"
#include "town/guests/Guest.h"

namespace {

constexpr int PARTY_SIZE = 5;
constexpr float PAUSE_BEFORE = 0.5f;
constexpr float PARTY_INTERVAL = 0.4f;
constexpr float PAUSE_AFTER = 1;
constexpr float OWN_FLAG_SECONDS = 1;
constexpr float PARTY_FLAG_SECONDS = 4;

/// The tour guide, who answers a tout, waves a party in from the gate and leaves. She cannot be tapped.
class Guest_Guide final : public Guest {
    void Bind(Binder& bind) override {
        Guest::Bind(bind);
        bind.ByClass(Balloon);
    }

    void SetCreatedInfo(GuestData& data, Vec2 startPos, Vec2 entranceTop) override {
        Balloon->SetActive(false);
        Guest::SetCreatedInfo(data, startPos, entranceTop);
        // Replaces the course just set, which led on into the town, with one that ends at the
        // gate.
        SetCourse(ePlaceList::TownEntrance, {entranceTop});
        // Kept because OnLeaveSite counts the meeting before Depart runs, and IsStranger may
        // answer differently by then.
        _bFirstVisit = IsStranger();
    }

    void ShowBalloon(eCustomerBalloon balloon, float delay, Action) override { Balloon->ShowBalloon(balloon, delay); }

    void OnArrive() override { Run(CallIn()); }

    Routine CallIn() {
        StopAt(ePlaceList::TownEntrance);
        co_await Seconds(PAUSE_BEFORE);
        ShowBalloon(eCustomerBalloon::Flag, OWN_FLAG_SECONDS, {});
        for (int i = 0; i < PARTY_SIZE; ++i) {
            BaseCustomer* customer = CustomerController::Instance().SpawnCustomerByGuide(Position());
            // No customer may come of a call; the party is then one smaller, but the pause stays
            // the same.
            if (customer) customer->ShowBalloon(eCustomerBalloon::Flag, PARTY_FLAG_SECONDS);
            co_await Seconds(PARTY_INTERVAL);
        }
        // The whole call takes 0.5 + 5 * 0.4 + 1 = 3.5 seconds.
        co_await Seconds(PAUSE_AFTER);
        OnLeaveSite(true);
        Data->MiniGameResult(true);
    }

    /// She takes no turn among the timed guests.
    void Depart() override {
        SetActive(false);
        if (_bFirstVisit) IntroduceWhenQuiet();
    }

    CustomerBalloon* Balloon{};
    bool _bFirstVisit = false;
};

}  // namespace

REGISTER_COMPONENT(Guest_Guide);
