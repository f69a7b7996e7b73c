#include "engine/ui/Touchable.h"

#include <utility>

void Touchable::SetInteractable(bool interactable) {
    constexpr Color GREYED{0.74f, 0.72f, 0.74f, 1};
    if (std::exchange(_bInteractable, interactable) != interactable) GetNode().Shade = interactable ? WHITE : GREYED;
}
