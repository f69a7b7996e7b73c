/*
 * Gathers the HUD's widgets when it is bound, then passes both start-up calls on to them. The rank
 * and the two button bars are switched together through SetBarsActive, while the tutorial methods
 * switch single parts. Showing the bars undoes the tutorial's hiding of the top one, so
 * RestoreMainBtn applies it again.
 */
#include "presentation/hud/UIMain.h"

#include "engine/scene/Binder.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/hud/HudWidget.h"
#include "presentation/hud/ScreenBlind.h"
#include "presentation/hud/UIWealth.h"

REGISTER_COMPONENT(UIMain);

void UIMain::Bind(Binder& bind) {
    BIND(_townRank, _topBtns, _bottomBtns);
    BIND(_btnTout, _btnBuildingList, _btnShowAdsBuffPopup, _btnStoreUpgrade, _btnAutoTout);
    // The list is made once, so a widget added to the tree later gets neither start-up call.
    for (const Node* node : GetNode().Subtree()) {
        if (auto* widget = node->Get<HudWidget>()) _widgets.push_back(widget);
    }
}

void UIMain::Init() {
    UIWealth::Instance().Init();
    for (HudWidget* widget : _widgets) widget->Init();
}

void UIMain::OnLoadCompleteEvent() {
    for (HudWidget* widget : _widgets) widget->OnLoadCompleteEvent();
    _btnAutoTout->SetActive(DataMgr::Instance().InGame->IsTutorialClear());
}

void UIMain::SetBarsActive(bool active) {
    for (Node* bar : {_townRank, _topBtns, _bottomBtns}) bar->SetActive(active);
}

bool UIMain::HideMainBtn() {
    // The bottom bar answers for all three, since the tutorial may have hidden the top one alone.
    if (!_bottomBtns->IsActiveSelf()) return false;
    SetBarsActive(false);
    return true;
}

void UIMain::RestoreMainBtn() {
    ShowMainBtn();
    // This comes after the bars are shown, because SetBarsActive has just switched the top one on
    // again.
    if (!DataMgr::Instance().InGame->IsTutorialClear()) OnTutorialHideUI();
}

void UIMain::HideMainUI() {
    SetBarsActive(false);
    UIWealth::Instance().SetActive(false);
}

void UIMain::ShowMainUI() {
    SetBarsActive(true);
    UIWealth::Instance().SetActive(true);
}

void UIMain::SetScreenBlind(bool on) {
    ScreenBlind::Instance().SetActive(on);
}

void UIMain::OnTutorialHideUI() {
    _topBtns->SetActive(false);
    _btnStoreUpgrade->SetActive(false);
    if (!DataMgr::Instance().InGame->IsTutorialClear()) _btnShowAdsBuffPopup->SetActive(false);
}

void UIMain::OnTutorialShowUI() {
    for (Node* part : {_topBtns, _btnShowAdsBuffPopup, _btnStoreUpgrade, _btnAutoTout}) part->SetActive(true);
}
