#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"

class StaffEmployObj;
enum class eStaffType;

/// The hiring scene: a dark figure walks into the plaza, looks about, and turns out to be the new member of staff.
class StaffEmployDirect final : public Singleton<StaffEmployDirect> {
public:
    /// At its end the top popup is closed, the member is announced, and starts work.
    void ShowDirect(eStaffType type);

    /// Where the figure comes to stand.
    Node* trs_endPos{};

private:
    void Bind(Binder& bind) override;
    Routine Play(eStaffType type);
    void Announce(eStaffType type);

    /// Each has one child, the way point on the way in.
    std::vector<Node*> trs_startPoses;
    StaffEmployObj* _playingObj{};
    TaskHandle cor_checkEvent;
};
