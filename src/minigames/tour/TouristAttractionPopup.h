#pragma once

#include "presentation/popups/Popup.h"

class CustomerData;
class TouristAttractionPopupCustomerPanel;
class TouristAttractionPopupGamePanel;
class TouristAttractionPopupResult;
class TouristAttractionPopupTouring;

/// The tour stop: pick a customer, play the board, wait three hours, unpack.
class TouristAttractionPopup final : public Popup {
public:
    /// Shows the panel that fits the tour's state.
    void Init();
    void ShowGamePanel(const CustomerData& customer);
    void FinishGame();
    void FinishTouring();

private:
    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnHidden() override;
    void ShowOnly(const Component& panel);

    TouristAttractionPopupCustomerPanel* _customerPanel{};
    TouristAttractionPopupGamePanel* _gamePanel{};
    TouristAttractionPopupTouring* _touring{};
    TouristAttractionPopupResult* _result{};
};
