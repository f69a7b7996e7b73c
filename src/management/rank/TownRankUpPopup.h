#pragma once

#include "presentation/popups/Popup.h"

class Text;

class RankPlate;

/// Celebrates a new rank: the old badge shrinks away, and the new one takes its place.
class TownRankUpPopup final : public Popup {
private:
    void Bind(Binder& bind) override;
    void OnShown() override;
    Routine SwapBadge(int townLevel);

    RankPlate* _plate{};
    Text* txt_description{};
};
