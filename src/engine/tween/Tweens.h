#pragma once

#include <memory>
#include <vector>

#include "engine/core/Services.h"

class Tracked;
struct Timeline;

/// Runs every tween, in the order in which they were made.
class Tweens final : public Service<Tweens> {
public:
    /// Once a frame.
    void Update();

    void Add(std::shared_ptr<Timeline> timeline) { _running.push_back(std::move(timeline)); }
    void Kill(const Tracked& target);
    bool IsTweening(const Tracked& target) const;

private:
    std::vector<std::shared_ptr<Timeline>> _running;
};
