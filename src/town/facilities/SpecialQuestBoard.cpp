/*
 * Permits special requests in an endless cycle that starts when the board first opens. It only
 * grants the permit; a customer takes it up through the CustomerController.
 */
#include "town/facilities/SpecialQuestBoard.h"

#include "engine/core/Random.h"
#include "foundation/time/TimeMgr.h"
#include "model/quests/SpecialQuestBoardData.h"
#include "presentation/popups/UIPopups.h"
#include "town/customers/CustomerController.h"

REGISTER_COMPONENT(SpecialQuestBoard);

namespace {

constexpr Vec2 REQUEST_DELAY = SpecialQuestBoardData::REQUEST_DELAY;
constexpr Vec2 RETRY_DELAY{20, 30};

double Draw(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void SpecialQuestBoard::OnOpened() {
    Run(Cycle());
}

void SpecialQuestBoard::FinishShowCreateEffectEvent() {
    UIPopups::ShowRatePopup();
}

Routine SpecialQuestBoard::Cycle() {
    const auto& board = dynamic_cast<SpecialQuestBoardData&>(*Record);
    // Time since the last request counts towards the first wait. If that wait is already over, a
    // short one of 20 to 30 seconds replaces it.
    double delay = REQUEST_DELAY.x - (TimeMgr::Now() - board.LastRequestTime).TotalSeconds();
    if (delay < 0) delay = Draw(RETRY_DELAY);

    while (true) {
        co_await Seconds(delay);
        CustomerController& customers = CustomerController::Instance();
        const bool hasRoom = !customers.IsRequestingCustomerMax() && board.IsAcceptableRequest();
        if (hasRoom) customers.PermitRequest();
        // Without room it looks again soon instead of waiting a full turn.
        delay = Draw(hasRoom ? REQUEST_DELAY : RETRY_DELAY);
    }
}
