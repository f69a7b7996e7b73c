/*
 * Keeps the rank plate and honor bar in step with the honor that has visibly landed. Wallet
 * updates, landings and celebrations all lead to UpdateAllUI, which leaves out what is still in
 * flight and holds back a due celebration until nothing is.
 */
#include "management/rank/TownRank.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "management/rank/RankPlate.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(TownRank);

void TownRank::Bind(Binder& bind) {
    BIND(_plate, img_honorFill, _townLevelParticle);
    BIND_HANDLER(OnClickBtn);
}

void TownRank::OnLoadCompleteEvent() {
    WealthData& wallet = *DataMgr::Instance().Wealth;
    wallet.OnUpdateHonor.Add(this, &TownRank::UpdateAllUI);
    wallet.OnCelebrateRank.Add(this, &TownRank::PlayTownLevelEffect);
    GoUpWealthEffect::Instance().OnHonorLanded.Add(this, &TownRank::UpdateAllUI);
    UpdateAllUI();
}

void TownRank::UpdateAllUI() {
    const WealthData& wallet = *DataMgr::Instance().Wealth;
    const auto inAir = static_cast<std::uint64_t>(GoUpWealthEffect::Instance().InFlight(eAsset::PureHonor).ToInt64());
    // With 500 in total and 80 in the air, the rank of 420 is shown. The min keeps the unsigned
    // subtraction from wrapping when more is in flight than the wallet holds.
    const WealthData::Rank shown = WealthData::RankOf(wallet.TotalHonor() - std::min(inAir, wallet.TotalHonor()));
    _plate->Show(shown.Level);
    img_honorFill->SetValue(RankPlate::HonorShare(shown));
    // The order matters: while honor is in flight the exchange is not reached, so the flag
    // survives until the last landing.
    if (inAir > 0 || !std::exchange(_bCelebrationDue, false)) return;
    _townLevelParticle->Play();
    UIPopups::ShowTownRankUpPopup();
}

void TownRank::PlayTownLevelEffect() {
    // Set before the update, which celebrates at once if nothing is in flight.
    _bCelebrationDue = true;
    UpdateAllUI();
}

void TownRank::OnClickBtn() {
    UIPopups::ShowTownRankPopup();
}
