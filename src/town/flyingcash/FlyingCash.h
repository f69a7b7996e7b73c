#pragma once

#include "foundation/objects/Singleton.h"

class FlyingCashTouchObj;

/// Sends a bag of cash over the town now and then.
class FlyingCash final : public Singleton<FlyingCash> {
public:
    void Init();
    /// Takes the bag away, if it is out, and has it come back soon.
    void ForceShutdown();
    /// For developers: it comes at once.
    void TestShowFlyingObj();

private:
    void Bind(Binder& bind) override;
    void OnBagLeft();
    double TimeToNextFlight() const;
    Routine Cycle(double delay);

    FlyingCashTouchObj* _touchObj{};
    TaskHandle cor_cycle;
};
