/*
 * Listens for clicks on request balloons and sends an icon flying from the balloon's position to
 * this button. The flight's callback then punches the button's scale.
 */
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "presentation/flights/GoUpIconEffect.h"
#include "presentation/hud/HudWidget.h"
#include "presentation/sprites/CustomerBalloonKind.h"
#include "presentation/sprites/SpriteMgr.h"
#include "town/customers/CustomerController.h"

namespace {

constexpr float PUNCH = 0.1f;
constexpr float PUNCH_SECONDS = 0.3f;
constexpr int PUNCH_VIBRATO = 5;

/// Draws an accepted request's icon from its balloon to the HUD's request button.
class BtnSpecialQuest final : public HudWidget {
    void Init() override { CustomerController::Instance().OnClickRequestBalloon.Add(this, &BtnSpecialQuest::FlyHome); }

    void FlyHome(Vec2 from) {
        GoUpIconEffect::Instance().ShowMovingIcon(UISprite::GetCustomerBalloon(eCustomerBalloon::Request), from,
                                                  GetNode().WorldPosition(), [this] { OnTweenPunchScale(); });
    }

    void OnTweenPunchScale() {
        // The last punch is finished first, so that the new one starts from the resting scale. Two
        // icons landing within 0.3 seconds could otherwise leave the button at the wrong size.
        _punch.Complete();
        _punch = Tween::PunchScale(GetNode(), Vec2{PUNCH}, PUNCH_SECONDS, PUNCH_VIBRATO);
    }

    Tween _punch;
};

}  // namespace

REGISTER_COMPONENT(BtnSpecialQuest);
