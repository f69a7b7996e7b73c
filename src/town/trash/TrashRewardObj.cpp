/*
 * A reward of cash or honor that waits to be collected. Init sets the kind and amount and hides
 * the icon, Reveal shows it, and OnSense pays it out, puts the object away and reports a tap
 * through TrashController.
 */
#include "town/trash/TrashRewardObj.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "foundation/text/StrUtil.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/root/UIWorld.h"
#include "town/trash/TrashController.h"
#include "town/widgets/UITextPool.h"

REGISTER_COMPONENT(TrashRewardObj);

void TrashRewardObj::Bind(Binder& bind) {
    BIND(sr_icon);
}

void TrashRewardObj::Init(eAsset rewardType, int reward) {
    _rewardType = rewardType;
    _reward = reward;
    sr_icon->SetSprite(WealthSprite::GetAssetSprite(rewardType));
    // A reused object still shows the icon that its last Reveal turned on.
    sr_icon->SetActive(false);
}

void TrashRewardObj::Reveal() {
    sr_icon->SetActive(true);
}

void TrashRewardObj::OnSense(bool bClick) {
    // Collecting makes the object inactive, so a second call pays nothing.
    if (!IsActive()) return;
    // The reward can be collected in mid-jump, and the tween must not go on moving an object that
    // has been put away.
    Tween::Kill(GetNode());
    // Whatever is not PureHonor is paid as cash.
    _rewardType == eAsset::PureHonor ? PayHonor() : PayCash();
    SetActive(false);
    if (bClick) TrashController::Instance().OnTakenByTap.Raise(GetNode());
}

void TrashRewardObj::PayHonor() {
    DataMgr::Instance().Wealth->AddPureHonor(_reward);
    const std::string text = StrUtil::GetIconText(eIconTxt::Honor) + "+ " + std::to_string(_reward);
    UIWorld::Instance()._uiTextPool->ShowText(GetNode(), text);
    SoundMgr::Instance().PlaySFX(eSFX::ClickRequestBalloon);
}

void TrashRewardObj::PayCash() {
    // The average is taken on collecting, not on dropping: at an average fee of 200, a reward of 5
    // pays 1000.
    const BigValue amount = DataMgr::Instance().InGame->AverageAllSiteFee * _reward;
    DataMgr::Instance().Wealth->AddCash(amount);
    UIWorld::Instance()._uiTextPool->ShowText(GetNode(), StrUtil::CashIcon + ConvertUnit::ToCash(amount));
    SoundMgr::Instance().PlaySFX(eSFX::GoUpCoin);
}
