/*
 * Turns taps on the megaphone into customers. Each tap, or each quarter second of holding, adds a
 * step to a gauge; the first tap of a gauge draws the party and its step, and a full gauge spends
 * one energy, spawns the party and starts again from zero. Beside this run a recharge clock,
 * counted down per frame while the energy is not full, and a hint hand that shows after a wait.
 * Init has to come before any tap, since the handlers use _data unchecked.
 */
#include "town/touting/BtnTout.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "foundation/time/TimeMgr.h"
#include "model/save/DataMgr.h"
#include "model/staff/ToutData.h"
#include "model/town/InGameData.h"
#include "model/wealth/Asset.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/particles/ParticleHand.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "town/customers/Chance.h"
#include "town/customers/CustomerController.h"

REGISTER_COMPONENT(BtnTout);

namespace {

/// How many come, and how much of the gauge each tap for them fills.
struct Party {
    int Size;
    float Step;
};

// The step sets the number of taps: ten for a party of three, eight for a pair (8 x 0.125 = 1),
// and six for a single customer, as five taps give only 0.85 and six give 1.02.
constexpr auto GROUPS = std::to_array<Party>({{3, 0.1f}, {2, 0.125f}});
constexpr Party SINGLE{1, 0.17f};
constexpr float GROUP_CHANCE = 7;
constexpr float LUCKY_FILL_CHANCE = 5;

constexpr float REPEAT_SECONDS = 0.25f;
constexpr float HAND_SECONDS = 5;
constexpr float PUNCH = 0.12f;
constexpr float PUNCH_SECONDS = 0.2f;
constexpr int PUNCH_VIBRATO = 5;

Party DrawParty() {
    for (const Party group : GROUPS) {
        // Groups are tried in table order, so the pair gets its draw only after the party of three
        // has fallen through. A size that cannot come now is passed over without a draw.
        if (DataMgr::Instance().InGame->GetCanToutChatterCustomer(group.Size) && Chance(GROUP_CHANCE)) return group;
    }
    return SINGLE;
}

}  // namespace

void BtnTout::Bind(Binder& bind) {
    BIND(img_fill, img_speaker, txt_energy, txt_remainingChargeTime);
    bind.Field("_Hand", _hand);
    BIND_HANDLER(OnClickBtn);
    BIND_HANDLER(OnPointerDown);
    BIND_HANDLER(OnPointerUp);
}

void BtnTout::Init() {
    // Borrowed: InGame keeps ownership.
    _data = DataMgr::Instance().InGame->Tout.get();
    CheckEnergy();
    UpdateUI();
    _data->OnCalculateChargeTime.AddOnce(this, &BtnTout::CheckEnergy);
    _data->OnCalculateChargeTime.AddOnce(this, &BtnTout::UpdateUI);
    GoUpWealthEffect::Instance().OnToutEnergyLanded.AddOnce(this, &BtnTout::UpdateUI);
}

void BtnTout::OnEnable() {
    // _data is still null if this runs before Init; the hand is then left to CheckEnergy, which
    // Init calls.
    if (_data) StartHand();
}

void BtnTout::OnClickBtn() {
    ForceHideHand();
    // Stopping the wait as well keeps the hand from popping up soon after a tap.
    cor_showHandImg.Stop();
    // Energy is tested on every tap but spent only in CallIn, so a half-filled gauge has cost
    // nothing yet.
    if (_data->RemainingEnergy <= 0) return UIPopups::ShowChargeEnergyPopup();

    switch (CustomerController::Instance().GetSpawnableCustomerState()) {
        case eCustomerSpawnResult::NotBuilt: return UIMessages::ShowDefaultMessage(StrUtil::ToI2("NotBuiltMessage"));
        case eCustomerSpawnResult::TooMuch: return UIMessages::ShowDefaultMessage(StrUtil::ToI2("TooMuchCustomer!"));
        case eCustomerSpawnResult::Success: return AddToutGage();
    }
}

Routine BtnTout::Repeat() {
    for (;;) {
        // The wait comes first, so a press shorter than this adds no repeat to the ordinary click.
        // The loop has no end of its own: OnPointerUp stops it.
        co_await Seconds(REPEAT_SECONDS);
        OnClickBtn();
        SoundMgr::Instance().PlayUISFX(eUISFX::OnClickBtn);
    }
}

void BtnTout::AddToutGage() {
    // Zero marks a new gauge. Party and step are drawn only here, so they hold until the gauge is
    // full.
    if (_toutGage == 0) {
        SetAddToutValue();
        // A lucky draw fills the gauge at once, so this same tap goes on to CallIn. It does not
        // happen during the tutorial.
        if (Chance(LUCKY_FILL_CHANCE) && DataMgr::Instance().InGame->IsTutorialClear()) _toutGage = 1;
    }
    _toutGage += _addToutValue;
    // CallIn empties the gauge, so the image below shows 0 and any excess, such as the 0.02 of a
    // sixth single tap, is dropped.
    if (_toutGage >= 1) CallIn();
    img_fill->FillAmount = _toutGage;
}

void BtnTout::SetAddToutValue() {
    const Party party = DrawParty();
    _willSpawnedCnt = party.Size;
    _addToutValue = party.Step;
}

void BtnTout::CallIn() {
    _toutGage = 0;
    if (_willSpawnedCnt == 1) {
        CustomerController::Instance().SpawnCustomer(false);
    } else {
        CustomerController::Instance().SpawnChatterCustomer(false, _willSpawnedCnt);
        _data->ToutChatterCustomer();
    }
    _data->SubtractEnergy();
    // Has to follow the subtraction: a bar that was full had no clock running, and this starts it.
    CheckEnergy();
    UpdateUI();

    ParticleMgr::Instance().ShowUIParticle(eUIParticle::BtnBubble, GetNode(), img_speaker->WorldPosition());
    Tween::Kill(*img_speaker);
    // Killing a punch halfway can leave the speaker at an odd size, and the next punch would start
    // from there.
    img_speaker->Scale = Vec2{1};
    Tween::PunchScale(*img_speaker, Vec2{PUNCH}, PUNCH_SECONDS, PUNCH_VIBRATO);
    SoundMgr::Instance().PlaySFX(eSFX::CustomerSpawn);
    Invoke(_tutorialAction);
}

void BtnTout::UpdateUI() {
    // Energy still flying to the bar is already in RemainingEnergy, so it is held back until it
    // lands: 10 with 3 in flight shows 7. Spending during the flight could take this below zero,
    // hence the clamp.
    const int landed = _data->RemainingEnergy - GoUpWealthEffect::Instance().InFlight(eAsset::ToutEnergy).ToInt();
    txt_energy->SetText(fmt::format("{}/{}", std::max(landed, 0), ToutData::MAX_ENERGY));
}

void BtnTout::CheckEnergy() {
    TimeMgr& clock = TimeMgr::Instance();
    // A second subscription would make the clock run at double speed.
    clock.DecreaseTimePerFrame.RemoveAll(this);
    if (_data->IsEnergyFull()) {
        txt_remainingChargeTime->SetText({});
        StartHand();
        return;
    }
    // A LastChargeTime later than now, as when the device's clock was set back, counts as no wait
    // instead of lengthening it. A wait longer than CHARGE_DELAY leaves a negative rest, and the
    // next frame then grants one energy.
    const auto waited = static_cast<float>((TimeMgr::Now() - _data->LastChargeTime).TotalSeconds());
    _remainingRechargeTime = ToutData::CHARGE_DELAY - std::max(waited, 0.f);
    clock.AddDecreasePerFrameEvent(this, &BtnTout::DecreaseTimePerFrame);
}

void BtnTout::DecreaseTimePerFrame(float deltaTime) {
    _remainingRechargeTime -= deltaTime;
    if (_remainingRechargeTime <= 0 && !_data->IsEnergyFull()) {
        _data->RechargeEnergy(1);
        _remainingRechargeTime = ToutData::CHARGE_DELAY;
        UpdateUI();
    }
    // Once the bar is full, CheckEnergy unsubscribes this method, clears the text and starts the
    // hand.
    if (_data->IsEnergyFull()) return CheckEnergy();
    // Fractions are cut off: 65.9 seconds show as 01:05.
    const auto seconds = static_cast<int>(_remainingRechargeTime);
    txt_remainingChargeTime->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void BtnTout::ForceShowHand() {
    _hand->SetActive(true);
}

void BtnTout::ForceHideHand() {
    _hand->SetActive(false);
}

void BtnTout::StartHand() {
    // A wait already held is left alone, so repeated calls do not put the hand off.
    if (!cor_showHandImg) Restart(cor_showHandImg, ShowHandImg());
}

void BtnTout::GiveWayToHint() {
    // During the tutorial the hand stays, whatever other hints appear.
    if (!_hand->IsActiveSelf() || !DataMgr::Instance().InGame->IsTutorialClear()) return;
    ForceHideHand();
    // Has to come before StartHand, which does nothing while the handle is held.
    cor_showHandImg.Stop();
    if (_data->IsEnergyFull()) StartHand();
}

Routine BtnTout::ShowHandImg() {
    do {
        co_await Seconds(HAND_SECONDS);
    } while (!Util::IsBackgroundShowable() || ParticleHand::IsAnotherShown(*_hand));
    ForceShowHand();
}
