#pragma once

#include "presentation/popups/Popup.h"

class Slider;
class Text;

class RankPlate;

/// The town's rank, and the tally of what has earned it.
class TownRankPopup final : public Popup {
private:
    void Bind(Binder& bind) override;
    void OnShown() override;

    RankPlate* _plate{};
    Slider* img_expFill{};
    Text* txt_exp{};
    Text* txt_siteCnt{};
    Text* txt_facilityCnt{};
    Text* txt_expansionCnt{};
    Text* txt_totalHonor{};
};
