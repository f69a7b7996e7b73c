#pragma once

#include <array>

#include "presentation/effects/SpriteAnimation.h"

/// A frame animation with a second set of frames, `skin-frames`.
class FacilitySpriteAnimation final : public SpriteAnimation {
public:
    /// 0 or 1; any other keeps the set in use.
    void ChangeSet(int idx);

private:
    void Bind(Binder& bind) override;

    std::array<Frames, 2> _sets;
};
