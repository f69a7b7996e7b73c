/*
 * Runs the course that the card games share, as a chain of coroutines around a virtual Play. Init
 * resets the table and starts Deal, which ends by offering the choices; a tap goes through
 * OnSelect to Play, which awaits Pick for each turn and then calls either OfferChoices or Finish.
 * Cards are known by their index in _cards throughout, and _choices holds the indices not yet
 * picked. A win is paid in two steps by PayShown, once in Finish and once more after an ad, while
 * the coins wait in _shows until OnDisable.
 */
#include "minigames/cards/DrawCardGame.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "minigames/cards/DrawCardGame_Card.h"
#include "minigames/framework/Prizes.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/town/TownTexts.h"
#include "model/wealth/RewardFormula.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"

namespace {

// Slot indices in the order they are filled. The last entry is also where the pile lies before the
// deal.
constexpr std::array DEAL_ORDER{0, 4, 1, 3, 2};
constexpr float DEAL_SECONDS_PER_WORLD_UNIT = 0.05f;

}  // namespace

void DrawCardGame::Bind(Binder& bind) {
    GuestGame::Bind(bind);
    BIND(_cards, _cardsLocations, txt_pickUpCardDes, _myHand, _cpuHand);
    BIND(txt_resultDescription, _getRewardBtn, _getRewardShowAdsBtn, _closeBtn);
    BIND_HANDLER(OnClickShowAds);
    bind.Attribute("guest", _guest);
    bind.Attribute("ad", _adsType);
}

void DrawCardGame::Init() {
    _choices.clear();
    for (int idx = 0; idx < CARD_COUNT; ++idx) {
        // Card idx carries number idx + 1, so comparing two indices is the same as comparing the
        // numbers on the cards. The lambda copies idx, since the loop variable is gone by the time
        // of a tap.
        _cards[idx]->Init(idx + 1, [this, idx] { OnSelect(idx); });
        _cards[idx]->SetActive(false);
        _choices.push_back(idx);
    }
    for (Node* node : {_result, txt_pickUpCardDes, &_myHand->GetNode(), &_cpuHand->GetNode()}) node->SetActive(false);
    _bWin = _bSawAds = false;
    _btnClose->SetActive(true);
    Run(Deal());
}

Routine DrawCardGame::Deal() {
    co_await AnnounceRule();
    co_await Seconds(1.2);

    txt_pickUpCardDes->SetActive(true);
    for (DrawCardGame_Card* card : _cards) {
        card->SetActive(true);
        card->GetNode().Position = _cardsLocations[DEAL_ORDER.back()]->Position;
    }
    // A copy is shuffled, so that _cards keeps its link between index and number; the shuffle
    // decides just which slot a card goes to.
    auto undealt = _cards;
    Random::Shuffle(undealt);
    for (int step = 0; step < CARD_COUNT; ++step) {
        const Vec2 slot = _cardsLocations[DEAL_ORDER[step]]->Position;
        // The time grows with the distance from x = 0: a slot 4 world units out takes 4 * 0.05 =
        // 0.2 seconds.
        const float seconds = std::abs(slot.x) / CANVAS_UNITS_PER_WORLD_UNIT * DEAL_SECONDS_PER_WORLD_UNIT;
        Tween::MoveLocal(undealt[step]->GetNode(), slot, seconds);
        // The order in the tree is the order on the table, and gives no number away.
        undealt[step]->GetNode().MoveToLast();
        // The last card stays silent because its slot is the pile's own place, so it doesn't
        // travel.
        if (step < CARD_COUNT - 1) SoundMgr::Instance().PlaySFX(eSFX::CardFlip);
        co_await Seconds(0.3);
    }
    co_await Seconds(0.5);
    OfferChoices();
}

void DrawCardGame::OfferChoices() {
    for (const int idx : _choices) _cards[idx]->PlayShineEffect();
    txt_pickUpCardDes->SetActive(true);
}

int DrawCardGame::RandomChoice() const {
    return Random::Pick(_choices);
}

void DrawCardGame::OnSelect(int idx) {
    _btnClose->SetActive(false);
    // Holds back CloseMiniGame until ShowResult sets the flag again, so the game can't be closed
    // between a pick and its result.
    PopupMgr::Instance().SetIsPossibleRemoveFlag(false);
    txt_pickUpCardDes->SetActive(false);
    // This also switches off the tap areas of all cards, which keeps a second tap from starting
    // another Play.
    for (DrawCardGame_Card* card : _cards) card->StopShineEffect();
    Run(Play(idx));
}

Routine DrawCardGame::Pick(ePicker picker, int idx) {
    const bool isPlayer = picker == ePicker::Player;
    Image& hand = isPlayer ? *_myHand : *_cpuHand;
    // Taken out before the first wait, so that RandomChoice and OfferChoices can't return this
    // card again.
    std::erase(_choices, idx);
    hand.GetNode().Position = _cards[idx]->GetNode().Position;
    // The previous pick faded this hand to 0.
    hand.Tint.A = 1;
    hand.SetSprite("cards/paw-open");
    hand.SetActive(true);
    co_await Seconds(0.5);
    hand.SetSprite("cards/paw-grab");
    SoundMgr::Instance().PlaySFX(eSFX::CardTouch);
    co_await Seconds(0.5);
    hand.SetSprite("cards/paw-open");
    co_await Seconds(0.3);
    _cards[idx]->PlayFadeEffect(isPlayer ? Sprite::Get("portraits/MC") : CharacterSprite::GetGuestSprite(_guest));
    Tween::Fade(hand, 0, 0.2f);
    // The card turns in its own coroutine, which is not awaited. It takes about 178 / 200 = 0.9
    // seconds, so this wait outlasts it and the next turn starts with the card face up.
    co_await Seconds(1);
    hand.SetActive(false);
}

void DrawCardGame::Finish(bool won, std::string_view loseTerm) {
    _bWin = won;
    if (won) {
        _rewardInfo = RewardFormula::GetRandomAssetGroup2(1, false, Util::CARD_GAME_A).at(0);
        const std::string prize = StrUtil::GetAssetIconValueTxt(_rewardInfo.AssetType, _rewardInfo.CountOrValue);
        txt_resultDescription->SetText(StrUtil::ToI2("CardGameAWin@", StrUtil::GetColorStr("#FF350E", prize)));
    } else {
        txt_resultDescription->SetText(StrUtil::ToI2(loseTerm));
    }
    _getRewardBtn->SetActive(won);
    _getRewardShowAdsBtn->SetActive(won);
    _closeBtn->SetActive(!won);
    ShowResult();
    // Reported ahead of PayShown, so that the win is on the guest's record when PayShown saves.
    Prizes::Report(_guest, won);
    if (won) PayShown();
}

void DrawCardGame::OnClickShowAds() {
    _getRewardShowAdsBtn->OnClick(_adsType, [this] {
        // The exchange lets the second half be paid once per game. OnDisable clears _bWin, so an
        // ad that ends after the game has closed pays nothing.
        if (_bWin && !std::exchange(_bSawAds, true)) PayShown();
        After(0.05, [this] { OnClickCloseMiniGame(); });
    });
}

void DrawCardGame::OnDisable() {
    GuestGame::OnDisable();
    _bWin = false;
    GoUpWealthEffect::Instance().Release(_shows);
}

// What is shown is paid and saved at once, so that a kill keeps it; the coins fly when the game closes. After the ad
// only the second half is paid, and both fly as one.
void DrawCardGame::PayShown() {
    const int times = _bSawAds ? 2 : 1;
    // The full value of m halves. Each call pays the step from the previous total: with a fee of
    // 10 and a count of 3, the first pays buff(30) - buff(0) and the second buff(60) - buff(30).
    // The two add up to the doubled prize even where the buff rounds, as long as the fee stays the
    // same.
    const auto worth = [this](int m, const BigValue& fee) {
        return AdsMgr::CalculateCashToAdsBuff(fee * _rewardInfo.CountOrValue * m);
    };
    const Vec2 from = _getRewardBtn->WorldPosition();
    GoUpWealthEffect& effect = GoUpWealthEffect::Instance();
    effect.Hold(_shows, [&] {
        if (_rewardInfo.AssetType == eAsset::Cash) {
            const BigValue& fee = DataMgr::Instance().InGame->AverageAllSiteFee;
            effect.ShowEffectToCash(5, from, worth(times, fee) - worth(times - 1, fee));
        } else if (_rewardInfo.AssetType == eAsset::Leaf) {
            const BigValue& fee = DataMgr::Instance().InGame->Facility->AverageStallFee;
            effect.ShowEffectToLeaf(5, from, worth(times, fee) - worth(times - 1, fee));
        } else {
            Prizes::Grant(_rewardInfo, from, 2);
        }
    });
    DataMgr::Instance().BothSave();
}
