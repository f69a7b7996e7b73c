/*
 * Swaps the figure on show and picks its animation by state number.
 */
#include "presentation/camera/CharacterCamera.h"

REGISTER_COMPONENT(CharacterCamera);

namespace {

constexpr int IDLE = 0;
constexpr int WALK = 1;
constexpr int JUMP = 5;
constexpr int STANDING = 99;
/// Dozes when idle, which will not do for a portrait.
constexpr std::string_view SLEEPYHEAD = "Site1StaffA";

}  // namespace

void CharacterCamera::ShowCharacter(std::string_view character) {
    if (character == FigureName()) return;
    SetFigure(character);
    // Comes after SetFigure, so that the state is given to the new figure. Other figures are given
    // none here.
    if (character == SLEEPYHEAD) SetState(STANDING);
}

void CharacterCamera::SetAnim(bool trueIdleFalseWalk) {
    SetState(trueIdleFalseWalk ? IDLE : WALK);
}

void CharacterCamera::SetJumpAnim() {
    SetState(JUMP);
}
