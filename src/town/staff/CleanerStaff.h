#pragma once

#include "town/staff/Worker.h"

/// Sweeps up the litter, and pockets for the town whatever was under it.
class CleanerStaff final : public Worker {
public:
    void PlayWorkProcess();

private:
    enum class eCleaningStaffState { Idle, Walk, Cleaning };

    void Bind(Binder& bind) override;
    /// The player has tapped this away; if the cleaner was after it, he gives up.
    void CompareObj(const Node& activeOffObj);
    Routine Work(bool restFirst);
    Routine Clean();
    Routine Rest();
    Routine Sweep(Node* target);
    void SetState(eCleaningStaffState state);

    Node* _particlesDust{};
    Node* trs_target{};
    TaskHandle cor_work;
};
