#pragma once

#include "foundation/objects/Singleton.h"

class Text;

/// The time and the moles that are left.
class UIWhackAMole final : public Singleton<UIWhackAMole> {
public:
    void SetTime(int seconds);
    void SetMoleCntTxt(int count);

private:
    void Bind(Binder& bind) override;

    Text* txt_remainingTime{};
    Text* txt_remainingSeeds{};
};
