#include "engine/ui/Touchable.h"

#include <utility>

void Touchable::SetInteractable(bool interactable) {
    // Grey and a little darker, so that it plainly cannot be used whatever its colours.
    constexpr Color DIMMED{0.86f, 0.86f, 0.86f, 1};
    if (std::exchange(_bInteractable, interactable) == interactable) return;
    const bool grey = !interactable && GreysWhenOff;
    GetNode().Shade = grey ? DIMMED : WHITE;
    GetNode().Grey = grey ? 1 : 0;
}
