#pragma once

#include "foundation/objects/Singleton.h"

class UIGetCashTextPool;
class UITextPool;

/// The root of the widgets that stand in the town.
class UIWorld final : public Singleton<UIWorld> {
public:
    void Init();

    UIGetCashTextPool* _getCashTextPool{};
    UITextPool* _uiTextPool{};

private:
    void Bind(Binder& bind) override;
};
