#pragma once

#include <map>
#include <optional>

#include "engine/animation/Clip.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

/// A joint of a figure, and the picture that hangs on it.
struct Bone {
    std::string Name;
    std::optional<size_t> Parent;
    Vec2 Position{0};
    float Turn = 0;
    float Scale = 1;
    /// Follows its parent's place but not its turn, as a carried cup does.
    bool Upright = false;
    /// The end of the sprite's name in a figure's own art.
    std::string Part;
    std::string Sprite;
    /// Is not drawn while this other bone shows something.
    std::string YieldsTo;
};

/// What all figures of one name share: their bones at rest, and which clip each state and trigger plays.
struct FigureModel {
    static constexpr size_t MAX_BONES = 20;

    std::optional<size_t> FindBone(std::string_view name) const {
        const auto bone = std::ranges::find(Bones, name, &Bone::Name);
        return bone == Bones.end() ? std::nullopt : std::optional(static_cast<size_t>(bone - Bones.begin()));
    }

    /// Parents come before their children.
    std::vector<Bone> Bones;
    /// Indexes of bones, back to front.
    std::vector<size_t> DrawOrder;
    StringMap<const Clip*> Clips;
    std::map<int, const Clip*> States;
    StringMap<const Clip*> Triggers;
};
