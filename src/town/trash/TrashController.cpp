/*
 * Keeps the pieces of litter and their rewards in two pools and sets them moving. What is saved is
 * only a count for each area: OnLoadCompleteEvent lays out that many pieces, and AddTrash raises
 * the count as it throws a new one. TrashArea calls AddTrash, and TrashObj calls AddTrashReward
 * when it is picked up. The same index is used for _areas and for the saved counts.
 */
#include "town/trash/TrashController.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "town/trash/TrashArea.h"

REGISTER_COMPONENT(TrashController);

namespace {

constexpr float JUMP_HEIGHT = 0.8f;
constexpr float MAX_THROW = 3;
constexpr float THROW_SPEED = 3;
constexpr float MIN_THROW_SECONDS = 0.4f;
constexpr float REWARD_JUMP_SECONDS = 0.5f;

// A roll of 0 to 100 finds nothing, then cash, then honor.
constexpr float CASH_FROM = 15;
// That makes 15 in 100 for nothing, 80 for cash and 5 for honor.
constexpr float HONOR_FROM = 95;
constexpr int CASH_FEES = 5;
constexpr int HONOR_POINTS = 1;

}  // namespace

void TrashController::Bind(Binder& bind) {
    Prefab* trashPrefab{};
    Prefab* rewardPrefab{};
    BIND(_areas, trashPrefab, rewardPrefab);
    bind.Attribute("looks", spr_trashes);
    _trashPool.Init(*trashPrefab, GetNode());
    _trashRewardPool.Init(*rewardPrefab, GetNode());
}

void TrashController::OnLoadCompleteEvent() {
    const auto& counts = DataMgr::Instance().InGame->TrashCnts;
    for (int idx = 0; idx < std::ssize(_areas); ++idx) {
        // Loaded pieces get new spots and sprites. They go through Place, since AddTrash would
        // count them a second time.
        for (int i = 0; i < counts[idx]; ++i) Place(idx, _areas[idx]->GetRanPos());
    }
}

Node& TrashController::Place(int areaIdx, Vec2 pos) {
    TrashObj& trash = _trashPool.Get();
    trash.Init(areaIdx, Random::Pick(spr_trashes));
    trash.GetNode().SetWorldPosition(pos);
    return trash.GetNode();
}

void TrashController::AddTrash(int areaIdx, Vec2 startPos, Vec2 pos) {
    InGameData& town = *DataMgr::Instance().InGame;
    // In the tutorial a customer may still play the drop, but no piece is left or counted.
    if (!town.IsTutorialClear()) return;
    town.AddTrashCnt(areaIdx);

    pos.x = std::clamp(pos.x, startPos.x - MAX_THROW, startPos.x + MAX_THROW);
    // From x = 10 to 16 the throw is cut to 13 and takes 3 / 3 = 1 second. From 10 to 10.6 it
    // would take 0.2, and is stretched to 0.4.
    const float seconds = std::max(std::abs(pos.x - startPos.x) / THROW_SPEED, MIN_THROW_SECONDS);
    Tween::Jump(Place(areaIdx, startPos), pos, JUMP_HEIGHT, 1, seconds);
}

TrashRewardObj* TrashController::AddTrashReward(Vec2 startPos, Vec2 endPos) {
    const float roll = Random::Range(0.f, 100.f);
    if (roll < CASH_FROM) return nullptr;

    TrashRewardObj& reward = _trashRewardPool.Get();
    roll < HONOR_FROM ? reward.Init(eAsset::Cash, CASH_FEES) : reward.Init(eAsset::PureHonor, HONOR_POINTS);
    reward.GetNode().SetWorldPosition(startPos);
    // The jump starts while the icon is still hidden; TrashObj reveals it after its own rise.
    Tween::Jump(reward.GetNode(), endPos, JUMP_HEIGHT, 1, REWARD_JUMP_SECONDS);
    return &reward;
}
