/*
 * Lets the player start a tout run with a ticket, an ad or the free tutorial button, and shows a
 * countdown while one is under way. All three ways end in OnTooMuchCustomer, which starts the run,
 * redraws the popup and saves; the ticket and ad handlers first turn the player away if the town
 * is crowded. CheckTooMuchToutBtnState picks between buttons and countdown, and also manages the
 * subscription to the per-second event, which OnHidden drops.
 */
#include "town/touting/AutoToutPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "model/ads/AdsList.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/GameEvents.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/UIPopups.h"
#include "town/customers/CustomerController.h"
#include "town/touting/AutoTout.h"

REGISTER_COMPONENT(AutoToutPopup);

namespace {

constexpr Color GREYED{0.6f, 0.6f, 0.6f, 1};

AutoToutData& Desk() {
    return DataMgr::Instance().InGame->Facility->AutoTout;
}

/// Says so when the town is too crowded for a run.
bool RefuseIfCrowded() {
    const bool crowded = CustomerController::Instance().GetSpawnableCustomerState() == eCustomerSpawnResult::TooMuch;
    if (crowded) UIMessages::ShowDefaultMessage(StrUtil::ToI2("AutoToutTooManyDes"));
    return crowded;
}

}  // namespace

void UIPopups::ShowAutoToutPopup() {
    // Without a built desk the player gets the facility page of the building list and a message,
    // never the popup itself.
    if (Desk().IsBuilt()) return Show<AutoToutPopup>();
    ShowBuildingListPopup(eBuildingListContent::Facility);
    UIMessages::ShowDefaultMessage(StrUtil::ToI2("UseAfterBuildFacility"));
}

void AutoToutPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(btn_tooMuchTicket, _btnShowAds, btn_tutorialFree, txt_des2, txt_currentTicket, txt_customersCome);
    BIND_HANDLER(OnClickTooMuchToutTicket);
    BIND_HANDLER(OnClickTooMuchToutAds);
    // The free button goes straight to the start of the run, with neither the crowd check nor a
    // ticket.
    bind.Handler("OnClickTutorialFree", &AutoToutPopup::OnTooMuchCustomer);
}

void AutoToutPopup::OnShown() {
    Popup::OnShown();
    CheckTooMuchToutBtnState();
    UpdateCurrentTicketTxt();
    const std::string runTime = StrUtil::GetIconText(eIconTxt::Timer) + std::to_string(AutoToutData::USING_TIME);
    txt_des2->SetText(StrUtil::ToI2("AutoToutPopupDes2", runTime));
}

void AutoToutPopup::OnHidden() {
    Popup::OnHidden();
    // Otherwise the clock would go on calling a hidden popup every second.
    TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this);
}

void AutoToutPopup::CheckTooMuchToutBtnState() {
    const DataMgr& data = DataMgr::Instance();
    const bool running = Desk().IsPlayingAutoTout();
    btn_tooMuchTicket->SetActive(!running);
    // With no tickets the button turns grey but stays active, and a tap on it is answered with the
    // LackTicket message.
    btn_tooMuchTicket->Shade = data.Wealth->AutoToutTicket != 0 ? Color{} : GREYED;
    _btnShowAds->SetActive(!running && data.InGame->IsTutorialClear());
    btn_tutorialFree->SetActive(!running && !data.InGame->IsTutorialClear());
    txt_customersCome->SetActive(running);

    Event<>& everySecond = TimeMgr::Instance().DecreaseTimePerSec;
    // Removing first keeps it to one subscription, as this runs on show and again after every
    // start. It also ends the ticking when no run is on.
    everySecond.RemoveAll(this);
    if (!running) return;
    UpdateRemainingTimeTxt();
    everySecond.Add(this, &AutoToutPopup::UpdateRemainingTimeTxt);
}

void AutoToutPopup::UpdateRemainingTimeTxt() {
    // A RemainingTime below zero is shown as 0.
    const std::string seconds = StrUtil::GetColorStr("red", std::to_string(std::max(Desk().RemainingTime, 0)));
    txt_customersCome->SetText(StrUtil::GetIconText(eIconTxt::Timer) +
                               StrUtil::ToI2("@DuringTimeCustomerComing", seconds));
}

void AutoToutPopup::UpdateCurrentTicketTxt() {
    txt_currentTicket->SetText(StrUtil::GetIconText(eIconTxt::AutoToutTicket) + " " +
                               std::to_string(DataMgr::Instance().Wealth->AutoToutTicket));
}

void AutoToutPopup::OnClickTooMuchToutTicket() {
    // The crowd check comes before the ticket is touched, so a refused run costs nothing.
    if (RefuseIfCrowded()) return;
    WealthData& wealth = *DataMgr::Instance().Wealth;
    if (!wealth.IsHaveItem(eAsset::AutoToutTicket)) return UIMessages::ShowDefaultMessage(StrUtil::ToI2("LackTicket"));
    wealth.ConsumeItem(eAsset::AutoToutTicket, 1);
    OnTooMuchCustomer();
}

void AutoToutPopup::OnClickTooMuchToutAds() {
    // Checked before the ad, so that nobody watches one for a run that would be refused. The run
    // starts only from the callback.
    if (!RefuseIfCrowded()) _btnShowAds->OnClick(eAdsList::AutoTout, [this] { OnTooMuchCustomer(); });
}

void AutoToutPopup::OnTooMuchCustomer() {
    AutoTout::Instance().OnTooMuchCustomer();
    Desk().OnUse();
    GameEvents::Instance().OnTooMuchTout.Raise(1);
    // The redraw reads the desk's state and the ticket count, so it follows the calls that change
    // them. The save comes last, to take in the spent ticket and the new run together.
    CheckTooMuchToutBtnState();
    UpdateCurrentTicketTxt();
    DataMgr::Instance().BothSave();
}
