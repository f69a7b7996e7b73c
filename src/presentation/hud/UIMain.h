#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"

class HudWidget;

/// The root of the HUD: starts its widgets, and hides and shows its bars.
class UIMain final : public Singleton<UIMain> {
public:
    void Init();
    void OnLoadCompleteEvent();

    /// The rank and both button bars. False, with nothing changed, when they were hidden already.
    bool HideMainBtn();
    void ShowMainBtn() { SetBarsActive(true); }
    /// Shows them, but for what an unfinished tutorial keeps hidden.
    void RestoreMainBtn();
    /// The same and the wallet.
    void HideMainUI();
    void ShowMainUI();
    void SetScreenBlind(bool on);
    void OnTutorialHideUI();
    void OnTutorialShowUI();

    /// The places that hold features' widgets; rewards fly to the first two.
    Node* _townRank{};
    Node* _btnTout{};
    Node* _btnBuildingList{};
    Node* _btnShowAdsBuffPopup{};

private:
    void Bind(Binder& bind) override;
    void SetBarsActive(bool active);

    Node* _topBtns{};
    Node* _bottomBtns{};
    Node* _btnStoreUpgrade{};
    Node* _btnAutoTout{};
    std::vector<HudWidget*> _widgets;
};
