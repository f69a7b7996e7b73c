#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/objects/ObjectPool.h"
#include "foundation/objects/Singleton.h"
#include "town/trash/TrashObj.h"
#include "town/trash/TrashRewardObj.h"

class TrashArea;
struct Sprite;

/// Keeps the litter that customers drop, and the rewards found under it.
class TrashController final : public Singleton<TrashController> {
public:
    /// Lays out the litter of the saved town.
    void OnLoadCompleteEvent();

    void AddTrash(int areaIdx, Vec2 startPos, Vec2 pos);
    /// Null when the draw gives nothing.
    TrashRewardObj* AddTrashReward(Vec2 startPos, Vec2 endPos);

    std::vector<TrashObj*> ActiveOnTrashes() const { return _trashPool.Active(); }
    std::vector<TrashRewardObj*> ActiveOnRewards() const { return _trashRewardPool.Active(); }

    /// The player's tap took this piece or reward away. The cleaner listens, in case it was heading there.
    Event<Node&> OnTakenByTap;

private:
    void Bind(Binder& bind) override;
    Node& Place(int areaIdx, Vec2 pos);

    std::vector<TrashArea*> _areas;
    std::vector<const Sprite*> spr_trashes;
    ObjectPool<TrashObj> _trashPool;
    ObjectPool<TrashRewardObj> _trashRewardPool;
};
