#pragma once

#include <vector>

#include "foundation/objects/ObjectPool.h"

class Image;
struct Sprite;

/// The bubble of small talk at either end of a group that was touted together.
class ChatterObj final : public PoolingObj {
public:
    /// Rides along beside `speaker` for a while. `cnt` is the size of the group.
    void SetInfo(Node& speaker, int cnt, bool isRight);

private:
    void Bind(Binder& bind) override;
    void OnDisable() override;

    Image* sr_chatter{};
    /// For a pair, then for more.
    std::vector<const Sprite*> spr_chatters;
};
