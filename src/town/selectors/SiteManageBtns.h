/*
 * Holds the site and the last tapped floor that the button handlers use to open their popups.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class SiteData;

/// The store and staff buttons under a selected site.
class SiteManageBtns final : public Component {
public:
    // Keeps a pointer, so the site has to outlive this component.
    void Init(SiteData& site) { _siteData = &site; }
    void SetBtnState(int floorIdx);

    Button* btn_site{};
    Button* btn_staff{};

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowStaff();
    void CheckNotice();
    bool HasStaffNews() const;
    void OnClickChangeStore();
    void OnClickStaffManage();

    Node* _siteNotice{};
    Node* _staffBtnNotice{};
    Node* _staffLock{};
    Node* _staffNone{};
    Image* img_staffA{};
    Image* img_staffB{};
    SiteData* _siteData{};
    // Set by SetBtnState; the store popup is opened for this floor.
    int _selectedFloorIdx = 0;
};
