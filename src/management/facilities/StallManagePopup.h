#pragma once

#include "management/floors/Pager.h"
#include "presentation/popups/Popup.h"

class Image;
class LevelSheet;
class StallData;
class Text;

/// One stall's level and leaf fee, with buttons to its built neighbours.
class StallManagePopup final : public Popup {
public:
    void Init(StallData& stall);
    void UpdateVariableUI();

    StallData* Data{};
    Image* img_stallIcon{};

private:
    void Bind(Binder& bind) override;
    void OnClickNext();
    void OnClickPrev();

    LevelSheet* _sheet{};
    Text* txt_currentStallName{};
    Pager _pager;
};
