#pragma once

#include "engine/scene/Component.h"

class Button;
class Facility;
enum class eFacility;

/// The buttons that a tap on a built facility shows, and the screens that they open.
class FacilitySelector : public Component {
public:
    void Init(Facility& facility);
    virtual void OnClickSelector();
    virtual void OnDeselect();

    eFacility Type{};
    Button* btn_show{};

protected:
    void Bind(Binder& bind) override;
    bool IsSelected() const;

private:
    bool IsBusy() const;
    void OnClickShow();
    void OnClickShowInfo();

    Node* _btns{};
    Facility* _facility{};
};
