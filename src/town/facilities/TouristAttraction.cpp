/*
 * Hides the car when a tour starts and drives it home when the tour ends. Both handlers first kill
 * the tweens held by this object, so a new tour can cut a drive short.
 */
#include "town/facilities/TouristAttraction.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "model/facilities/TouristAttractionData.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(TouristAttraction);

namespace {

constexpr float DRIVE_SECONDS = 4;
// Six full turns, or 1.5 a second over the four-second drive.
constexpr float WHEEL_DEGREES = 6 * 360;
constexpr Vec2 RATTLE{0, 0.05f};

}  // namespace

void TouristAttraction::Bind(Binder& bind) {
    Facility::Bind(bind);
    BIND(_car, sr_car, trs_comeBack, _wheel);
    // Read before any drive moves the car, as each drive ends here.
    _parkingPos = _car->Position;
}

void TouristAttraction::OnOpened() {
    auto& tour = dynamic_cast<TouristAttractionData&>(*Record);
    // A stop opened while a tour is under way starts without its car.
    _car->SetActive(!tour.IsTour1Touring());
    tour.OnTourStart.Add(this, &TouristAttraction::HideCar);
    tour.OnTourEnd.Add(this, &TouristAttraction::OnShowingEffect);
}

void TouristAttraction::HideCar() {
    Tween::Kill(*this);
    _car->SetActive(false);
}

void TouristAttraction::OnShowingEffect() {
    Tween::Kill(*this);
    _car->SetActive(true);
    _car->SetWorldPosition(trs_comeBack->WorldPosition());
    // A rattle cut short would otherwise leave the sprite off its place in the car.
    sr_car->Position = Vec2{0};

    const Tween drive = Tween::Sequence(*this)
                            .Append(Tween::MoveLocal(*_car, _parkingPos, DRIVE_SECONDS))
                            .Join(Tween::PunchPosition(*sr_car, RATTLE, DRIVE_SECONDS))
                            .OnComplete([] { SoundMgr::Instance().PlaySFX(eSFX::CarHoot); });
    for (Node* wheel : _wheel) {
        wheel->Rotation = 0;
        drive.Join(Tween::Rotate(*wheel, WHEEL_DEGREES, DRIVE_SECONDS));
    }
}
