#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "rewards/shop/CostumeGacha.h"

class BtnShowAds;
class Button;
class Image;
class ShopPopup;
class ShopPopupCostumeContentGachaItem;
class Text;

/// The shop's costume tab: a chest that gives three picks for gems, or one for an ad.
class ShopPopupCostumeContent final : public Component {
public:
    static constexpr unsigned GEM_COST = 300;
    static constexpr int GEM_PICK_CNT = 3;

    void OnContent(ShopPopup& parent);

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void Clean();
    void UpdateVariableUI();

    void OnClickGachaWithGem();
    void OnClickShowAds();
    void OnClickConfirm();
    void OnWatchedAds();
    /// Tells the player why not.
    static bool CheckCanDraw();
    /// Gives and saves everything first; the show that follows changes nothing.
    void Draw(int pickCnt);
    void OnGachaEvent();
    Routine ChestShake(float during, float power);
    Routine ShowResults();

    ShopPopup* _parent{};
    Image* img_chest{};
    Node* _openEffect{};
    Node* _txtBtnObjs{};
    Node* btn_confirm{};
    Text* txt_adsCnt{};
    Text* txt_gemCost{};
    BtnShowAds* _btnShowAds{};
    Node* btn_showAdsLock{};
    Button* btn_gacha{};
    ShopPopupCostumeContentGachaItem* _gacha1Obj{};
    std::array<ShopPopupCostumeContentGachaItem*, GEM_PICK_CNT> _gacha3Objs{};
    std::vector<CostumeGachaResult> _result;
};
