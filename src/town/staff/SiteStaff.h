#pragma once

#include <vector>

#include "town/staff/Worker.h"

class Site;
class StaffData;

/// Also the figure's state.
enum class eStaffState { Rest, Move, Burning };

/// A member of a site's staff, who lounges about it until it is time to work.
class SiteStaff : public Worker {
public:
    void Init(StaffData& data, Site& site);
    void PlayWorkProcess();
    eStaffState State() const { return _state; }
    /// Where it may rest, from its site.
    const std::vector<Vec2>& RestSpots() const { return _restPoses; }

    StaffData* Data{};
    Site* MatchedSite{};

protected:
    void Bind(Binder& bind) override;
    /// One spell of work, from setting out to finishing.
    virtual Routine Burn() = 0;
    /// Walks to about there, and takes up this state.
    Routine MoveTo(Vec2 goal, eStaffState goalState);

private:
    void Dress();
    void SetState(eStaffState state);
    void GoToRest();
    void StartResting();
    void DecreaseBurningDelay();
    Routine WorkThenRest();

    /// From the site.
    std::vector<Vec2> _restPoses;
    /// None before the first walk.
    int _lastRestPos = -1;
    eStaffState _state = eStaffState::Move;
    float _remainingNextBurningDelay = 0;
    int _moveToPosStateRestDelay = 0;
    bool _bResting = false;
    TaskHandle cor_moveCycle;
};
