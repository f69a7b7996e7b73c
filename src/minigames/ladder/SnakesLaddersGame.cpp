/*
 * Plays a ladder draw on three rails joined by five bars. Init draws the prizes and bars up front,
 * so the outcome of each rail is fixed before the player chooses. OnClickSelect then starts Climb,
 * which follows _barRails to the foot and calls Arrive to pay the prize reached and list the two
 * missed rails in _notSelectedRewards. After an ad, PayMissedGoals takes those two from the front
 * of the list, so it needs Arrive to have filled it.
 */
#include "minigames/ladder/SnakesLaddersGame.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "minigames/framework/Prizes.h"
#include "model/customers/CustomerKind.h"
#include "model/save/DataMgr.h"
#include "model/wealth/RewardFormula.h"
#include "presentation/ads/BtnShowAds.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/flights/RewardItem.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(SnakesLaddersGame);

namespace {

constexpr float PIECE_SPEED = 7 * CANVAS_UNITS_PER_WORLD_UNIT;
constexpr Color NOT_CHOSEN{0.51f, 0.38f, 0.3f, 0.7f};
constexpr float MISSED_PRIZE_X = 300;

}  // namespace

void SnakesLaddersGame::Bind(Binder& bind) {
    GuestGame::Bind(bind);
    BIND(btn_choices, img_arrows, img_goals, img_results, rt_bigRewardParticle, _rewardItems, _particleX2, _bars);
    BIND(img_dusts, trs_gamePiece, txt_arrowSelectDes, _txtEnd, _txtOffer, _btnShowAds);
    BIND_HANDLER(OnClickSelect);
    BIND_HANDLER(OnClickShowAds);
}

float SnakesLaddersGame::RailX(int rail) const {
    return btn_choices[rail]->GetNode().Position.x;
}

float SnakesLaddersGame::RungY(int rung) const {
    // There are RUNGS + 1 equal gaps between top and foot: rung -1 gives 0, rung 2 gives 3 / 6,
    // halfway, and rung 5 gives 1.
    const float share = static_cast<float>(rung + 1) / (RUNGS + 1);
    return std::lerp(btn_choices[0]->GetNode().Position.y, img_results[0]->Position.y, share);
}

void SnakesLaddersGame::Init() {
    DrawPrizes();
    DrawBars();
    for (int rail = 0; rail < RAILS; ++rail) {
        // Touches stay off until SetUp has announced the rule.
        btn_choices[rail]->GetNode().AllowsTouches = false;
        btn_choices[rail]->Tint = WHITE;
        img_arrows[rail]->SetActive(true);
        img_results[rail]->SetActive(true);
        _rewardItems[rail]->SetActive(false);
    }
    for (Node* cover : img_dusts) cover->Alpha = 1;
    for (Node* node : {trs_gamePiece, _result, txt_arrowSelectDes, _txtEnd}) node->SetActive(false);
    for (Node* node : {_btnClose, _txtOffer, &_btnShowAds->GetNode()}) node->SetActive(true);
    _notSelectedRewards.clear();
    _bSawAds = false;
    Run(SetUp());
}

void SnakesLaddersGame::DrawPrizes() {
    _rewards = RewardFormula::GetRandomAssetGroup1(RAILS, true, Util::SNAKES_LADDERS);
    const int bigRewardIdx = Random::Range(0, RAILS);
    // Doubled before SetInfo, so that the label shows the amount that is paid.
    _rewards.at(bigRewardIdx).CountOrValue *= 2;
    for (int rail = 0; rail < RAILS; ++rail) {
        const bool isBig = rail == bigRewardIdx;
        img_goals[rail]->SetSprite(isBig ? "ladder/big-gift" : "ladder/gift");
        rt_bigRewardParticle[rail]->SetActive(isBig);
        _particleX2[rail]->SetActive(isBig);
        _rewardItems[rail]->SetInfo(_rewards.at(rail));
    }
}

// The more bars one side has, the likelier the next is to go to the other.
void SnakesLaddersGame::DrawBars() {
    float balance = 0;
    for (int rung = 0; rung < RUNGS; ++rung) {
        // The balance is right bars minus left bars, and each step shifts the chance by 50 / 3,
        // about 16.7 points. After one left bar the next goes left with 33.3 percent; a lead of
        // three brings that down to 0, or up to 100 if the lead is on the right.
        const float leftChance = 50.f / (RUNGS - 2) * balance + 50;
        const int rail = _barRails[rung] = Random::Range(0.f, 100.f) <= leftChance ? 0 : 1;
        balance += rail == 0 ? -1 : 1;
        // Drawn midway between the two rails it joins, from the same rail index that Climb
        // follows, so that picture and path agree.
        _bars[rung]->Position = {(RailX(rail) + RailX(rail + 1)) / 2, RungY(rung)};
    }
}

Routine SnakesLaddersGame::SetUp() {
    co_await AnnounceRule();
    co_await Seconds(1.5);
    txt_arrowSelectDes->SetActive(true);
    for (Image* choice : btn_choices) choice->GetNode().AllowsTouches = true;
}

void SnakesLaddersGame::OnClickSelect(int idx) {
    _btnClose->SetActive(false);
    txt_arrowSelectDes->SetActive(false);
    // Keeps the game from being closed during the climb; ShowResult lifts this.
    PopupMgr::Instance().SetIsPossibleRemoveFlag(false);
    for (int rail = 0; rail < RAILS; ++rail) {
        btn_choices[rail]->Tint = rail == idx ? WHITE : NOT_CHOSEN;
        btn_choices[rail]->GetNode().AllowsTouches = false;
        img_arrows[rail]->SetActive(false);
    }
    Run(Climb(idx));
    // Runs beside the climb, so the covers clear while the piece is moving.
    Run(FadeCovers());
    SoundMgr::Instance().PlaySFX(eSFX::ClickSnakesLadders);
}

Routine SnakesLaddersGame::Climb(int rail) {
    trs_gamePiece->SetActive(true);
    trs_gamePiece->Position = {RailX(rail), RungY(-1)};
    for (int rung = 0; rung < RUNGS; ++rung) {
        co_await MovePiece(RailX(rail), RungY(rung));
        const int left = _barRails[rung];
        // A bar with left rail 1 takes a piece on rail 1 to 2 and one on rail 2 to 1, while a
        // piece on rail 0 stays. In that last case the next move is already at its target and ends
        // at once.
        rail += rail == left ? 1 : rail == left + 1 ? -1 : 0;
        co_await MovePiece(RailX(rail), RungY(rung));
    }
    co_await MovePiece(RailX(rail), RungY(RUNGS));
    Arrive(rail);
}

Routine SnakesLaddersGame::MovePiece(float x, float y) {
    // The loop ends on exact equality, so each step has to stop at the target and not overshoot
    // it.
    for (Vec2& at = trs_gamePiece->Position; at != Vec2{x, y};) {
        co_await NextFrame();
        at = MoveTowards(at, {x, y}, PIECE_SPEED * DeltaTime());
    }
}

Routine SnakesLaddersGame::FadeCovers() {
    // The covers fade one after the other, about a second each.
    for (Node* cover : img_dusts) {
        for (; cover->Alpha > 0; cover->Alpha -= DeltaTime()) co_await NextFrame();
    }
}

void SnakesLaddersGame::Arrive(int rail) {
    for (int other = 0; other < RAILS; ++other) {
        // Kept in rail order: if rail 1 was reached, the list is 0, 2.
        if (other != rail) _notSelectedRewards.push_back(other);
    }
    Prizes::Grant(_rewards[rail], img_results[1]->WorldPosition(), 5);
    ShowResultUI(rail, 0);
    ShowResult();
    // Each rail ends at a prize, so there is no losing result to report.
    Prizes::Report(eGuest::GuestSnakesLadders, true);
    // Comes after both the grant and the report, so that the save holds them together.
    DataMgr::Instance().BothSave();
}

void SnakesLaddersGame::ShowResultUI(int idx, float x) {
    img_results[idx]->SetActive(false);
    _rewardItems[idx]->GetNode().Position.x = x;
    _rewardItems[idx]->SetActive(true);
    SoundMgr::Instance().PlayUISFX(eUISFX::GetWealth);
}

void SnakesLaddersGame::OnClickShowAds() {
    _btnShowAds->OnClick(eAdsList::SnakesLaddersAllGet, [this] {
        // However often the callback runs, the missed goals are paid once per game.
        if (!std::exchange(_bSawAds, true)) Run(PayMissedGoals());
    });
}

// Both missed goals are paid and saved at once, so that a kill keeps them; the second is shown, and its coins fly, a
// moment later.
Routine SnakesLaddersGame::PayMissedGoals() {
    _btnShowAds->SetActive(false);
    _txtOffer->SetActive(false);
    _txtEnd->SetActive(true);
    ShowNextMissedGoal();
    // The call above has removed the first goal, so the front is now the second. Its payment is
    // made inside Hold, which keeps the coins back.
    GoUpWealthEffect::Instance().Hold(_secondGoal, [this] { Grant(_notSelectedRewards.front()); });
    DataMgr::Instance().BothSave();
    co_await Seconds(0.5);
    ShowNextMissedGoal();
}

void SnakesLaddersGame::ShowNextMissedGoal() {
    const int rail = _notSelectedRewards.front();
    _notSelectedRewards.erase(_notSelectedRewards.begin());
    // The chosen prize stands at x = 0. The first missed one leaves another in the list and goes
    // to -300; the second leaves none and goes to 300.
    ShowResultUI(rail, _notSelectedRewards.empty() ? MISSED_PRIZE_X : -MISSED_PRIZE_X);
    // The second goal has been paid already, so its coins are released and Grant is skipped;
    // otherwise it would be paid twice.
    if (_notSelectedRewards.empty()) return GoUpWealthEffect::Instance().Release(_secondGoal);
    Grant(rail);
}

void SnakesLaddersGame::Grant(int rail) {
    constexpr int ICONS = 10;
    const RewardItemInfo& prize = _rewards[rail];
    const Vec2 from = img_results[rail]->WorldPosition();
    // Cash is a number of average fees here and gets the ad buff; other assets are granted by
    // their plain count.
    prize.AssetType == eAsset::Cash ? Prizes::GrantRaisedCash(prize.CountOrValue, from, ICONS)
                                    : Prizes::Grant(prize, from, ICONS);
}

// A game closed before the second prize has been shown still flies its coins.
void SnakesLaddersGame::OnDisable() {
    GuestGame::OnDisable();
    GoUpWealthEffect::Instance().Release(_secondGoal);
}
