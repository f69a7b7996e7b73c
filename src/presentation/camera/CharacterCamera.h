#pragma once

#include "engine/animation/Figure.h"

/// A live portrait, put wherever a screen shows one: `<node is="CharacterCamera" size="400 400"/>`.
class CharacterCamera final : public Figure {
public:
    /// Any figure's name. Whoever is shown already stays as they are.
    void ShowCharacter(std::string_view character);
    /// A customer, a guest or a member of staff.
    void ShowCharacter(NamedEnum auto type) { ShowCharacter(EnumName(type)); }
    void CleanUp() { SetFigure({}); }

    void SetAnim(bool trueIdleFalseWalk);
    void SetJumpAnim();
};
