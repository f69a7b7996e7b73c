#pragma once

#include <array>

#include "minigames/framework/GuestGame.h"
#include "model/customers/CustomerKind.h"
#include "model/wealth/RewardItemInfo.h"
#include "presentation/flights/GoUpWealthEffect.h"

class BtnShowAds;
class DrawCardGame_Card;
class Image;
enum class eAdsList;

/// What both card games share: the deal, the picks, the result and its payment.
class DrawCardGame : public GuestGame {
public:
    void Init() override;

protected:
    enum class ePicker { Player, Guest };
    static constexpr int CARD_COUNT = 5;

    /// The player has tapped this card: everything up to their next turn, or the result.
    virtual Routine Play(int idx) = 0;

    void Bind(Binder& bind) override;
    /// Turns the card, which leaves the choices.
    Routine Pick(ePicker picker, int idx);
    /// One of the cards still face down.
    int RandomChoice() const;
    void OfferChoices();
    void Finish(bool won, std::string_view loseTerm);

private:
    void OnDisable() override;
    Routine Deal();
    void OnSelect(int idx);
    void OnClickShowAds();
    void PayShown();

    std::array<DrawCardGame_Card*, CARD_COUNT> _cards{};
    std::array<Node*, CARD_COUNT> _cardsLocations{};
    Node* txt_pickUpCardDes{};
    Image* _myHand{};
    Image* _cpuHand{};
    Text* txt_resultDescription{};
    Node* _getRewardBtn{};
    BtnShowAds* _getRewardShowAdsBtn{};
    Node* _closeBtn{};

    eGuest _guest = eGuest::None;
    eAdsList _adsType{};
    std::vector<int> _choices;
    RewardItemInfo _rewardInfo;
    bool _bWin = false;
    bool _bSawAds = false;
    /// The coins of what was paid, which fly when the game closes.
    GoUpWealthEffect::Held _shows;
};
