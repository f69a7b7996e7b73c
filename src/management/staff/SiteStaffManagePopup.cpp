/*
 * Drives the page for the two staff members of a site, switching between them in place. SetInfo
 * picks the record and redraws the page from it, with the hearts following after a short delay.
 * Changes to stories and costumes refresh the notice dots while the page is shown. The food tab
 * reports back through UpdateVariableUI and PlayEatFoodParticle, and hiring removes the page and
 * leads on to another popup.
 */
#include "management/staff/SiteStaffManagePopup.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "management/customers/Looks.h"
#include "management/customers/StoryButton.h"
#include "management/staff/HeartRow.h"
#include "management/staff/SiteStaffManagePopupCostumePanel.h"
#include "management/staff/SiteStaffManagePopupFoodPanel.h"
#include "management/staff/SiteStaffManagePopupInfoPanel.h"
#include "management/staff/StaffTexts.h"
#include "model/costumes/CostumesData.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/staff/StaffsData.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "presentation/camera/PositionTrackerForStaff.h"
#include "presentation/links/ConversationLink.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/TabBtn.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"
#include "presentation/widgets/Marks.h"
#include "town/staff/SiteStaff.h"
#include "town/staff/StaffController.h"

REGISTER_COMPONENT(SiteStaffManagePopup);

namespace {

constexpr float HEART_DELAY = 0.5f;
constexpr float FOOD_SECONDS = 1;
constexpr float FOOD_END_SCALE = 0.4f;
constexpr float FOOD_JUMP_HEIGHT = 300;

InGameData& Town() {
    return *DataMgr::Instance().InGame;
}

}  // namespace

void UIPopups::ShowSiteStaffManagePopup(int siteIdx, int staffIdx, bool bForce) {
    Show<SiteStaffManagePopup>([=](auto& popup) {
        const auto& staffs = Town().Sites.at(siteIdx).Staffs;
        // A member who can be hired now takes precedence over the one asked for, unless bForce is
        // set: asked for member 0 while member 1 is waiting, the page opens on 1.
        const auto* const waiting = std::ranges::find_if(staffs, &StaffData::IsOpenable);
        popup.SetInfo(siteIdx, bForce || waiting == staffs.end() ? staffIdx : (*waiting)->StaffIntIdx);
    });
}

void SiteStaffManagePopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(btn_employ, txt_staffName, _rawImage, _lock, txt_openCondition, btn_nextStaff, btn_prevStaff,
         _btnNextStaffNotice, _btnPrevStaffNotice, img_fsSelectMarks, _hearts, rt_levelUpNeedExp, txt_levelUpNeedExp,
         _storyItems);
    BIND(rt_tabBtns, tabBtn_info, tabBtn_food, tabBtn_costume, _costumeTabBtnNotice, _infoPanel, _foodPanel,
         _costumePanel, img_ateFood, _eatFoodParticle);
    BIND_HANDLER(OnClickTab);
    BIND_HANDLER(OnClickEmploy);
    BIND_HANDLER(OnClickNextStaff);
    BIND_HANDLER(OnClickPrevStaff);
    for (int idx = 0; idx < STORY_CNT; ++idx)
        _storyItems[idx]->OnClickStory.Add(this, [this, idx] { OnClickStory(idx); });
}

void SiteStaffManagePopup::OnShown() {
    Popup::OnShown();
    Town().Staffs->OnStoryRewardChanged.AddOnce(this, &SiteStaffManagePopup::CheckNotices);
    Town().Costumes->OnUpdateCostumeLvUpNoticeList.AddOnce(this, &SiteStaffManagePopup::CheckNotices);
}

void SiteStaffManagePopup::OnHidden() {
    Popup::OnHidden();
    // Without this the data objects could still call CheckNotices on a page that is no longer
    // shown.
    Town().Staffs->OnStoryRewardChanged.RemoveAll(this);
    Town().Costumes->OnUpdateCostumeLvUpNoticeList.RemoveAll(this);
}

void SiteStaffManagePopup::SetInfo(int siteIdx, int staffIdx) {
    _staffData = Town().Sites.at(siteIdx).Staffs.at(staffIdx);
    // One arrow shows at a time: member A has only the next arrow, the colleague only the previous
    // one.
    btn_nextStaff->SetActive(Staff().IsStaffA());
    btn_prevStaff->SetActive(!Staff().IsStaffA());
    for (int idx = 0; Image * mark : img_fsSelectMarks)
        mark->Tint = idx++ == staffIdx ? Util::color_markSelect : Util::color_markNoneSelect;

    _hearts->Show(StaffData::NOT_HIRED);
    rt_levelUpNeedExp->SetActive(false);
    // When members are switched quickly, the earlier timer is still pending. Left running, it
    // would fill the new member's hearts before their own delay is up.
    _fillHearts.Stop();
    _fillHearts = After(HEART_DELAY, [this] { UpdateVariableUI(); });

    // A helping still in the air was meant for the member shown before. The food panel allows
    // feeding again in its Init, so a flight ended here need not report back.
    StopEating();
    CheckStoryBtn();
    CheckLock();
    CheckNotices();
    // Called directly, because OnClickTab ignores the tab already open, and the info panel would
    // then keep the previous member's text.
    ShowTab(INFO);
}

StaffData& SiteStaffManagePopup::Colleague() const {
    // Turns 0 into 1 and 1 into 0, so it holds only while a site has exactly two members.
    return *Staff().MatchedSite.Staffs.at(1 - Staff().StaffIntIdx);
}

void SiteStaffManagePopup::CheckLock() {
    const bool isHired = Staff().IsOpend();
    txt_staffName->SetText(isHired ? Staff().Name() : Looks::UNKNOWN);
    rt_tabBtns->SetActive(isHired);
    _rawImage->SetActive(isHired);
    // The figure in the town is looked up only for a hired member. Otherwise the picture is
    // hidden, and whatever it followed before does not matter.
    if (isHired) _rawImage->SetTarget(StaffController::Instance().GetStaff(ToInt(Staff().StaffType)).GetNode());

    _lock->SetActive(!isHired);
    // The button and the condition text stand in for each other: exactly one of them is active.
    btn_employ->SetActive(Staff().IsOpenable());
    txt_openCondition->SetActive(!Staff().IsOpenable());
    txt_openCondition->SetText(StrUtil::GetConditionStr(Staff().GetOpenCondition()));
}

void SiteStaffManagePopup::UpdateVariableUI() {
    const HeartRow::Progress progress = _hearts->Show(Staff().HeartExp);
    // The caption hangs under the heart being filled, so it moves along the row as experience
    // grows. For a negative experience or a full row there is no such heart; the caption is
    // hidden, and the return keeps the null heart from being used.
    rt_levelUpNeedExp->SetActive(progress.Heart != nullptr);
    if (!progress.Heart) return;
    rt_levelUpNeedExp->SetParent(*progress.Heart);
    txt_levelUpNeedExp->SetText(StrUtil::OutOf(progress.Exp, progress.NeedExp));
}

void SiteStaffManagePopup::CheckStoryBtn() {
    for (int idx = 0; idx < STORY_CNT; ++idx) {
        _storyItems[idx]->Show(idx, Staff().IsStoryShow(idx), Staff().IsStoryGettableReward(idx));
    }
}

void SiteStaffManagePopup::CheckNotices() {
    // Both dots take the same state, since whichever arrow is showing leads to the colleague.
    for (Node* dot : {_btnNextStaffNotice, _btnPrevStaffNotice}) dot->SetActive(Colleague().IsAnyStoryGettableReward());
    _costumeTabBtnNotice->SetActive(Town().Costumes->IsCostumeLvUpNoticeOn());
}

void SiteStaffManagePopup::OnClickTab(int idx) {
    if (idx != _tab) ShowTab(idx);
}

void SiteStaffManagePopup::ShowTab(int idx) {
    _tab = idx;
    tabBtn_info->SetSelected(idx == INFO);
    tabBtn_food->SetSelected(idx == FOOD);
    tabBtn_costume->SetSelected(idx == COSTUME);
    _infoPanel->SetActive(idx == INFO);
    _foodPanel->SetActive(idx == FOOD);
    _costumePanel->SetActive(idx == COSTUME);
    // Only the panel being opened is filled. The others may still hold an earlier member until
    // their turn comes.
    if (idx == INFO) _infoPanel->Init(Staff());
    if (idx == FOOD) _foodPanel->Init(*this);
    if (idx == COSTUME) _costumePanel->Init(Staff());
}

void SiteStaffManagePopup::OnClickStory(int idx) {
    // A waiting reward is collected and saved first, and from the second story on the same tap
    // then opens the conversation. With no reward due, the tap goes straight to the conversation.
    if (Staff().IsStoryGettableReward(idx)) {
        Staff().GetStoryReward(idx);
        _storyItems[idx]->PayReward();
        DataMgr::Instance().BothSave();
        CheckStoryBtn();
        // The first story was told at the hiring.
        if (idx == 0) return;
    }
    ConversationLink::Show(Staff().GetConversation(idx));
}

void SiteStaffManagePopup::OnClickEmploy() {
    if (!Staff().IsOpenable()) return;
    PopupMgr::Instance().RemovePopup(this);
    Staff().OnEmploy();
    // Whatever is still seen of the page, as it goes, shows the member hired, hearts and all.
    CheckLock();
    // The hearts are drawn at once here, so the delayed fill has nothing left to do.
    _fillHearts.Stop();
    UpdateVariableUI();
    UIPopups::ShowStaffEmployPopup(Staff().StaffType);
    DataMgr::Instance().BothSave();
}

void SiteStaffManagePopup::OnClickNextStaff() {
    const SiteData& site = Staff().MatchedSite;
    // While the second member's place is locked, the page stays where it is and a message tells
    // the condition. Going back to the first member needs no such check.
    site.IsStaff2Opend() ? SetInfo(site.SiteIdx, 1)
                         : UIMessages::ShowDefaultMessage(StrUtil::GetStaffLockCondition(Colleague()));
}

void SiteStaffManagePopup::OnClickPrevStaff() {
    SetInfo(Staff().MatchedSite.SiteIdx, 0);
}

void SiteStaffManagePopup::PlayEatFoodParticle(Vec2 position, eStaffFood type, Action onEaten) {
    SoundMgr::Instance().PlayUISFX(eUISFX::ClickFood);
    StopEating();
    Node& food = img_ateFood->GetNode();
    img_ateFood->SetSprite(WealthSprite::GetStaffFood(type));
    food.SetActive(true);
    food.Scale = Vec2{1};
    // The food has just been switched on, so the layout is brought up to date before its position
    // is set. A pass left for later could move it off its starting point.
    Canvas::LayOutAll();
    food.SetWorldPosition(position);

    // The jump height is given in the page's own units and turned into world units: at a scale of
    // 0.5, 300 becomes 150. The arc so keeps its proportion to the page.
    const float height = GetNode().WorldTransform().Direction({0, FOOD_JUMP_HEIGHT}).y;
    // Shrinking and flying last equally long, so the food reaches its final size just as it lands.
    Tween::Scale(food, FOOD_END_SCALE, FOOD_SECONDS).Ease(eEase::InOutBack);
    Tween::Jump(food, _eatFoodParticle->GetNode().WorldPosition(), height, 1, FOOD_SECONDS)
        .OnComplete([this, onEaten = std::move(onEaten)] {
            img_ateFood->SetActive(false);
            _eatFoodParticle->Play();
            Invoke(onEaten);
            SoundMgr::Instance().PlayUISFX(eUISFX::EatFood);
        });
    // The food panel has added the experience before calling, so the story buttons are redrawn at
    // once and do not wait for the landing.
    CheckStoryBtn();
}

void SiteStaffManagePopup::StopEating() {
    Tween::Kill(img_ateFood->GetNode());
    img_ateFood->SetActive(false);
}
