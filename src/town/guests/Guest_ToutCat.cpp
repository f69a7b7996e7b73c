/*
 * Plays a tune that calls in up to ten customers. The shared guest code handles the walk, the tap
 * and any introduction, then calls Perform, which starts Play; at its end OnLeaveSite counts the
 * meeting and sends the guest home.
 */
#include "engine/scene/Binder.h"
#include "presentation/sprites/CustomerBalloonKind.h"
#include "town/customers/BaseCustomer.h"
#include "town/customers/CustomerController.h"
#include "town/guests/Guest.h"

namespace {

constexpr int CALL_CNT = 10;
constexpr float CALL_INTERVAL = 3;
constexpr float NOTE_SECONDS = 4;

/// The busker, whose tune draws customers in.
class Guest_ToutCat final : public Guest {
    void Bind(Binder& bind) override {
        Guest::Bind(bind);
        BIND(_noteParticle);
    }

    void Perform() override { Run(Play()); }

    Routine Play() {
        ChangeState(eCustomerState::Dancing_Group1);
        _noteParticle->SetActive(true);
        for (int i = 0; i < CALL_CNT; ++i) {
            // The wait comes first: customers appear from 3 to 30 seconds into the tune.
            co_await Seconds(CALL_INTERVAL);
            BaseCustomer* customer = CustomerController::Instance().SpawnCustomer(true);
            // A call may bring nobody. Notes last a second longer than the interval, so two
            // customers can show one at once.
            if (customer) customer->ShowBalloon(eCustomerBalloon::ToutCatNote, NOTE_SECONDS);
        }
        _noteParticle->SetActive(false);
        OnLeaveSite(true);
    }

    Node* _noteParticle{};
};

}  // namespace

REGISTER_COMPONENT(Guest_ToutCat);
