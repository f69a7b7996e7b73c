#pragma once

#include "engine/animation/Animator.h"

/// An animated figure with its pictures: what each slot holds, and which way it faces.
class Puppet : public Animator {
public:
    explicit Puppet(const FigureModel& model, float headStart = 0);

    /// An empty name brings back the figure's own picture. Throws std::out_of_range for an unknown slot.
    void SetSlot(std::string_view slot, std::string sprite) { _slots[SlotIndex(slot)] = std::move(sprite); }
    void FaceRight(bool right) { _facesRight = right; }
    bool FacesRight() const { return _facesRight; }

    /// Calls `draw(sprite name, transform)` for each picture, back to front. `place` maps art units to the target.
    template <class Draw>
    void ForEachPiece(Affine place, Draw draw) const {
        if (_facesRight) place.X = -place.X;
        Pose pose;
        ComputePose(pose);
        for (const size_t bone : Model().DrawOrder) {
            if (const std::string_view sprite = SpriteOf(bone); !sprite.empty()) draw(sprite, place * pose[bone]);
        }
    }

private:
    size_t SlotIndex(std::string_view slot) const;
    std::string_view SpriteOf(size_t index) const;

    std::vector<std::string> _slots;
    bool _facesRight = false;
};
