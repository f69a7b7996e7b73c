/*
 * Credits rewards to the wallet at once and lets the counters catch up as coins land. The grants
 * that fly meet in `Give`, which records a `Flight`, credits it, and either launches its coins or
 * parks it in the current `Held`. `Launch` sends the coins out and `Land` takes each one's share
 * off what the flight still owes. `InFlight` sums those debts, so a counter can show the wallet
 * less what is in the air. `OnWalletChanged` lowers the debts when the player spends meanwhile.
 * `Init` must run first, as it sets the balances that spending is measured against.
 */
#include "presentation/flights/GoUpWealthEffect.h"

#include "engine/render/Display.h"
#include "engine/scene/Binder.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/staff/ToutData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/flights/GetItemEffect.h"
#include "presentation/flights/GoUpWealthObj.h"
#include "presentation/hud/UIMain.h"
#include "presentation/hud/UIWealth.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"

REGISTER_COMPONENT(GoUpWealthEffect);

void GoUpWealthEffect::Bind(Binder& bind) {
    Prefab* _coin{};
    BIND(_coin);
    _pool.Init(*_coin, GetNode());
}

void GoUpWealthEffect::Init() {
    WealthData& wallet = *DataMgr::Instance().Wealth;
    for (const auto& [event, kind] : {std::pair{&wallet.OnUpdateCash, eAsset::Cash},
                                      {&wallet.OnUpdateGem, eAsset::Gem},
                                      {&wallet.OnUpdateLeaf, eAsset::Leaf}}) {
        // The balance is noted before the listener is added, so the first change is compared with
        // the real holding and not with an empty value.
        _holdings[kind] = Holding(kind);
        event->Add(this, [this, kind] { OnWalletChanged(kind); });
    }
    wallet.OnRewardEarned.Add(this, [](eAsset kind, unsigned count, int icons) {
        Util::AddItemShowEffect(kind, count, Util::ScreenMiddle(), icons);
    });
    wallet.OnRewardClaimed.Add(this, [](eAsset kind, unsigned count, Vec2 from) {
        // NOLINTNEXTLINE(readability-suspicious-call-argument): the count of the reward, then of the icons that fly
        Util::AddItemShowEffect(kind, count, from, WealthData::REWARD_ICON_CNT);
    });
}

void GoUpWealthEffect::ShowEffectToCash(int cnt, Vec2 startPos, const BigValue& totalReward) {
    Give(eAsset::Cash, cnt, startPos, totalReward);
}

void GoUpWealthEffect::ShowEffectToLeaf(int cnt, Vec2 startPos, const BigValue& totalReward) {
    Give(eAsset::Leaf, cnt, startPos, totalReward);
}

void GoUpWealthEffect::ShowEffectToCashCoef(int cnt, Vec2 startPos, const BigValue& cashCnt) {
    // The count is a multiple of the average fee: 3 at an average of 50 grants 150.
    ShowEffectToCash(cnt, startPos, cashCnt * DataMgr::Instance().InGame->AverageAllSiteFee);
}

void GoUpWealthEffect::ShowEffectToLeafCoef(int cnt, Vec2 startPos, const BigValue& leafCnt) {
    ShowEffectToLeaf(cnt, startPos, leafCnt * DataMgr::Instance().InGame->Facility->AverageStallFee);
}

void GoUpWealthEffect::ShowEffect(eAsset wealthType, unsigned rewardCnt, int objCnt, Vec2 startPos) {
    Give(wealthType, objCnt, startPos, rewardCnt);
}

void GoUpWealthEffect::ShowEffectToHonor(int cnt, Vec2 startPos, const BigValue& totalReward,
                                         Action effectFinishEvent) {
    Give(eAsset::PureHonor, cnt, startPos, totalReward, std::move(effectFinishEvent));
}

void GoUpWealthEffect::ShowEffectToToutEnergy(int cnt, Vec2 startPos) {
    // One coin flies for each unit of energy, so `cnt` is both the number of coins and the amount.
    Give(eAsset::ToutEnergy, cnt, startPos, cnt);
}

Vec2 GoUpWealthEffect::GetWealthPos(eAsset wealthType) {
    // Honor and energy have their targets in the main HUD; other kinds fly to their icon in the
    // wealth bar.
    if (wealthType == eAsset::PureHonor) return UIMain::Instance()._townRank->WorldPosition();
    if (wealthType == eAsset::ToutEnergy) return UIMain::Instance()._btnTout->WorldPosition();
    return UIWealth::Instance().Icon(wealthType).WorldPosition();
}

BigValue GoUpWealthEffect::InFlight(eAsset kind) const {
    BigValue owed;
    for (const Flight& flight : _flights) {
        if (flight.Kind == kind) owed += flight.Owed;
    }
    return owed;
}

void GoUpWealthEffect::Give(eAsset kind, int cnt, Vec2 startPos, const BigValue& total, Action finish) {
    // Energy flies even with the effect off. A count of zero or less never flies, which also keeps
    // `ShareOf` from dividing by zero.
    const bool flies = (IsEffectOn || kind == eAsset::ToutEnergy) && cnt > 0;
    if (!flies) {
        // Without a flight nothing is owed, so the finish action can run straight after the
        // credit.
        Credit(kind, total);
        return Invoke(std::move(finish));
    }
    // In the air before it is credited, so that no counter shows it early.
    const auto flight =
        _flights.insert(_flights.end(), {kind, ShareOf(kind, total, cnt), total, cnt, std::move(finish)});
    // A change that the wallet made unseen must not read as spending once the credit is seen.
    if (const auto seen = _holdings.find(kind); seen != _holdings.end()) seen->second = Holding(kind);
    // The provisional debt gives way to what the holding really rose by. `Share` stays as it was,
    // and `Land` absorbs the difference: a total of 100 in 4 coins has a share of 25, and if only
    // 60 was credited the coins bring 25, 25, 10 and 0.
    flight->Owed = Credit(kind, total);
    ShowCounter(kind);
    // A held flight stays in `_flights`, so `InFlight` counts it and spending draws on it while it
    // waits.
    if (_held) return _held->_flights.emplace_back(flight, startPos), void();
    Run(Launch(flight, startPos));
}

// What is spent while coins fly comes out of the coins first: the counter, which leaves them out, never shows less
// than the wallet can still pay, and they bring it up only by what is left of them.
void GoUpWealthEffect::OnWalletChanged(eAsset kind) {
    const BigValue now = Holding(kind);
    // The new balance is stored in any case. A rise makes `spent` negative and ends here; only a
    // fall goes on to the flights.
    BigValue spent = std::exchange(_holdings[kind], now) - now;
    if (spent <= BigValue{}) return;
    for (Flight& flight : _flights) {
        // A flight whose last coin is just landing has no coins left but is still listed while its
        // counter is refreshed; skipping it avoids a division by zero below.
        if (flight.Kind != kind || flight.CoinsLeft <= 0) continue;
        // Oldest flight first; what it cannot cover passes to the next. With 100 owed over 4
        // coins, spending 40 leaves 60 owed and a share of 15.
        const BigValue taken = std::min(spent, flight.Owed);
        flight.Owed -= taken;
        spent -= taken;
        flight.Share = ShareOf(kind, flight.Owed, flight.CoinsLeft);
    }
    ShowCounter(kind);
}

BigValue GoUpWealthEffect::ShareOf(eAsset kind, const BigValue& total, int cnt) {
    const bool divisible = kind == eAsset::Cash || kind == eAsset::Leaf;
    // Kinds other than cash and leaves move in whole units, and the last coin makes up the
    // remainder: 9 gems in 4 coins land as 2, 2, 2 and 3.
    return divisible ? total / cnt : (total / cnt).Whole();
}

void GoUpWealthEffect::Hold(Held& held, const Action& give) {
    // The outer holder is put back afterwards, so calls may nest and each grant waits in the
    // innermost one.
    Held* const outer = std::exchange(_held, &held);
    give();
    _held = outer;
}

void GoUpWealthEffect::Release(Held& held) {
    // Emptied first, so anything held anew by an action that runs below is kept for a later
    // release and not mixed into this one.
    const Held taken = std::exchange(held, {});
    std::vector<std::pair<FlightRef, Vec2>> flights;
    for (const auto& [flight, from] : taken._flights) {
        // Flights merge only if both the kind and the start point are equal.
        const auto same = std::ranges::find_if(
            flights, [&](const auto& other) { return other.first->Kind == flight->Kind && other.second == from; });
        if (same == flights.end()) {
            flights.emplace_back(flight, from);
            continue;
        }
        Flight& into = *same->first;
        // Debts and coins add up and the share follows: 30 in 3 coins and 50 in 5 become 80 in 8
        // coins of 10 each.
        into.Owed += flight->Owed;
        into.CoinsLeft += flight->CoinsLeft;
        into.Share = ShareOf(into.Kind, into.Owed, into.CoinsLeft);
        // Both finish actions are kept, in the order of the grants, and run when the merged
        // flight's last coin lands.
        into.Finish = [first = std::move(into.Finish), then = std::move(flight->Finish)] {
            Invoke(first);
            Invoke(then);
        };
        // Erasing from a `std::list` leaves iterators to the other flights valid, which the stored
        // `FlightRef`s rely on.
        _flights.erase(flight);
    }
    for (const auto& [flight, from] : flights) Run(Launch(flight, from));
    for (const Action& show : taken._shows) Invoke(show);
}

void GoUpWealthEffect::Show(Action show) {
    _held ? _held->_shows.push_back(std::move(show)) : Invoke(show);
}

Routine GoUpWealthEffect::Launch(FlightRef flight, Vec2 startPos) {
    SoundMgr::Instance().PlayUISFX(eUISFX::GetWealth);
    // The kind and the number of coins are copied up front: landings lower `CoinsLeft` while the
    // loop still runs, and the last one erases the flight.
    const eAsset kind = flight->Kind;
    float seconds = 0;
    for (int coins = flight->CoinsLeft; coins > 0; --coins) {
        seconds = _pool.Get().PlayAnim(kind, startPos, GetWealthPos(kind), [this, flight] { Land(flight); });
        // One coin leaves per frame, so they trail each other.
        co_await NextFrame();
    }
    // Waits out the last coin's flight, so the sound comes at about its landing. `flight` may be
    // gone by then and must not be used past the loop.
    co_await Seconds(seconds);
    SoundMgr::Instance().PlaySFX(eSFX::GoUpCoin);
}

void GoUpWealthEffect::Land(FlightRef flight) {
    const bool isLast = --flight->CoinsLeft == 0;
    // The last coin clears the whole debt, whatever rounding, a cap or spending left. Earlier
    // coins take no more than is owed, so the debt never goes below zero.
    flight->Owed -= isLast ? flight->Owed : std::min(flight->Share, flight->Owed);
    UIWealth::Instance().PlayWealthExpandEffect(flight->Kind);
    ShowCounter(flight->Kind);
    if (!isLast) return;

    // Moved out because erasing destroys the flight, and run last so that the action no longer
    // finds it in `InFlight`.
    const Action finish = std::move(flight->Finish);
    _flights.erase(flight);
    Invoke(finish);
}

void GoUpWealthEffect::ShowCounter(eAsset kind) {
    switch (kind) {
        case eAsset::ToutEnergy: return OnToutEnergyLanded.Raise();
        case eAsset::PureHonor: return OnHonorLanded.Raise();
        default: return UIWealth::Instance().UpdateUI();
    }
}

BigValue GoUpWealthEffect::Holding(eAsset kind) {
    const DataMgr& data = DataMgr::Instance();
    const WealthData& wallet = *data.Wealth;
    switch (kind) {
        case eAsset::Cash: return wallet.Cash;
        case eAsset::Leaf: return wallet.Leaf;
        case eAsset::Gem: return wallet.Gem;
        case eAsset::PureHonor: return wallet.PureHonor;
        case eAsset::ToutEnergy: return data.InGame->Tout->RemainingEnergy;
        default: return 0;
    }
}

BigValue GoUpWealthEffect::Credit(eAsset kind, const BigValue& amount) {
    DataMgr& data = DataMgr::Instance();
    WealthData& wallet = *data.Wealth;
    const BigValue before = Holding(kind);
    // A negative amount becomes 0 here; cast as it is, it would wrap to a huge unsigned count.
    const auto count = static_cast<unsigned>(std::max(amount.ToInt(), 0));
    switch (kind) {
        case eAsset::Cash: wallet.AddCash(amount); break;
        case eAsset::Leaf: wallet.AddLeaf(amount); break;
        case eAsset::Gem: wallet.AddGem(count); break;
        case eAsset::PureHonor: wallet.AddPureHonor(count); break;
        case eAsset::ToutEnergy: data.InGame->Tout->RechargeEnergy(amount.ToInt()); break;
        default: wallet.AddItem(kind, count);
    }
    // Written even while saving is paused, as a record's own save is, so that the claim's save takes it along.
    (kind == eAsset::ToutEnergy ? static_cast<StoredData&>(*data.InGame) : wallet).LocalSave();
    data.LocalSave();
    // Measured as the difference in the holding, not taken from `amount`. Kinds that `Holding`
    // does not know read 0 before and after, so they return 0.
    return std::max(Holding(kind) - before, BigValue{});
}

void Util::AddItemShowEffect(eAsset rewardType, long long rewardCnt, Vec2 wealthEffectStartPos, int wealthEffectCnt) {
    GoUpWealthEffect& effect = GoUpWealthEffect::Instance();
    const auto count = static_cast<unsigned>(rewardCnt);
    switch (rewardType) {
        case eAsset::Cash: return effect.ShowEffectToCashCoef(wealthEffectCnt, wealthEffectStartPos, rewardCnt);
        case eAsset::Leaf: return effect.ShowEffectToLeafCoef(wealthEffectCnt, wealthEffectStartPos, rewardCnt);
        case eAsset::Gem: return effect.ShowEffect(rewardType, count, wealthEffectCnt, wealthEffectStartPos);
        case eAsset::PureHonor: return effect.ShowEffectToHonor(wealthEffectCnt, wealthEffectStartPos, rewardCnt);
        default:
            DataMgr::Instance().Wealth->AddItem(rewardType, count);
            // The item itself is already added; only its icon goes through `Show`, so a `Hold`
            // delays the picture and not the grant.
            effect.Show(
                [rewardType] { GetItemEffect::Instance().ShowEffect(WealthSprite::GetAssetSprite(rewardType)); });
    }
}

Vec2 Util::ScreenMiddle() {
    // Rounded down to whole pixels: a width of 1081 gives 540.
    return glm::floor(Display::Instance().Size / 2.f);
}
