#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/FBAnalytics.h"
#include "foundation/time/TimeMgr.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/TownTexts.h"
#include "model/wealth/WealthData.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/sound/SoundMgr.h"
#include "rewards/RequireNetwork.h"
#include "rewards/shop/ShopPopup.h"
#include "rewards/shop/ShopPopupCostumeContentGachaItem.h"

namespace {

constexpr unsigned GEM_COST = 300;
constexpr size_t GEM_PICKS = 3;
constexpr int GEMS_FOR_AN_EMPTY_PICK = 100;

constexpr float SHAKE_SECONDS = 1;
constexpr float SHAKE_POWER = 20;
constexpr int FRAMES_PER_SHAKE = 3;
constexpr float SUSPENSE_SECONDS = 0.5f;
constexpr float PRIZE_INTERVAL = 0.2f;
constexpr float ADMIRE_SECONDS = 2;

using Results = std::vector<CostumeGachaResult>;

DataMgr& Data() {
    return DataMgr::Instance();
}

/// If not, the player is told why.
bool CanDraw() {
    if (!RequireNetwork()) return false;
    if (CostumeGacha::IsAnythingLeft()) return true;
    UIMessages::ShowDefaultMessage(StrUtil::ToI2("AllUniformMaxDes"));
    return false;
}

/// The shop's chest of costume pieces. A draw is paid and saved before its show begins.
class ShopPopupCostumeContent final : public Component {
    void Bind(Binder& bind) override {
        BIND(img_chest, _txtBtnObjs, btn_confirm, txt_adsCnt, txt_gemCost, _btnShowAds, btn_showAdsLock, btn_gacha);
        BIND(_gacha1Obj, _gacha3Objs);
        bind.Attribute("chest-closed", spr_chestLock);
        bind.Attribute("chest-open", spr_chestOpen);
        BIND_HANDLER(OnClickGachaWithGem);
        BIND_HANDLER(OnClickShowAds);
        BIND_HANDLER(OnClickConfirm);
    }

    void OnEnable() override {
        // Gems land, and the day's draws come back, while the page is open.
        TimeMgr::Instance().DecreaseTimePerSec.Add(this, &ShopPopupCostumeContent::UpdateVariableUI);
        Clean();
    }

    void OnDisable() override { TimeMgr::Instance().DecreaseTimePerSec.RemoveAll(this); }

    ShopPopup& Shop() const { return *GetNode().GetAbove<ShopPopup>(); }

    void Clean() {
        _gacha1Obj->SetActive(false);
        for (Component* display : _gacha3Objs) display->SetActive(false);
        img_chest->SetSprite(spr_chestLock);
        img_chest->GetNode().Position = Vec2{0};
        _txtBtnObjs->SetActive(true);
        btn_confirm->SetActive(false);
        txt_gemCost->SetText(StrUtil::GetAssetIconValueTxt(eAsset::Gem, GEM_COST));
        UpdateVariableUI();
    }

    void UpdateVariableUI() {
        const int left = Data().Additional->DailyAdsCostumeRemainingGachaCnt;
        btn_gacha->SetInteractable(Data().Wealth->IsEnoughGem(GEM_COST));
        _btnShowAds->SetActive(left > 0);
        btn_showAdsLock->SetActive(left <= 0);
        txt_adsCnt->SetText(fmt::format("{} / {}", StrUtil::GetColorStr("#7FFF6E", std::to_string(left)),
                                        AdditionalData::MAX_DAILY_COSTUME_GACHA));
    }

    void OnClickGachaWithGem() {
        if (!CanDraw() || !Data().Wealth->IsEnoughGem(GEM_COST)) return;
        Data().Wealth->SubtractGem(GEM_COST);
        Draw(GEM_PICKS);
        FBAnalytics::Send("Shop_Purchase_Costume_Gem");
    }

    void OnClickShowAds() {
        if (!CanDraw()) return;
        UIPopups::ShowAdsYesNoPopup(StrUtil::ToI2("WatchAnAdGetUniform"), [this] {
            _btnShowAds->OnClick(eAdsList::CostumeFree, [this] {
                Data().Additional->OnWatchedAdsCostumeGacha();
                Draw(1);
            });
        });
    }

    void OnClickConfirm() {
        Clean();
        Shop().SetLocked(false);
    }

    void Draw(size_t picks) {
        Results results;
        for (size_t i = 0; i < picks; ++i) {
            if (const auto result = CostumeGacha::Pick()) {
                results.push_back(*result);
            } else {
                Util::AddItemShowEffect(eAsset::Gem, GEMS_FOR_AN_EMPTY_PICK, Util::ScreenMiddle(), 1);
            }
        }
        Data().BothSave();
        _txtBtnObjs->SetActive(false);
        Run(OpenChest(std::move(results)));
    }

    Routine OpenChest(Results results) {
        // Once the ad's question has closed, because closing frees the back key.
        co_await EndOfFrame();
        Shop().SetLocked(true);
        co_await ChestShake();
        img_chest->SetSprite(spr_chestOpen);
        SoundMgr::Instance().PlayUISFX(eUISFX::CostumeChestOpen);

        for (size_t i = 0; i < results.size(); ++i) {
            co_await Seconds(PRIZE_INTERVAL);
            (results.size() == 1 ? _gacha1Obj : _gacha3Objs[i])
                ->ShowItem(img_chest->GetNode().WorldPosition(), results[i]);
        }
        co_await Seconds(ADMIRE_SECONDS);
        btn_confirm->SetActive(true);
    }

    Routine ChestShake() {
        Node& chest = img_chest->GetNode();
        int frame = 0;
        for (float left = SHAKE_SECONDS; left > 0; left -= DeltaTime()) {
            if (++frame % FRAMES_PER_SHAKE == 0) chest.Position = Random::InsideUnitCircle() * SHAKE_POWER;
            co_await NextFrame();
        }
        chest.Position = Vec2{0};
        co_await Seconds(SUSPENSE_SECONDS);
    }

    Image* img_chest{};
    const Sprite* spr_chestLock{};
    const Sprite* spr_chestOpen{};
    Node* _txtBtnObjs{};
    Node* btn_confirm{};
    Text* txt_adsCnt{};
    Text* txt_gemCost{};
    BtnShowAds* _btnShowAds{};
    Node* btn_showAdsLock{};
    Button* btn_gacha{};
    ShopPopupCostumeContentGachaItem* _gacha1Obj{};
    std::array<ShopPopupCostumeContentGachaItem*, GEM_PICKS> _gacha3Objs{};
};

}  // namespace

REGISTER_COMPONENT(ShopPopupCostumeContent);
