#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Node.h"
#include "foundation/objects/Singleton.h"
#include "presentation/popups/PopupTabs.h"

class BigValue;
class CostumeData;
class CustomerData;
class FacilityData;
class GuestData;
class Popup;
class Prefab;
class RemovePopupEvent;
class SiteData;
class StaffData;
class StallData;
class TimerClose;
struct RewardItemInfo;
enum class eCustomer;
enum class eFacility;
enum class eGuest;
enum class eStaffType;
enum class eStoreType;

/// The one way in for every popup: the gate that opens it now or makes it wait, and an entry for each kind.
///
/// A popup's layout is a file of `screens/popups/`, and its entry is defined beside its class:
///
///     void UIPopups::ShowStallManagePopup(StallData& data) {
///         Show<StallManagePopup>([&data](auto& popup) { popup.Init(data); });
///     }
class UIPopups final : public Singleton<UIPopups> {
public:
    /// What readies a popup just after it has opened. That may be much later, so it captures only what lasts.
    template <class T>
    using SetUp = std::function<void(T&)>;

    void Init();
    /// Nothing is in the way: no popup, conversation, mini-game or screen capture.
    bool IsShowablePopup() const;
    bool IsOneOffPopupEmpty() const { return !_curOneOffPopup; }
    /// Lets in the oldest waiting request, if the gate is open.
    void CheckWaitingPopup();
    /// While blocked, requests for ordinary popups are dropped.
    void SetShowPopupBlock(bool block) { _bShowPopupBlock = block; }
    /// Closes the popup after a while, unless it is closed first; the popup calls both.
    void ShowTimerClose(const Popup& owner);
    void CloseTimerClose(const Popup& owner);
    /// A new blind, behind the parent's other children.
    RemovePopupEvent& MakeBlind(Node& parent) const;

    /// The popup of this class, open or not.
    template <class T>
    static T& Get() {
        for (const auto& child : Instance().trs_popups->Children()) {
            if (T* popup = child->Get<T>()) return *popup;
        }
        ThrowMissing(typeid(T));
    }

    // Dialogs.
    static void ShowYesNoPopup(std::string description, Action yes, Action no = {});
    static void ShowAdsYesNoPopup(std::string description, Action yes, Action no = {});
    static void ShowConfirmPopup(std::string description, Action confirm = {});
    static void ShowDontHaveEnoughGemPopup(unsigned cost);
    static void ShowDontHaveEnoughCashPopup(const BigValue& cost);
    static void ShowDontHaveEnoughLeafPopup(const BigValue& cost);
    static void ShowGetRewardPopup(std::string title, std::vector<RewardItemInfo> items, bool isShowFanfare,
                                   Action disableEvent = {});
    static void ShowQuitPopup();
    static void ShowRatePopup();
    static void ShowFunctionPopup();
    static void ShowOptionPopup(int idx);
    static void ShowNoticePopup();
    static void ShowSavingPopup();

    // Buildings and facilities.
    static void ShowBuildingListPopup(eBuildingListContent type);
    /// On the facility tab, scrolled to this one and highlighting it.
    static void ShowBuildingListPopup(eFacility facility);
    static void ShowConstructionDecreasePopup(SiteData& siteData);
    static void ShowFloorStoreManagePopup(SiteData& site, int floorIdx);
    static void ShowStoreUpgradePopup();
    static void ShowNewStoreTypePopup(eStoreType storeType);
    static void ShowStallManagePopup(StallData& stall);
    static void ShowFacilityManagePopup(FacilityData& data);
    static void ShowGetSavedTipCashPopup();
    static void ShowBGMListPopup();
    static void ShowAutoToutPopup();
    static void ShowChargeEnergyPopup();

    // People and rank.
    static void ShowSiteStaffManagePopup(int siteIdx, int staffIdx, bool bForce);
    static void ShowStaffListPopup();
    static void ShowStaffEmployPopup(eStaffType staffType);
    static void ShowNewStaffPopup(StaffData& data);
    static void ShowCostumeInfoPopup(CostumeData& data, StaffData& staffData, Action disableEvent);
    static void ShowCustomerListPopup();
    static void ShowBaseCustomerInfoPopup(eCustomer customer);
    static void ShowGuestInfoPopup(eGuest customer);
    static void ShowNewCustomerPopup(CustomerData& data);
    static void ShowGuestAdsPigPopup(Action closeEvent);
    static void ShowTownAbilityPopup();
    static void ShowTownRankPopup();
    static void ShowTownRankUpPopup();

    // Games, goals and rewards.
    static void ShowWhackAMolePopup(int idx, bool overlap);
    static void ShowTouristAttractionPopup();
    static void ShowQuestPopup();
    static void ShowSpecialQuestPopup();
    static void ShowAttendancePopup();
    static void ShowShopPopup(eShopPopup contentType);
    static void ShowPostBoxPopup();
    static void ShowBonusCashBarPopup();
    static void ShowAdsBuffPopup();

    // Single-use popups.
    static void ShowOfflineRewardPopup();
    static void ShowCollisionDataPopup(Action notWriteEvent);
    static void ShowDeleteAuthPopup();
    static void ShowVersionUpdatePopup(const std::string& curVer, const std::string& storeVer);
    static void ShowMultipleLoginPopup();

private:
    /// A request that waits for the gate.
    struct ShowUIInfo {
        Popup* Target;
        Action Func;
    };

    /// Waits its turn, unless it may overlap.
    template <class T>
    static void Show(SetUp<T> setUp = {}, bool overlap = false) {
        T& popup = Get<T>();
        Instance().AddPopup(popup, setUp ? Action([&popup, setUp = std::move(setUp)] { setUp(popup); }) : Action(),
                            overlap);
    }
    /// At once, over whatever is open.
    template <class T>
    static void ShowOver(SetUp<T> setUp = {}) {
        Show<T>(std::move(setUp), true);
    }
    /// A OneOffPopup, built from a layout such as "screens/one-off/offline-reward.xml".
    template <class T>
    static void ShowOnce(std::string layout, SetUp<T> setUp = {}, bool overlap = false) {
        const auto popupEvent = [setUp = std::move(setUp)](Node& made) {
            if (setUp) setUp(*made.Get<T>());
        };
        Instance().CreatePopup(std::move(layout), popupEvent, overlap);
    }
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    void Bind(Binder& bind) override;
    void AddPopup(Popup& popup, Action func, bool overlap);
    void CreatePopup(std::string layout, SetUp<Node> popupEvent, bool overlap);

    Node* trs_popups{};
    Prefab* _imgBlindPrefab{};
    TimerClose* _timerClose{};
    Handle<Node> _curOneOffPopup;
    std::deque<ShowUIInfo> _popupWaitingList;
    std::deque<Action> _createPopupWaitList;
    bool _bShowPopupBlock = false;
};
