/*
 * Declares the staff page, which holds the record its tabs work on. SetInfo must come before
 * anything else that touches the member, because Staff() follows a pointer that is null until
 * then.
 */
#pragma once

#include <array>

#include "model/customers/Stories.h"
#include "presentation/popups/Popup.h"

class Button;
class HeartRow;
class Image;
class ParticleSystem;
class PositionTrackerForStaff;
class SiteStaffManagePopupCostumePanel;
class SiteStaffManagePopupFoodPanel;
class SiteStaffManagePopupInfoPanel;
class StaffData;
class StoryButton;
class TabBtn;
class Text;

// A declaration without the values is enough for a parameter and spares an include.
enum class eStaffFood;

/// A staff member's page: hiring, hearts and stories, beside the tabs for their work, food and costumes.
class SiteStaffManagePopup final : public Popup {
public:
    Button* btn_employ{};

    void SetInfo(int siteIdx, int staffIdx);
    StaffData& Staff() const { return *_staffData; }
    // Redraws only the hearts and the experience caption. The name, lock, stories and tabs have
    // their own checks.
    void UpdateVariableUI();
    /// The food flies from this screen position to the member. `onEaten` runs when it gets there.
    void PlayEatFoodParticle(Vec2 position, eStaffFood type, Action onEaten);

private:
    // OnClickTab compares the index it receives with these values, so their order must agree with
    // the tab buttons.
    enum eTab { INFO, FOOD, COSTUME };

    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnHidden() override;

    StaffData& Colleague() const;
    void CheckLock();
    void CheckStoryBtn();
    void CheckNotices();
    void ShowTab(int idx);
    void StopEating();

    void OnClickTab(int idx);
    void OnClickStory(int idx);
    void OnClickEmploy();
    void OnClickNextStaff();
    void OnClickPrevStaff();

    Text* txt_staffName{};
    PositionTrackerForStaff* _rawImage{};
    Node* _lock{};
    Text* txt_openCondition{};
    Node* btn_nextStaff{};
    Node* btn_prevStaff{};
    Node* _btnNextStaffNotice{};
    Node* _btnPrevStaffNotice{};
    // One mark for each member, in the order of the site's staff.
    std::array<Image*, 2> img_fsSelectMarks{};
    HeartRow* _hearts{};
    Node* rt_levelUpNeedExp{};
    Text* txt_levelUpNeedExp{};
    std::array<StoryButton*, STORY_CNT> _storyItems{};

    Node* rt_tabBtns{};
    TabBtn* tabBtn_info{};
    TabBtn* tabBtn_food{};
    TabBtn* tabBtn_costume{};
    Node* _costumeTabBtnNotice{};
    SiteStaffManagePopupInfoPanel* _infoPanel{};
    SiteStaffManagePopupFoodPanel* _foodPanel{};
    SiteStaffManagePopupCostumePanel* _costumePanel{};

    Image* img_ateFood{};
    ParticleSystem* _eatFoodParticle{};

    StaffData* _staffData{};
    // Remembered so that a tap on the open tab does nothing.
    int _tab = INFO;
    // The pending fill of the hearts, kept so that a switch of member or a hiring can stop it.
    TaskHandle _fillHearts;
};
