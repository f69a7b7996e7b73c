/*
 * A piece of litter from its placing to its removal. Init turns the collider on and OnSense turns
 * it off, which is also how IsTaken knows. OnSense draws the reward at once, but only after a
 * short rise is the reward revealed, the area's count lowered and the piece hidden.
 */
#include "town/trash/TrashObj.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "town/trash/TrashController.h"

REGISTER_COMPONENT(TrashObj);

namespace {

constexpr float MAX_TILT = 20;
constexpr float REWARD_SCATTER = 0.5f;
constexpr Vec2 RISE{0, 0.7f};
constexpr float RISE_SECONDS = 0.3f;

}  // namespace

void TrashObj::Bind(Binder& bind) {
    bind.ByClass(_col);
    bind.ByClass(_sr);
}

void TrashObj::Init(int areaIdx, const Sprite* sprite) {
    _areaIdx = areaIdx;
    _sr->SetSprite(sprite);
    _sr->GetNode().Rotation = Random::Range(-MAX_TILT, MAX_TILT);
    // A piece reused from the pool still has its collider off from the last pick-up.
    _col->IsEnabled = true;
}

bool TrashObj::IsTaken() const {
    return !_col->IsOn();
}

TrashRewardObj* TrashObj::OnSense(bool bClick) {
    if (IsTaken()) return nullptr;
    // Done before anything else, so that a second call during the rise gets null and not another
    // reward.
    _col->IsEnabled = false;

    const Vec2 pos = GetNode().WorldPosition();
    SoundMgr::Instance().PlaySFX(eSFX::PickUpTrash);
    ParticleMgr::Instance().ShowParticle(eParticle::Dust, pos);
    const Vec2 scatter{Random::Range(-REWARD_SCATTER, REWARD_SCATTER), 0};
    TrashRewardObj* reward = TrashController::Instance().AddTrashReward(pos, pos + scatter);

    // The piece may still be in the air from its throw, and that jump would pull against the rise.
    Tween::Kill(GetNode());
    Tween::Move(GetNode(), pos + RISE, RISE_SECONDS).OnComplete([this, reward, bClick] {
        if (reward) reward->Reveal();
        Vanish(bClick);
    });
    return reward;
}

void TrashObj::Vanish(bool bClick) {
    // Until the rise ends, the piece still counts towards the chances in TrashArea.
    DataMgr::Instance().InGame->RemoveTrashCnt(_areaIdx);
    SetActive(false);
    if (bClick) TrashController::Instance().OnTakenByTap.Raise(GetNode());
}
