#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

/// What a clip does to one bone, on top of its place at rest.
struct BoneMotion {
    enum Channel { X, Y, Turn, Width, Height, ChannelCount };

    std::array<float, ChannelCount> Values{0, 0, 0, 1, 1};
};

/// A movement of a skeleton: evenly spaced keys, joined by a smooth curve.
struct Clip {
    struct Track {
        size_t Bone;
        BoneMotion::Channel Channel;
        std::vector<float> Keys;
    };

    /// Another picture for a bone while the clip plays, such as closed eyes.
    struct Swap {
        size_t Bone;
        std::string Sprite;
    };

    /// Adds this share of the movement at that time; shares that sum to 1 blend several clips.
    void Apply(float time, float weight, std::span<BoneMotion> bones) const;

    float Seconds = 1;
    bool Loops = true;
    /// Follows the figure's speed, as a walk does.
    bool Paced = false;
    /// Raised when a clip that does not loop ends.
    std::string EndEvent;
    std::vector<Track> Tracks;
    std::vector<Swap> Swaps;
};
