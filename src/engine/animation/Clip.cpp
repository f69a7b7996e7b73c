/*
 * Adds a clip's movement at one moment to a set of bone motions. Each track is sampled along a
 * smooth curve, and its difference from rest is scaled by the weight.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace {

/// A Catmull-Rom curve through the keys, which in a loop runs on from the last to the first.
float Sample(const std::vector<float>& keys, float progress, bool loops) {
    const int count = static_cast<int>(keys.size());
    // Four keys at progress 0.5 give position 2 in a loop, which has a span back to the first key,
    // and 1.5 otherwise.
    const float position = progress * static_cast<float>(loops ? count : count - 1);
    const int first = static_cast<int>(position);
    const auto key = [&](int i) {
        return keys[static_cast<size_t>(loops ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };
    const float a = key(first - 1);
    const float b = key(first);
    const float c = key(first + 1);
    const float d = key(first + 2);
    const float t = position - static_cast<float>(first);
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

void Clip::Apply(float time, float weight, std::span<BoneMotion> bones) const {
    const float progress = std::min(time / Seconds, 1.f);
    for (const Track& track : Tracks) {
        // Width and height rest at 1, so a key of 1.2 at weight 0.5 adds 0.1.
        const float rest = BoneMotion{}.Values[track.Channel];
        bones[track.Bone].Values[track.Channel] += (Sample(track.Keys, progress, Loops) - rest) * weight;
    }
}
