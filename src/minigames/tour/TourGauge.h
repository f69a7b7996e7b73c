#pragma once

#include <array>

#include "engine/scene/Component.h"

class Text;

/// A needle that bounces over three zones, worth one, two and three steps in a random order.
class TourGauge final : public Component {
public:
    /// At rest at its start, with new zones.
    void Reset();
    /// New borders, a new order and a new speed.
    void SetGage();
    void Start();
    /// Halts it, and returns the steps of the zone that it is in.
    int Stop();
    bool IsRunning() const { return _bRunning; }

private:
    void Bind(Binder& bind) override;
    void Update() override;

    std::array<Node*, 3> _zones{};
    std::array<Text*, 3> txt_areaes{};
    Node* _needle{};
    Node* img_gage{};
    Node* _clickSpeech{};

    std::array<int, 3> _values{1, 2, 3};
    float _area1 = 0;
    float _area2 = 0;
    float _value = 0;
    float _gageSpeed = 1;
    float _direction = 1;
    bool _bRunning = false;
};
