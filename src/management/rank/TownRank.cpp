#include "management/rank/TownRank.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "management/rank/RankPlate.h"
#include "model/save/DataMgr.h"
#include "model/wealth/WealthData.h"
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
    UpdateAllUI();
}

void TownRank::UpdateAllUI() {
    _plate->Show(DataMgr::Instance().Wealth->TownLevel);
    img_honorFill->SetValue(RankPlate::HonorShare());
}

void TownRank::PlayTownLevelEffect() {
    _townLevelParticle->Play();
    UpdateAllUI();
    UIPopups::ShowTownRankUpPopup();
}

void TownRank::OnClickBtn() {
    UIPopups::ShowTownRankPopup();
}
