#pragma once

#include <array>
#include <vector>

#include "minigames/framework/GuestGame.h"
#include "model/wealth/RewardItemInfo.h"
#include "presentation/flights/GoUpWealthEffect.h"

class BtnShowAds;
class Image;
class RewardItem;

/// The ladder draw: a piece climbs down the chosen rail, crossing every bar, to one of three prizes.
class SnakesLaddersGame final : public GuestGame {
public:
    void Init() override;

private:
    static constexpr int RAILS = 3;
    static constexpr int RUNGS = 5;

    void Bind(Binder& bind) override;
    void OnDisable() override;
    void DrawPrizes();
    void DrawBars();
    Routine SetUp();
    void OnClickSelect(int idx);
    Routine Climb(int rail);
    Routine MovePiece(float x, float y);
    Routine FadeCovers();
    void Arrive(int rail);
    void OnClickShowAds();
    Routine PayMissedGoals();
    void ShowNextMissedGoal();
    void Grant(int rail);
    void ShowResultUI(int idx, float x);

    float RailX(int rail) const;
    /// Rung -1 is the top of the rails, and RUNGS their foot.
    float RungY(int rung) const;

    std::array<Image*, RAILS> btn_choices{};
    std::array<Node*, RAILS> img_arrows{};
    std::array<Image*, RAILS> img_goals{};
    std::array<Node*, RAILS> img_results{};
    std::array<Node*, RAILS> rt_bigRewardParticle{};
    std::array<RewardItem*, RAILS> _rewardItems{};
    std::array<Node*, RAILS> _particleX2{};
    std::array<Node*, RUNGS> _bars{};
    std::array<Node*, 2> img_dusts{};
    Node* trs_gamePiece{};
    Node* txt_arrowSelectDes{};
    Node* _txtEnd{};
    Node* _txtOffer{};
    BtnShowAds* _btnShowAds{};

    std::vector<RewardItemInfo> _rewards;
    std::vector<int> _notSelectedRewards;
    /// The left one of the two rails that each rung's bar joins.
    std::array<int, RUNGS> _barRails{};
    /// The coins of the second missed goal, paid with the first.
    GoUpWealthEffect::Held _secondGoal;
    bool _bSawAds = false;
};
