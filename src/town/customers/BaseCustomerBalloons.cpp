/*
 * Shows a customer's balloons and remarks, and pays out when a balloon is tapped. Tappable
 * balloons come from the shared screen layer and are held in `_uiBalloonItem`, while the rest use
 * the customer's own Balloon. A tap grants the reward for `_showingType` and then closes the
 * balloon, whose hide action runs the caller's action and clears the pointer. While that pointer
 * is set, further balloons and remarks are refused.
 */
#include <array>

#include "engine/scene/Node.h"
#include "foundation/text/StrUtil.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/flights/GoUpWealthEffect.h"
#include "presentation/links/CaptureLink.h"
#include "presentation/sound/SoundMgr.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/balloons/CustomerBalloon.h"
#include "town/balloons/UICustomerBalloonController.h"
#include "town/balloons/UICustomerBalloonItem.h"
#include "town/customers/BaseCustomer.h"
#include "town/customers/Chance.h"
#include "town/customers/CustomerController.h"
#include "town/root/UIWorld.h"
#include "town/widgets/UITextPool.h"

namespace {

using enum eCustomerBalloon;

constexpr float FACE_CHANCE = 70;
constexpr std::array FACES{Face1, Face2, Face3, Face4, Face5, Face6, Face7};
constexpr std::array CHEERS{Note1, Note2, Great};
/// Equally likely.
constexpr std::array ENERGY_GIFTS{1, 1, 1, 1, 1, 1, 2, 2, 2, 3};
constexpr float SPEECH_SECONDS = 4;

bool IsScreenBalloon(eCustomerBalloon balloon) {
    return balloon == Exp || balloon == eCustomerBalloon::Camera || balloon == Request || balloon == ToutEnergy;
}

eCustomerBalloon DrawMood() {
    // A face comes up 70% of the time, so each of the seven has 10%. The three cheers share the
    // other 30%, also 10% each.
    return Chance(FACE_CHANCE) ? Random::Pick(FACES) : Random::Pick(CHEERS);
}

}  // namespace

void BaseCustomer::ShowBalloon(eCustomerBalloon balloon, float delay, Action disableEvent) {
    if (HasScreenBalloon()) return;
    if (!IsScreenBalloon(balloon)) return Balloon->ShowBalloon(balloon, delay);

    _showingType = balloon;
    const auto hideEvent = [this, disableEvent] {
        // The caller's action runs while `_uiBalloonItem` is still set, so a balloon or remark it
        // tries to show is refused. Resetting afterwards frees the customer for the next balloon.
        Invoke(disableEvent);
        ResetBalloon();
    };
    _uiBalloonItem = &UICustomerBalloonController::Instance().SetCustomer(
        *this, *trs_posBalloon, UISprite::GetCustomerBalloon(balloon), delay, hideEvent);
}

void BaseCustomer::ShowBalloonWhenUseFS(bool onBuffed, float delay) {
    ShowBalloon(onBuffed ? Flash : DrawMood(), delay);
}

bool BaseCustomer::HasWorldBalloon() const {
    return Balloon->IsActive();
}

void BaseCustomer::OnClickBalloon() {
    // Ignores a tap that arrives after the balloon has gone.
    if (!HasScreenBalloon()) return;
    Balloon->SetActive(false);
    SoundMgr::Instance().PlaySFX(_showingType == Request ? eSFX::ClickRequestBalloon : eSFX::ClickExpBalloon);
    // The reward comes before closing, since the hide action may send the customer off on a new
    // course.
    GrantBalloonReward();
    if (_uiBalloonItem) _uiBalloonItem->ActiveOffBalloon();
}

void BaseCustomer::GrantBalloonReward() {
    const DataMgr& data = DataMgr::Instance();
    const CameraMgr& camera = CameraMgr::Instance();
    const CustomerController& ctrl = CustomerController::Instance();
    if (_showingType == Exp) {
        UIWorld::Instance()._uiTextPool->ShowText(*trs_posHeart, StrUtil::GetIconText(eIconTxt::Heart) + "+ 1");
        data.InGame->Customers->OnClikedExpBalloon(Data->Info.Type);
    } else if (_showingType == Request) {
        ctrl.OnClickRequestBalloon.Raise(camera.GetWorldToScreen(trs_posBalloon->WorldPosition()));
        data.InGame->Facility->SpecialQuestBoard.AcceptRequest(Data->Info.Type);
    } else if (_showingType == ToutEnergy) {
        // The table gives 1 energy six times in ten, 2 three times and 3 once, 1.5 on average.
        const int energy = Random::Pick(ENERGY_GIFTS);
        GoUpWealthEffect::Instance().ShowEffectToToutEnergy(energy, camera.GetWorldToScreen(Position()));
    } else {
        CaptureLink::Instance().ShowCaptureBtn(true);
        data.Additional->UpdateLastShowedScreenCaptureBalloonTime();
    }
}

void BaseCustomer::ResetBalloon() {
    _uiBalloonItem = nullptr;
    // Raised however the balloon closed, by tap, by timeout or with the customer.
    if (_showingType == eCustomerBalloon::Camera) CustomerController::Instance().OnCameraBalloonGone.Raise();
}

void BaseCustomer::CheckSpeech(float chance, const std::string& topic, int lineCnt) {
    if (HasScreenBalloon() || !DataMgr::Instance().InGame->IsTutorialClear() || !Chance(chance)) return;
    // Builds a localization key such as "Entrance_Speech_3" from the topic and a random line
    // number.
    const std::string term = topic + "_Speech_" + std::to_string(Random::Range(1, lineCnt + 1));
    UICustomerBalloonController::Instance().ShowSpeech(*trs_posBalloon, StrUtil::ToI2(term), SPEECH_SECONDS);
}
