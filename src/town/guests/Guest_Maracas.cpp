/*
 * Lets a dancer stroll between set points until a tap sends her to a random site to dance.
 * OnArrive decides what follows each walk: with _site set she dances, in the town she pauses and
 * strolls on, and otherwise she has just come in. Pauses and dance share cor_act, so a tap can
 * stop a pause.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Binder.h"
#include "town/guests/Guest.h"
#include "town/sites/FloorStore.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"

namespace {

constexpr float STROLL_SPEED = 1;
constexpr float MIN_PAUSE = 3;
constexpr float MAX_PAUSE = 5;
constexpr float DANCE_SECONDS = 30;
constexpr float DANCE_HASTE = 1.3f;

/// A dancer who strolls about until tapped, then hurries one site's shoppers along. The town does not invite her.
class Guest_Maracas final : public Guest {
    void Bind(Binder& bind) override {
        Guest::Bind(bind);
        bind.Attribute("stroll-points", _strollPoints);
        // StrollOn picks from the second point on, so a single point would leave it nothing to
        // choose.
        if (_strollPoints.size() < 2) bind.Fail("a stroll needs two points or more");
    }

    void OnArrive() override {
        if (_site) return Restart(cor_act, Dance());
        if (LocatedPlaceType() == ePlaceList::Town) return Restart(cor_act, StrollOn());
        // She can be tapped for the whole stroll, on the move as well as in a pause.
        _col->IsEnabled = true;
        _agent->Speed = STROLL_SPEED;
        SetCourse(ePlaceList::Town, {_strollPoints.front()});
    }

    Routine StrollOn() {
        StopAt(ePlaceList::Town);
        co_await Seconds(Random::Range(MIN_PAUSE, MAX_PAUSE));
        SetCourse(ePlaceList::Town, {_strollPoints[Random::Range(1, static_cast<int>(_strollPoints.size()))]});
    }

    void OnSense(Vec2) override {
        _col->IsEnabled = false;
        // A pause left running would end by sending her to a stroll point instead of the site.
        cor_act.Stop();
        SetMoveSpeed();
        const auto& sites = SiteParent::Instance().GetBuiltSites();
        // With no site built she leaves without a dance, yet the meeting counts.
        if (sites.empty()) return OnLeaveSite(true);
        _site = Random::Pick(sites);
        SetCourse(ePlaceList::Town, {_site->trs_entrance->WorldPosition()});
    }

    Routine Dance() {
        StopAt(_site->SitePlace);
        ChangeState(eCustomerState::Dancing_Group1);
        SetHaste(DANCE_HASTE);
        co_await Seconds(DANCE_SECONDS);
        // Must come before _site is cleared, as SetHaste finds the stores through it; left out,
        // they would keep the 1.3.
        SetHaste(1);
        // Otherwise her next visit would begin with a dance here.
        _site = nullptr;
        OnLeaveSite(true);
    }

    void SetHaste(float coef) const {
        for (FloorStore* store : _site->_floorStores) store->SetDecreaseTimeMaracasCoef(coef);
    }

    std::vector<Vec2> _strollPoints;
    Site* _site{};
    TaskHandle cor_act;
};

}  // namespace

REGISTER_COMPONENT(Guest_Maracas);
