/*
 * Declares the costume page, which Init opens on a costume it may change and a staff member it
 * only reads.
 */
#pragma once

#include "presentation/popups/Popup.h"

class Button;
class CostumeData;
class Image;
class PieceBar;
class StaffData;
class Text;

/// One costume's page, where it is made, improved, worn and taken off.
class CostumeInfoPopup final : public Popup {
public:
    void Init(CostumeData& data, const StaffData& staffData, Action disableEvent);

private:
    void Bind(Binder& bind) override;
    void OnHidden() override;
    void UpdateVariableUI();
    bool IsWornByThisStaff() const;
    void OnClickLevelUp();
    void OnClickEquip();

    PieceBar* _pieces{};
    Text* txt_name{};
    Text* txt_level{};
    Text* txt_effect{};
    Button* btn_equip{};
    Text* txt_equip{};
    Button* btn_levelUp{};
    Text* txt_levelUp{};
    Node* _equippedObj{};
    Image* img_equippedStaffIcon{};
    // Neither record is owned. Both pointers are null until Init, so the redraw and the click
    // handlers depend on it having run.
    CostumeData* _data{};
    const StaffData* _staffData{};
    Action _disableEvent;
};
