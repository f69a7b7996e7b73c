/*
 * Pictures one of a site's cash piles and pays it into the wallet. The amount stays in SiteData
 * under this pile's index, while the coins come from the saved amount on loading and from the
 * site's event afterwards. The glow depends on the number of coins, not on the amount.
 */
#include "town/piles/SiteNotPickedUpCash.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "model/save/DataMgr.h"
#include "model/sites/SiteData.h"
#include "model/wealth/WealthData.h"

REGISTER_COMPONENT(SiteNotPickedUpCash);

namespace {

constexpr int CREATEOBJ_COUNT_MAX = 10;
constexpr int GLOW_COIN_COUNT = CREATEOBJ_COUNT_MAX - 2;
constexpr float COIN_INTERVAL = 0.1f;
constexpr float SCATTER_RADIUS = 0.5f;
constexpr Vec2 TEXT_OFFSET{0, 1};

/// From one to four, whatever the fee: a roll earns one more for each step that it reaches.
int DrawCoinCount() {
    // A roll of 85 reaches 50 and 80, which gives three coins.
    constexpr std::array STEPS{50, 80, 95};
    const int roll = Random::Range(0, 101);
    return 1 + static_cast<int>(std::ranges::count_if(STEPS, [roll](int step) { return roll >= step; }));
}

}  // namespace

SiteNotPickedUpCash::SiteNotPickedUpCash() : NotPickedUpCash(CREATEOBJ_COUNT_MAX) {}

void SiteNotPickedUpCash::Bind(Binder& bind) {
    NotPickedUpCash::Bind(bind);
    BIND(_particle, _tutorialHand);
}

void SiteNotPickedUpCash::Init(SiteData& data, int idx) {
    _data = &data;
    _idx = idx;
    data.OnAddNotPickedUpCash.Add(this, &SiteNotPickedUpCash::OnAddCash);
}

const BigValue& SiteNotPickedUpCash::Cash() const {
    return _data->NotPickedUpCashes[_idx];
}

void SiteNotPickedUpCash::CreateSavingCash() {
    // Loading lays 10 coins at most, though thrown ones can bring the pile to 11.
    LayCoins(Cash(), _data->MinFee, CREATEOBJ_COUNT_MAX);
    RefreshGlow();
}

void SiteNotPickedUpCash::OnAddCash(int idx, Vec2 pos) {
    const int count = DrawCoinCount();
    // The event carries the index of one pile, so additions to the other are passed over here.
    if (idx == _idx) Run(DropCoins(count, pos));
    RefreshGlow();
}

Routine SiteNotPickedUpCash::DropCoins(int count, Vec2 pos) {
    // The cash is read again after each pause, so a pile emptied meanwhile gets no more coins.
    for (int i = 0; i < count && Cash() > 0; ++i) {
        ThrowCoin(pos + Random::InsideUnitCircle() * SCATTER_RADIUS);
        co_await Seconds(COIN_INTERVAL);
    }
}

void SiteNotPickedUpCash::RefreshGlow() {
    _particle->SetActive(CoinCount() >= GLOW_COIN_COUNT);
}

void SiteNotPickedUpCash::OnClickCash() {
    if (Cash() <= 0) return;
    ShowPayOut(eAsset::Cash, Cash(), TEXT_OFFSET);
    DataMgr::Instance().Wealth->AddCash(Cash());
    // Cash() reads the record afresh, so this must follow the two calls that need the amount.
    _data->PickUpCash(_idx);
    RefreshGlow();
}
