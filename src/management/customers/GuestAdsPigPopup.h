#pragma once

#include "foundation/amounts/BigValue.h"
#include "presentation/popups/Popup.h"

class BtnShowAds;
class Text;

/// The Baron's offer: a heap of cash for one ad. He leaves when it closes, watched or not.
class GuestAdsPigPopup final : public Popup {
public:
    void Init(Action closeEvent);

private:
    void Bind(Binder& bind) override;
    void OnHidden() override;
    void OnClickShowAds();
    void Pay();

    Node* rt_pig{};
    Text* txt_description{};
    BtnShowAds* _btnShowAds{};
    BigValue _reward;
    Action _closeEvent;
};
