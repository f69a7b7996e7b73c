/*
 * Fades the trees of a grove in overlapping turns, then switches the whole grove off.
 */
#include "town/expansion/TreeGroup.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(TreeGroup);

namespace {

constexpr float FADE_SECONDS = 1;
constexpr float STAGGER_SECONDS = 0.05f;

}  // namespace

void TreeGroup::ShowDirect() {
    const Tween clearing = Tween::Sequence(*this).OnComplete([this] { SetActive(false); });
    float start = 0;
    for (const auto& tree : GetNode().Children()) {
        // With 20 trees the last starts at 0.95 seconds and ends at 1.95.
        clearing.Insert(start, Tween::Fade(*tree, 0, FADE_SECONDS));
        start += STAGGER_SECONDS;
    }
}
