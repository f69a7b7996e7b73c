/*
 * Switches the tour popup between its four panels, of which one is active at a time. Init picks
 * the panel from the saved record, so reopening the popup lands on the right stage. From there the
 * panels call back up: the picker opens the board, the board's end opens the touring panel, and
 * that one opens the result when its time is up.
 */
#include "minigames/tour/TouristAttractionPopup.h"

#include "engine/scene/Binder.h"
#include "minigames/tour/TourItems.h"
#include "minigames/tour/TouristAttractionPopupCustomerPanel.h"
#include "minigames/tour/TouristAttractionPopupGamePanel.h"
#include "minigames/tour/TouristAttractionPopupResult.h"
#include "minigames/tour/TouristAttractionPopupTouring.h"
#include "model/customers/CustomerData.h"
#include "presentation/hud/UIMain.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(TouristAttractionPopup);

void UIPopups::ShowTouristAttractionPopup() {
    Show<TouristAttractionPopup>(&TouristAttractionPopup::Init);
}

void TouristAttractionPopup::Bind(Binder& bind) {
    Popup::Bind(bind);
    BIND(_customerPanel, _gamePanel, _touring, _result);
    BIND_HANDLER(Init);
}

void TouristAttractionPopup::OnShown() {
    Popup::OnShown();
    UIMain::Instance().HideMainUI();
}

void TouristAttractionPopup::OnHidden() {
    UIMain::Instance().ShowMainUI();
    UIMain::Instance().RestoreMainBtn();
    Popup::OnHidden();
}

void TouristAttractionPopup::Init() {
    // A running tour comes first, then one that has ended but is not yet paid out; with neither,
    // the player picks a customer.
    if (TourRecord().IsTour1Touring()) {
        FinishGame();
    } else if (TourRecord().IsEndTour1()) {
        FinishTouring();
    } else {
        ShowOnly(*_customerPanel);
    }
    SetBlockFlag(false);
}

void TouristAttractionPopup::ShowGamePanel(const CustomerData& customer) {
    ShowOnly(*_gamePanel);
    _gamePanel->Init(customer.Info.Type);
    // Raised for the board alone: FinishGame lowers it again, and so does Init.
    SetBlockFlag(true);
}

void TouristAttractionPopup::FinishGame() {
    SetBlockFlag(false);
    ShowOnly(*_touring);
    _touring->Init();
}

void TouristAttractionPopup::FinishTouring() {
    // Switching off the touring panel also ends its clock subscription and its car's shaking,
    // through its OnDisable.
    ShowOnly(*_result);
    _result->Init();
}

void TouristAttractionPopup::ShowOnly(const Component& panel) {
    for (Component* each : std::initializer_list<Component*>{_customerPanel, _gamePanel, _touring, _result}) {
        each->SetActive(each == &panel);
    }
}
