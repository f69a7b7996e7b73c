/*
 * Shows how full the tip jar is and plays its effects. OnOpened takes the jar's record and listens
 * to it, so that added tips play the plop and redraw the rate. The rate is a percentage until the
 * jar is full; then it reads MAX and the notice appears.
 */
#include "town/facilities/TipObj.h"

#include <fmt/format.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "model/facilities/TipObjData.h"
#include "presentation/effects/FacilitySpriteAnimation.h"
#include "town/root/Area.h"
#include "town/selectors/FacilitySelector.h"

REGISTER_COMPONENT(TipObj);

namespace {

constexpr Vec2 PUNCH{0.05f};
constexpr float PUNCH_SECONDS = 0.25f;

/// With at most one decimal; halves go to the even digit.
std::string PercentText(double share) {
    // Rounds to tenths of a percent: 0.0625 becomes 62.5, then 62, and so 6.2%. A share of 0.9996
    // already reads 100%.
    return fmt::format("{}%", std::nearbyint(share * 1000) / 10);
}

}  // namespace

void TipObj::Bind(Binder& bind) {
    Facility::Bind(bind);
    BIND(_standingArea, txt_rate, _imgNotice, particle_plop);
    bind.ByClass(_sprAnim);
}

void TipObj::OnOpened() {
    // A reference cast, so a record of another type throws here.
    _tipObjData = &dynamic_cast<TipObjData&>(*Record);
    _tipObjData->OnAddTipCash.Add(this, &TipObj::OnPlop);
    SetRateTxt();
    SetSkin();
}

void TipObj::OnSense() {
    _selector->OnClickSelector();
}

void TipObj::SetSkin() {
    _sprAnim->ChangeSet(Record->UsingSkinNum);
    _sprAnim->PlayAnim();
}

Vec2 TipObj::GetStandingPos() const {
    return _standingArea->RandomPoint();
}

void TipObj::ShowGetCashAnim() {
    Tween::Kill(*_content);
    // A punch killed halfway leaves the scale off, and the next would start from there.
    _content->Scale = Vec2{1};
    Tween::PunchScale(*_content, PUNCH, PUNCH_SECONDS, 1);
}

void TipObj::OnPlop() {
    particle_plop->Play();
    SetRateTxt();
}

void TipObj::SetRateTxt() {
    const bool full = _tipObjData->IsTipMax();
    txt_rate->SetText(full ? "MAX" : PercentText(double(_tipObjData->SavedCnt) / TipObjData::MAX_SAVED_CNT));
    _imgNotice->SetActive(full);
}
