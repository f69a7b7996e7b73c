/*
 * Plays a guest who raids one store after another and is driven off by taps. After LookAround
 * picks the first store, OnArrive enters it, GetIsNextFSSameSite chooses the next and OnLeaveSite
 * goes there, or home if there is none. _distrubedFS is the present target and _distrubedNextFS
 * the one after it. Taps wear down _hp along the way, and the last one breaks off whatever he is
 * doing.
 */
#include "town/guests/Guest_Disrupter.h"

#include "engine/animation/Figure.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "model/customers/GuestData.h"
#include "presentation/messages/TipMessage.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "town/sites/FloorStore.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"

REGISTER_COMPONENT(Guest_Disrupter);

namespace {

constexpr int MAX_HP = 8;
// The first store counts, so at most three more follow it.
constexpr size_t MAX_RAIDS = 4;
constexpr int GLANCE_CNT = 3;
constexpr float GLANCE_SECONDS = 0.7f;
constexpr float FADE_SECONDS = 1;

}  // namespace

void Guest_Disrupter::Bind(Binder& bind) {
    Guest::Bind(bind);
    BIND(_gases, _gasAttack);
    _anim->OnClipEvent.Add(this, &Guest_Disrupter::OffHit);
}

void Guest_Disrupter::SetCreatedInfo(GuestData& data, Vec2 startPos, Vec2 entranceTop) {
    // Must come first: it switches the collider off, and he is to be tappable from his first step.
    Guest::SetCreatedInfo(data, startPos, entranceTop);
    _hp = MAX_HP;
    _col->IsEnabled = true;
    _agent->IsStopped = false;
    _gases->SetActive(true);
    // What the last visit left behind must go: with an old target, OnArrive would skip the look
    // around and enter that store.
    _distrubedFS = _distrubedNextFS = nullptr;
    _visitedFS.clear();
    TipMessage::Instance().ShowDisrupter();
}

void Guest_Disrupter::OnArrive() {
    // Without a target, the walk just ended at the entrance; with one, it ended at the store's
    // site.
    if (!_distrubedFS) return Restart(cor_lookAround, LookAround());
    StepInside(*_distrubedFS);
    _distrubedFS->MoveGuestToFloorStore(*this);
}

Routine Guest_Disrupter::LookAround() {
    StopAt(ePlaceList::TownEntrance);
    // Three glances each way take 3 * 2 * 0.7 = 4.2 seconds.
    for (int i = 0; i < GLANCE_CNT; ++i) {
        SetRight();
        co_await Seconds(GLANCE_SECONDS);
        SetLeft();
        co_await Seconds(GLANCE_SECONDS);
    }
    const auto& sites = SiteParent::Instance().GetBuiltSites();
    FloorStore* store = sites.empty() ? nullptr : Random::Pick(sites)->GetCanVisitAtFloorStoreOfGuest({});
    if (store) {
        _visitedFS.push_back(store);
        HeadFor(*store);
    } else {
        // Nothing to raid, so he goes home and the meeting does not count.
        Guest::OnLeaveSite(false);
    }
}

void Guest_Disrupter::HeadFor(FloorStore& store) {
    _distrubedFS = &store;
    SetCourse(ePlaceList::Town, {store.ParentSite->trs_entrance->WorldPosition()});
}

void Guest_Disrupter::OnArriveToFloorStore() {
    _gasAttack->SetWorldPosition(_distrubedFS->GetNode().WorldPosition());
    _gasAttack->SetActive(true);
}

void Guest_Disrupter::OnLeaveFloorStore() {
    _gasAttack->SetActive(false);
}

bool Guest_Disrupter::GetIsNextFSSameSite() {
    std::vector<FloorStore*> stores;
    for (const Site* site : SiteParent::Instance().GetBuiltSites()) {
        std::ranges::copy(site->GetVisitAbleFS(), std::back_inserter(stores));
    }
    // Visited stores are struck out, the present one among them, so no store is raided twice in a
    // visit.
    for (FloorStore* visited : _visitedFS) std::erase(stores, visited);

    // Not a mere question: the pick is stored and listed as visited. It must run before
    // OnLeaveSite, which moves on to this store.
    _distrubedNextFS = stores.empty() || _visitedFS.size() >= MAX_RAIDS ? nullptr : Random::Pick(stores);
    if (!_distrubedNextFS) return false;
    _visitedFS.push_back(_distrubedNextFS);
    return _distrubedNextFS->ParentSite == _distrubedFS->ParentSite;
}

void Guest_Disrupter::OnLeaveSite(bool isTouched) {
    FloorStore* last = std::exchange(_distrubedFS, _distrubedNextFS);
    // Within one site he goes straight from store to store; to another site he must step outside
    // and walk.
    if (_distrubedFS && _distrubedFS->ParentSite == last->ParentSite) return _distrubedFS->MoveFSToFS(*this, *last);
    StepOutside();
    _distrubedFS ? HeadFor(*_distrubedFS) : Guest::OnLeaveSite(isTouched);
}

void Guest_Disrupter::OnSense(Vec2 touchPos) {
    // While he fades out, further taps do nothing.
    if (_hp == 0) return;
    _anim->SetTrigger("Hit");
    // Indoors a climb may cut the clip short, and then nothing would set him walking again.
    _agent->IsStopped = !IsIndoors();
    SoundMgr::Instance().PlaySFX(eSFX::DisrupterHit);
    ParticleMgr::Instance().ShowParticle(eParticle::FlyingCash_Disrupter_Hit, touchPos);
    if (--_hp > 0) return;

    _col->IsEnabled = false;
    StopAt(LocatedPlaceType());
    // A look around still running would pick a store and send him off during the fade.
    cor_lookAround.Stop();
    Disappear();
    if (_distrubedFS) _distrubedFS->GetOutGuest();
    Data->MiniGameResult(true);
}

void Guest_Disrupter::OffHit() {
    // Ends the halt that a hit outdoors began.
    _agent->IsStopped = false;
}

void Guest_Disrupter::Disappear() {
    _gasAttack->SetActive(false);
    _gases->SetActive(false);
    Tween::Fade(GetNode(), 0, FADE_SECONDS).OnComplete([this] {
        // Asked before OnSpawned counts the meeting, while he is still a stranger.
        if (IsStranger()) IntroduceWhenQuiet();
        Data->OnSpawned();
        StepOutside();
        Depart();
    });
}
