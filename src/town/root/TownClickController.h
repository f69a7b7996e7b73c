#pragma once

#include "foundation/objects/Singleton.h"

class Collider;
struct Touch;

/// Turns a tap on the town into one call on what was tapped.
class TownClickController final : public Singleton<TownClickController> {
public:
    void SetBlock(bool on) { _bBlock = on; }

private:
    void OnStart() override;
    void Update() override;
    void OnRelease(const Touch& touch);

    Handle<Collider> _hitDown;
    bool _bPointerOnUI = false;
    bool _bBlock = false;
};
