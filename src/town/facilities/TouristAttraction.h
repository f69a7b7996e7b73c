#pragma once

#include <vector>

#include "town/facilities/Facility.h"

/// The tour stop, with the car that is away while a tour runs.
class TouristAttraction final : public Facility {
public:
    void HideCar();
    /// The car drives home.
    void OnShowingEffect();

private:
    void Bind(Binder& bind) override;
    void OnOpened() override;

    Node* _car{};
    Node* sr_car{};
    Node* trs_comeBack{};
    std::vector<Node*> _wheel;
    Vec2 _parkingPos{0};
};
