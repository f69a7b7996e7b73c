/*
 * Flies the bag across the view and pays for taps on it. OnEnable resets the whole flight, so
 * switching the node on is all it takes to start one. Update then moves the bag and looks for
 * taps, which stagger it until the last one catches it. Whether it escapes, is caught or is taken
 * away, the flight ends with the node switched off, and that raises OnLeft.
 */
#include "town/flyingcash/FlyingCashTouchObj.h"

#include "engine/animation/Figure.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "model/quests/AdditionalData.h"
#include "model/quests/GameEvents.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/Balance.h"
#include "model/wealth/WealthData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/links/MiniGameLink.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "town/root/TownTouch.h"

REGISTER_COMPONENT(FlyingCashTouchObj);

namespace {

constexpr int TOUCH_CNT = 6;
// Five taps pay one share each and the last pays three: eight shares of a sixth, or a third more
// than the full reward.
constexpr int LAST_TOUCH_SHARES = 3;

/// As a share of the screen: just off its left edge.
constexpr Vec2 START_POINT{-0.1f, 0.5f};
// Counts only time in motion, as pauses do not add to _flownSeconds.
constexpr float FLIGHT_SECONDS = 120;
constexpr float BOB_HEIGHT = 0.8f;
constexpr float BOB_STRETCH = 0.06f;

constexpr float HIT_PARTICLE_SIZE = 2;
constexpr float STUN_SECONDS = 1;
constexpr float JOLT_SECONDS = 0.15f;
constexpr int JOLT_VIBRATO = 5;
constexpr float PUSH_BACK = 0.35f;
/// Five taps push the bag back behind its node this far.
constexpr float MOST_PUSHED_BACK = PUSH_BACK * (TOUCH_CNT - 1);

constexpr Vec2 FLEE_BEND{12, 7};
constexpr Vec2 FLEE_END{27, 25};
constexpr float FLEE_SECONDS = 3;
constexpr int CATCH_JINGLES = 8;

}  // namespace

void FlyingCashTouchObj::Bind(Binder& bind) {
    BIND(trs_skin, trs_bone4Parent, _anim, _particlesParent);
}

void FlyingCashTouchObj::OnEnable() {
    Node& node = GetNode();
    // A bag switched off while fleeing may still have its path running, which would drag the new
    // flight along.
    Tween::Kill(node);
    node.SetWorldPosition(CameraMgr::Instance().GetScreenToWorld(Display::Instance().Size * START_POINT));
    _startX = node.Position.x;
    // Where the last of it has left the widest view of the town: any further, and it would fly on unseen; any
    // nearer, and it would vanish in sight.
    const Collider& box = *trs_bone4Parent->Get<Collider>();
    // A box 2 wide with its centre 0.5 ahead gives 1.75 + 1 - 0.5 = 2.25 beyond the view's right
    // edge.
    const float reachBehind = MOST_PUSHED_BACK + box.BoxSize.x / 2 - box.Offset.x;
    _endX = CameraMgr::Instance().FurthestRightInView() + reachBehind;
    _flownSeconds = 0;
    _stunSeconds = 0;
    _remainingTouchCnt = TOUCH_CNT;
    trs_bone4Parent->Position = Vec2{0};
    _anim->SetTrigger("Fly");
    _particlesParent->SetActive(true);
}

void FlyingCashTouchObj::Update() {
    // Once caught, the bag is moved by its flee path alone and takes no more taps.
    if (_remainingTouchCnt == 0) return;
    // Runs down even while a popup or mini-game holds the bag still.
    _stunSeconds -= DeltaTime();
    // A pause stops the flight but not the tap check below, so a stunned bag can be hit again.
    if (!IsPaused()) Fly();

    const std::optional<Vec2> pos = TownTouch::JustBegun();
    if (pos && Physics::AtPoint(*pos, {"FlyingCash"})) OnClickObj(*pos);
}

bool FlyingCashTouchObj::IsPaused() const {
    return _stunSeconds > 0 || !PopupMgr::Instance().IsStackClean() || MiniGameLink::IsPlaying();
}

void FlyingCashTouchObj::Fly() {
    _flownSeconds += DeltaTime();
    if (_flownSeconds >= FLIGHT_SECONDS) return SetActive(false);

    // OutQuad starts fast and slows down: halfway through the time, the bag has covered three
    // quarters of the way.
    GetNode().Position.x = std::lerp(_startX, _endX, Eased(eEase::OutQuad, _flownSeconds / FLIGHT_SECONDS));
    trs_skin->Position.y = BOB_HEIGHT * std::sin(_flownSeconds);
    // The stretch runs from 1 to 1.12 and back about every 6.3 seconds, in step with the bob.
    trs_skin->Scale.y = 1 + BOB_STRETCH * (1 - std::cos(_flownSeconds));
}

void FlyingCashTouchObj::OnClickObj(Vec2 touchPos) {
    const DataMgr& data = DataMgr::Instance();
    if (_remainingTouchCnt == TOUCH_CNT) {
        // Fixed at the first tap, so all six pay by the same rate even if the average fee changes
        // in between.
        _rewardPerClick = data.InGame->AverageAllSiteFee * Util::FLYING_CASH_COEF / TOUCH_CNT;
    }
    const bool caught = --_remainingTouchCnt == 0;
    data.Wealth->AddCash(_rewardPerClick * (caught ? LAST_TOUCH_SHARES : 1));

    ParticleMgr::Instance().ShowParticle(eParticle::FlyingCash_Disrupter_Hit, touchPos, HIT_PARTICLE_SIZE);
    SpillCoins();
    caught ? BeCaught() : Stagger();
}

void FlyingCashTouchObj::SpillCoins() const {
    ParticleMgr::Instance().ShowParticle(eParticle::TouchFlyingCash, _anim->GetNode().WorldPosition());
}

void FlyingCashTouchObj::Stagger() {
    // Set rather than added: a tap during a stun starts the second afresh.
    _stunSeconds = STUN_SECONDS;
    SoundMgr::Instance().PlaySFX(eSFX::TouchFlyingCash);
    SoundMgr::Instance().PlaySFX(eSFX::FlyingCashShake);

    Node& bag = _anim->GetNode();
    Tween::Kill(bag);
    // The killed jolt may have left the bag off centre, and repeated hits would let it drift.
    bag.Position = Vec2{0};
    Tween::PunchPosition(bag, Random::InsideUnitCircle(), JOLT_SECONDS, JOLT_VIBRATO);
    // Stays for the rest of the flight, unlike the jolt; OnEnable puts it back.
    trs_bone4Parent->Position.x -= PUSH_BACK;
    _anim->SetTrigger("Hit");
}

void FlyingCashTouchObj::BeCaught() {
    // A second burst, on top of the one OnClickObj gave for this tap.
    SpillCoins();
    GameEvents::Instance().OnKillFlyingCash.Raise(1);
    _anim->SetTrigger("Die");
    _particlesParent->SetActive(false);

    const Vec2 pos = GetNode().WorldPosition();
    Tween::Path(GetNode(), {pos + FLEE_BEND, pos + FLEE_END}, FLEE_SECONDS, true).OnComplete([this] {
        // Raises OnLeft through OnDisable, so the wait for the next bag starts only after the
        // three-second escape.
        SetActive(false);
    });
    SoundMgr::Instance().PlaySFX(eSFX::TouchFlyingCash, CATCH_JINGLES);
    DataMgr::Instance().Additional->OnKillFlyingCash();
}
