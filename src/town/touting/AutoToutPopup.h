#pragma once

#include "presentation/popups/Popup.h"

class BtnShowAds;
class Text;

/// Starts a run of the tout desk, for a ticket or an ad, or shows how long the present one has left.
class AutoToutPopup final : public Popup {
public:
    void CheckTooMuchToutBtnState();

    /// Stands in for the ad until the tutorial is over.
    Node* btn_tutorialFree{};

private:
    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnHidden() override;
    void OnClickTooMuchToutTicket();
    void OnClickTooMuchToutAds();
    void OnTooMuchCustomer();
    void UpdateRemainingTimeTxt();
    void UpdateCurrentTicketTxt();

    Node* btn_tooMuchTicket{};
    BtnShowAds* _btnShowAds{};
    Text* txt_des2{};
    Text* txt_currentTicket{};
    Text* txt_customersCome{};
};
