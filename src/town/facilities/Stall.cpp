/*
 * Runs an opened stall, where customers are served for a set time and pay as they go. OnOpened
 * finds the stall's data and sizes the patrons from it. From then on DecreaseCustomerUsingTime
 * counts their time down, and whoever is done pays through TakeFee and leaves. Fees go into the
 * data as profit not yet picked up.
 */
#include "town/facilities/Stall.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "foundation/time/TimeMgr.h"
#include "model/customers/CustomerData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/facilities/StallData.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/tables/Infos.h"
#include "model/town/InGameData.h"
#include "town/customers/BaseCustomer.h"
#include "town/piles/FacilityNotPickedUpCash.h"
#include "town/sites/LevelUpFlash.h"

REGISTER_COMPONENT(Stall);

namespace {

constexpr float PLACE_GAP = 0.4f;
constexpr float PLACE_SCATTER = 0.1f;
constexpr float BALLOON_SECONDS = 1;

}  // namespace

void Stall::Bind(Binder& bind) {
    Facility::Bind(bind);
    BIND(trs_standingStartPos);
    bind.ByClass(_levelUpFlash);
    bind.ByClass(_notPickedUpCash);
}

int Stall::StallIdx() const {
    return FacilitiesData::GetStallIdxFromEnum(Type);
}

ePlaceList Stall::FacilityPlace() const {
    // Relies on the stall places following Stall1 in index order: index 2 gives the value two
    // after Stall1.
    return static_cast<ePlaceList>(ToInt(ePlaceList::Stall1) + StallIdx());
}

void Stall::OnOpened() {
    InGameData& town = *DataMgr::Instance().InGame;
    Data = &town.Facility->GetStall(Type);
    Data->OnLevelUpEffect.Add(_levelUpFlash, &LevelUpFlash::OnLevelUpEffect);

    _patrons.Open(Data->Info.VisitableCustomerCnt, Data->Info.UsingTime);
    _notPickedUpCash->Init(*Data, town.Sites[StallIdx()].AverageFee);
    TimeMgr::Instance().AddDecreasePerFrameEvent(this, &Stall::DecreaseCustomerUsingTime);
}

Vec2 Stall::GetStandingPos() {
    // Place 3 stands 3 * 0.4 = 1.2 to the right of the start, and up to 0.1 above or below it.
    const float across = PLACE_GAP * static_cast<float>(_patrons.NextPlace());
    return trs_standingStartPos->WorldPosition() + Vec2{across, Random::Range(-PLACE_SCATTER, PLACE_SCATTER)};
}

void Stall::DecreaseCustomerUsingTime(float deltaTime) {
    for (BaseCustomer* customer : _patrons.CountDown(deltaTime)) {
        // The fee comes first, because TakeFee drops the cash where the customer is standing.
        TakeFee(*customer);
        customer->LeaveTheFacility();
    }
}

void Stall::TakeFee(BaseCustomer& customer) {
    const BigValue price = Data->SellingFee;
    const BigValue fee = customer.Data->GetCalculateStallFeeWithBuff(price);
    Data->AddNotPickedUpProfit(fee);
    // The flag is true only when a buff has raised the fee above the plain price.
    customer.ShowBalloonWhenUseFS(price < fee, BALLOON_SECONDS);
    _notPickedUpCash->OnAddCash(customer.GetNode().WorldPosition());
}
