/*
 * Shows the current guide step in a folding panel, with either a way to the building or a reward
 * button. Changes of progress lead to UpdateVariableUI, which redraws everything from the guide
 * data, while fee changes touch just the reward text. Claiming clears the step, redraws and saves;
 * moving opens the building list at the step's target.
 */
#include "goals/quests/GuideQuestObj.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/save/BaseData.h"
#include "management/buildings/BuildingListPopup.h"
#include "management/buildings/BuildingListSiteContent.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/Balance.h"
#include "presentation/effects/PunchScale.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(GuideQuestObj);

namespace {

constexpr int FLYING_PIECES = 5;
constexpr std::string_view spr_notComplete = "theme/card";
/// The card of a reward that waits to be claimed, as a quest row has it.
constexpr std::string_view spr_complete = "theme/card-ready";

GuideQuestData& Guide() {
    return DataMgr::Instance().Additional->GuideQuest;
}

}  // namespace

void GuideQuestObj::Bind(Binder& bind) {
    BIND(btn_showGuideQuest, _content, txt_content, txt_reward, btn_reward, btn_move, _pulse);
    // The name `_content` is bound a second time, here to the Image whose sprite tells whether the
    // step is met.
    bind.Field("_content", img_BG);
    BIND_HANDLER(OnClickShowContent);
    BIND_HANDLER(OnClickGetReward);
    BIND_HANDLER(OnClickMove);
}

void GuideQuestObj::Init() {
    // The panel folds in when this event reports a popup, so it does not stay open beside it.
    PopupMgr::Instance().OnAddFirstPopupEvent.Add(this, &GuideQuestObj::CloseContent);
    DataMgr::Instance().InGame->OnUpdateAnyFee.Add(this, &GuideQuestObj::UpdateRewardValueUI);
    Guide().OnUpdateProgress.Add(this, &GuideQuestObj::UpdateVariableUI);
}

void GuideQuestObj::OnClickShowContent() {
    _content->SetActive(!_content->IsActiveSelf());
    // Needed when folding out, since the reward text is not kept up to date while the panel is
    // folded in.
    UpdateVariableUI();
}

void GuideQuestObj::CloseContent() {
    _content->SetActive(false);
}

void GuideQuestObj::UpdateRewardValueUI() {
    // Fees may change often, so a folded panel skips the work. The amount is the average fee times
    // a fixed coefficient, and it moves with the fee.
    if (_content->IsActiveSelf())
        txt_reward->SetText(
            ConvertUnit::ToCash(DataMgr::Instance().InGame->AverageAllSiteFee * Util::GUIDE_QUEST_COEF));
}

void GuideQuestObj::UpdateVariableUI() {
    const GuideQuestInfoData* step = Guide().CurrentQuest;
    btn_showGuideQuest->SetActive(step != nullptr);
    // Without a step the button and the panel both go, and the lines below, which read the step,
    // must not run.
    if (!step) return CloseContent();

    const bool bMet = Guide().IsCompleteCondition();
    // An unmet step shows the way to its building, except KillFlyingCash, which shows a disabled
    // reward button instead. A met step of either sort shows the reward button enabled.
    const bool bToBuild = !bMet && step->QuestType != eGuideQuestList::KillFlyingCash;
    txt_content->SetText(StrUtil::GetGuideQuestStr(step->QuestType));
    UpdateRewardValueUI();
    img_BG->SetSprite(bMet ? spr_complete : spr_notComplete);
    btn_move->SetActive(bToBuild);
    btn_reward->SetActive(!bToBuild);
    btn_reward->SetInteractable(bMet);
    bMet ? _pulse->StartPunchScale() : _pulse->KillPunchScale();
}

void GuideQuestObj::OnClickGetReward() {
    if (!Guide().IsCompleteCondition()) return;
    // Runs before the redraw, which may hide the button that the pieces fly from.
    Util::AddItemShowEffect(eAsset::Cash, Util::GUIDE_QUEST_COEF, btn_reward->GetNode().WorldPosition(), FLYING_PIECES);
    Guide().ClearQuest();
    UpdateVariableUI();
    // Saved after ClearQuest, so that the save holds the cleared step.
    DataMgr::Instance().BothSave();
}

void GuideQuestObj::OnClickMove() {
    // Needs a current step, which holds because UpdateVariableUI turns this button on just while
    // there is one.
    const GuideTarget target = GuideTarget::Of(Guide().CurrentQuest->QuestType);
    if (target.IsFacility()) return UIPopups::ShowBuildingListPopup(target.Facility);

    UIPopups::ShowBuildingListPopup(eBuildingListContent::Site);
    const auto& list = UIPopups::Get<BuildingListPopup>();
    // The list is checked before it is scrolled, since asking for the popup does not prove that it
    // is up.
    if (list.IsActive()) list._siteContent->MoveToSiteItem(target.SiteIdx, target.FloorIdx);
}
