#pragma once

#include "foundation/objects/Singleton.h"

class IntroCameraObj;

/// The intro's scene in the town: the stranger and Pelkin walk in and talk, and the tutorial begins.
class IntroCameraDirector final : public Singleton<IntroCameraDirector> {
public:
    void Show();

private:
    void Bind(Binder& bind) override;
    Routine Direct();

    IntroCameraObj* _mysteryMan{};
    IntroCameraObj* _pelkin{};
};
