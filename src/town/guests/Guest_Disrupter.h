#pragma once

#include <vector>

#include "town/guests/Guest.h"

/// The skunk, who stinks the customers out of one store after another until eight taps send him packing.
class Guest_Disrupter final : public Guest {
public:
    void SetCreatedInfo(GuestData& data, Vec2 startPos, Vec2 entranceTop) override;
    void OnSense(Vec2 touchPos) override;
    void OnLeaveSite(bool isTouched) override;
    void OnArriveToFloorStore() override;
    void OnLeaveFloorStore() override;
    bool GetIsNextFSSameSite() override;

private:
    void Bind(Binder& bind) override;
    void OnArrive() override;
    Routine LookAround();
    void HeadFor(FloorStore& store);
    void OffHit();
    void Disappear();

    Node* _gases{};
    Node* _gasAttack{};
    FloorStore* _distrubedFS{};
    FloorStore* _distrubedNextFS{};
    std::vector<FloorStore*> _visitedFS;
    int _hp = 0;
    TaskHandle cor_lookAround;
};
