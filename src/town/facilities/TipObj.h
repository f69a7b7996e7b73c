/*
 * Declares the tip jar facility, which redraws its rate when its record reports new tips.
 */
#pragma once

#include "town/facilities/Facility.h"

class Area;
class FacilitySpriteAnimation;
class ParticleSystem;
class Text;
class TipObjData;

/// The tip jar, which shows how full it is.
class TipObj final : public Facility {
public:
    void OnSense() override;
    void SetSkin() override;

    Vec2 GetStandingPos() const;
    void ShowGetCashAnim();
    void SetRateTxt();

private:
    void Bind(Binder& bind) override;
    void OnOpened() override;
    void OnPlop();

    Area* _standingArea{};
    Text* txt_rate{};
    Node* _imgNotice{};
    FacilitySpriteAnimation* _sprAnim{};
    ParticleSystem* particle_plop{};
    // The facility's record under its own type. Null until OnOpened, so SetRateTxt must not run
    // earlier.
    TipObjData* _tipObjData{};
};
