/*
 * Shows the particle, plays the sound and lifts the node, then switches the component off when the
 * rise completes.
 */
#include "town/spare/SiteCreateEffect.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(SiteCreateEffect);

namespace {

constexpr float RISE_SECONDS = 1.6f;

}  // namespace

void SiteCreateEffect::Bind(Binder& bind) {
    BIND(_particle);
}

void SiteCreateEffect::OnEffect() {
    _particle->SetActive(true);
    SoundMgr::Instance().PlaySFX(eSFX::CreateSite);
    Node& node = GetNode();
    // The rise is relative to where the node is now: from y 2 with a scale of 3 it ends at 5.
    Tween::MoveLocalY(node, node.Position.y + node.Scale.y, RISE_SECONDS).OnComplete([this] { SetActive(false); });
}
