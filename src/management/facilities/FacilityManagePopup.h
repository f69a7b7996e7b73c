#pragma once

#include "presentation/popups/Popup.h"

class FacilityData;
class Image;
class Text;

/// Says what a facility does, and lets the player choose its look.
class FacilityManagePopup final : public Popup {
public:
    void Init(FacilityData& data);

private:
    void Bind(Binder& bind) override;
    void UpdateVariableUI();
    void OnClickNext();
    void OnClickPrev();
    void OnClickSelect();

    Image* img_icon{};
    Image* img_curSkin{};
    Text* txt_name{};
    Text* txt_description{};
    Node* rt_skin{};
    Node* btn_prev{};
    Node* btn_next{};
    Node* btn_select{};
    Node* _btnSelected{};
    FacilityData* _data{};
    /// The skin being looked at, which need not be the one in use.
    int _usingSkinNum = 0;
};
