/*
 * Ties a facility in the scene to its saved record and shows the building or its placeholder
 * accordingly. Init must come before CheckOpened, which reads the record and then runs again at
 * each level change. A purchase is celebrated in two steps: ShowCreateEffect shrinks the parts to
 * nothing, and GrowIn restores them once the camera has arrived.
 */
#include "town/facilities/Facility.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "model/facilities/FacilitiesData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "town/root/Celebration.h"
#include "town/selectors/FacilitySelector.h"

REGISTER_COMPONENT(Facility);

namespace {

constexpr float DUST_SIZE = 1.5f;
constexpr float GROW_SECONDS = 0.4f;

}  // namespace

void Facility::Bind(Binder& bind) {
    if (!bind.Attribute("type", Type)) bind.Fail("a facility needs a type");
    BIND(_content, trs_selectorPos);
    _placeholder = GetNode().Find("_placeholder");
    GetNode().Name = EnumName(Type);
}

void Facility::Init() {
    Record = DataMgr::Instance().InGame->Facility->GetFacility(Type);
    Record->OnLevelChanged.Add(this, &Facility::CheckOpened);
}

void Facility::CheckOpened() {
    const bool built = Record->IsBuilt();
    _content->SetActive(built);
    if (_placeholder) _placeholder->SetActive(!built);
    // The flag is set only when built, so OnOpened runs once, whether at loading or after a later
    // purchase.
    if (built && !std::exchange(_bCheckOpened, true)) OnOpened();
}

void Facility::OnSense() {
    if (_selector) _selector->OnClickSelector();
    Invoke(_tutorialAction);
}

void Facility::ShowCreateEffect() {
    for (const auto& part : _content->Children()) {
        const bool isSeen = part->Look() || part->IsGroup || part->Get<Canvas>();
        // Keeps the full scale while setting the part to zero. Nodes with nothing to draw are left
        // alone.
        if (isSeen) trs_srs.emplace_back(part.get(), std::exchange(part->Scale, Vec2{0}));
    }
    Invoke(_tutorialAction);
    SoundMgr::Instance().PlaySFX(eSFX::CreateObj);
    Celebration::FocusOn(trs_selectorPos->WorldPosition(), [this] { GrowIn(); });
}

void Facility::GrowIn() {
    // Taking the list leaves it empty for another effect.
    for (const auto& [part, scale] : std::exchange(trs_srs, {})) {
        if (part->Get<Image>()) {
            ParticleMgr::Instance().ShowParticle(eParticle::CreateObj, part->WorldPosition(), DUST_SIZE);
        }
        Tween::Scale(*part, scale, GROW_SECONDS).Ease(eEase::OutBack);
    }
    // Waits as long as the growth takes, so that the follow-up meets a finished building.
    After(GROW_SECONDS, [this] { FinishShowCreateEffectEvent(); });
    Celebration::SendHonorFrom(trs_selectorPos->WorldPosition());
}
