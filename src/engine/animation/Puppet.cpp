/*
 * Chooses the picture for each bone of a posed figure. A slot shares its name and index with a
 * bone.
 */
#include "engine/animation/Puppet.h"

#include <stdexcept>

Puppet::Puppet(const FigureModel& model, float headStart) : Animator(model, headStart), _slots(model.Bones.size()) {}

size_t Puppet::SlotIndex(std::string_view slot) const {
    const auto bone = Model().FindBone(slot);
    if (!bone) throw std::out_of_range("the figure has no slot '" + std::string(slot) + "'");
    return *bone;
}

std::string_view Puppet::SpriteOf(size_t index) const {
    // A filled slot comes first: it hides the bone's own sprite and any swap by the clip.
    if (!_slots[index].empty()) return _slots[index];
    const Bone& bone = Model().Bones[index];
    // A clip swaps only what is there: it must not paint eyes over dark glasses.
    if (bone.Sprite.empty()) return {};
    // The other bone counts as showing something when its slot is filled, whatever its own sprite
    // is.
    if (!bone.YieldsTo.empty() && !_slots[SlotIndex(bone.YieldsTo)].empty()) return {};
    for (const Clip::Swap& swap : CurrentClip().Swaps) {
        if (swap.Bone == index) return swap.Sprite;
    }
    return bone.Sprite;
}
