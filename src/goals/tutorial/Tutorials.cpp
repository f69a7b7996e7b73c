// The tutorial's script. Only layouts name these classes.

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "goals/tutorial/Spotlight.h"
#include "goals/tutorial/TutorialPart.h"
#include "management/stores/FloorStoreChangeStoreContent.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "presentation/hud/UIMain.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/UIPopups.h"
#include "town/construction/SiteConstruction.h"
#include "town/construction/SiteConstructionParent.h"
#include "town/facilities/Facility.h"
#include "town/facilities/FacilityParent.h"
#include "town/piles/NotPickedUpCashSensor.h"
#include "town/selectors/FacilitySelector.h"
#include "town/selectors/FacilitySelectorParent.h"
#include "town/selectors/SiteManageBtns.h"
#include "town/selectors/SiteSelector.h"
#include "town/touting/BtnTout.h"

namespace {

Facility& ToutDesk() {
    return *FacilityParent::Instance().GetFacility(eFacility::AutoTout);
}

/// Buy the first floor.
class Tutorial1 final : public TutorialPart {
    Routine TutorialStart() override {
        const SiteData& site = Town().Sites.front();
        // A floor that is bought already, as after a restart, ends this routine at once, and Play
        // goes on to part 2.
        if (site.IsBuilt() || site.IsBeingConstruction()) co_return;
        LockCamera(true);
        Say("Tutorial1_1");
        co_await Press(UIMain::Instance()._btnBuildingList);
        Hush();
        co_await Clear(1);
        // The popup's root is found even while it is closed. Press keeps the screen covered until
        // a node of this name is active, and lights the first one.
        co_await Press(PopupNamed("BuildingListPopup"), "btn_purchase");
        co_await Clear(2, 0);
    }
};

/// Open it, and give it a store.
class Tutorial2 final : public TutorialPart {
    // Picks up at one of three points: a site under construction is finished first, a built one
    // without a store goes straight to choosing it, and one that has a store ends the part.
    Routine TutorialStart() override {
        const SiteData& site = Town().Sites.front();
        if (site.IsBeingConstruction()) {
            const Vec2 floor = FirstSelector().rt_selectorForTutorial->WorldPosition();
            co_await LookAt(floor.x, floor.y);
            // With no name given, the finish button's own node is the target, so the step waits
            // until that button is active.
            co_await Press(&SiteConstructionParent::Instance()._constructions.front()->btn_finish->GetNode());
            co_await Clear(1, 2);
        }
        if (site.Floors.front().StoreType != eStoreType::None) co_return;

        Say("Tutorial2_1");
        co_await TapFirstSite();
        co_await Clear(2);

        Say("Tutorial2_2");
        auto* stores = PopupNamed("FloorStoreManagePopup")->GetBelow<FloorStoreChangeStoreContent>();
        // The button is lit, but the step ends on the content's own action, so a press that does
        // not lead to it leaves the tutorial waiting here.
        co_await Await(&stores->_tutorialAction, &stores->GetNode(), "btn_item");
        // The trigger has covered the screen, so the player could not close the popup, and the
        // script does it.
        PopupMgr::Instance().RemovePopup();
        co_await Clear(3, 0);
    }
};

/// Call the first customer, collect what they pay, and level the store up.
class Tutorial3 final : public TutorialPart {
    static constexpr float SITE_BUTTONS_BELOW = 5;

    Routine TutorialStart() override {
        // An open Rabbit means that the meeting is over, so a resumed part begins with collecting
        // the cash.
        if (!Town().Customers->GetCustomer(eCustomer::Rabbit).IsOpen()) co_await MeetTheFirstCustomer();

        // The block holds while the town is the player's, and has to be lifted before the steps
        // below that work in a popup. OnDisable lifts it too, for a skip in between.
        UIPopups::Instance().SetShowPopupBlock(true);
        co_await CollectCash();
        co_await SaveUp("Tutorial3_3", &Town().Sites.front().Floors.front().LevelUpCost);
        co_await Clear(4);
        UIPopups::Instance().SetShowPopupBlock(false);

        // From below, so that the buttons that the tap shows are in view too.
        co_await TapFirstSite(SITE_BUTTONS_BELOW);
        co_await Clear(5);
        // This button is among those that the tap on the site brings up, so the order of the two
        // steps matters.
        co_await Press(&FirstSelector()._manageBtns->btn_site->GetNode());
        co_await Clear(6);
        co_await Press(PopupNamed("FloorStoreManagePopup"), "btn_levelUp");
        PopupMgr::Instance().RemovePopup();
        co_await Clear(7, 0);
    }

    Routine MeetTheFirstCustomer() {
        Say("Tutorial3_1");
        const Vec2 desk = ToutDesk().GetNode().WorldPosition();
        co_await LookAt(desk.x, desk.y);
        co_await Await(&BtnTout::Instance()._tutorialAction, &BtnTout::Instance().GetNode());
        Hush();
        co_await Clear(1, 0);
        // The popup may come up some time after the call for a customer. Until its button is
        // active the screen stays covered.
        co_await Press(PopupNamed("NewCustomerPopup"), "btn_confirm");
        // The town is the player's from here: nothing covers it.
        Light().HideBlind();
        co_await Clear(2);
    }

    // Nothing is armed here: the wallet is looked at each frame until it holds more than zero. A
    // player who resumes with cash in hand passes straight through.
    Routine CollectCash() {
        Say("Tutorial3_2");
        Light().HideBlind();
        // LookAt has locked the camera if the first customer was met just now, and the player
        // needs it free to reach the piles.
        LockCamera(false);
        ShowPileHands(true);
        while (DataMgr::Instance().Wealth->Cash <= 0) co_await NextFrame();
        Hush();
        co_await Clear(3);
    }

    void OnDisable() override {
        // The base takes back the armed signal, the pile hands and the tout hand, so an override
        // that left this call out would leave them behind.
        TutorialPart::OnDisable();
        UIPopups::Instance().SetShowPopupBlock(false);
    }
};

/// Save up for the tout desk, build it and try it.
class Tutorial4 final : public TutorialPart {
    // Static and without state, because SaveUp takes a plain function pointer.
    static bool IsDeskBuilt() { return Town().Facility->AutoTout.IsBuilt(); }

    Routine TutorialStart() override {
        // A desk that stands on entry ends the whole part, its trial included. One that is bought
        // during the part still gets the trial below.
        if (IsDeskBuilt()) co_return;
        // The last argument ends the wait when the player buys the desk while saving up, although
        // the cash has then dropped below its price.
        co_await SaveUp("Tutorial4_1", &Town().Facility->AutoTout.PurchaseCost, IsDeskBuilt);
        co_await Clear(1, 0);
        // The player may have found the way alone.
        if (!IsDeskBuilt()) co_await BuyTheDesk();

        Say("Tutorial4_3");
        FacilitySelectorParent::Instance().SetSelectedNull();
        const Vec2 place = ToutDesk().GetNode().WorldPosition();
        co_await LookAt(place.x, place.y);
        co_await Await(&ToutDesk()._tutorialAction, &ToutDesk().GetNode());
        Hush();
        co_await Clear(5, 0);
        // The first selector in the list is taken for the desk's, so this step depends on the
        // list's order.
        co_await Press(&FacilitySelectorParent::Instance()._selectors.front()->btn_show->GetNode());
        co_await Clear(6);
        co_await Press(PopupNamed("AutoToutPopup"), "btn_tutorialFree");
        PopupMgr::Instance().RemovePopup();
        co_await Clear(7, 0);
    }

    Routine BuyTheDesk() {
        Say("Tutorial4_2");
        // SaveUp has set the camera free, so it is locked again before the list is pointed at.
        LockCamera(true);
        co_await Press(UIMain::Instance()._btnBuildingList);
        Hush();
        co_await Clear(2, 1);
        Node* list = PopupNamed("BuildingListPopup");
        // The tab is changed first, because the purchase button below is looked up by name alone
        // and the first active one is lit.
        co_await Press(list, "tabBtn_facility");
        co_await Clear(3);
        // What is lit and what is waited for differ: the list's button is pointed at, but the
        // desk's own action ends the step. The trial later waits on the same slot, which is free
        // again because the trigger empties it.
        co_await Await(&ToutDesk()._tutorialAction, list, "btn_purchase");
        co_await Clear(4, 1.5);
    }
};

/// Hire the first member of staff, and switch on both buffs.
class Tutorial5 final : public TutorialPart {
    Routine TutorialStart() override {
        // Three cases: with no first member of staff the part starts at hiring, with a buff
        // running it is over, and with staff but no buff it goes on to the buffs after a second.
        if (!Town().Sites.front().Staffs.front()->IsOpend()) {
            co_await Hire();
        } else if (DataMgr::Instance().Additional->AdsBuff.IsAnyBuffOn()) {
            co_return;
        } else {
            co_await Seconds(1);
        }

        // Stays on to the end of the part. OnDisable takes it back, whether the part ends or is
        // skipped.
        NotPickedUpCashSensor::Instance().SetBlockClick(true);
        LockCamera(true);
        Say("Tutorial5_2");
        // Press waits for an active target, so if this button stayed hidden the screen would
        // remain covered and the tutorial would stop here.
        UIMain::Instance()._btnShowAdsBuffPopup->SetActive(true);
        co_await Press(UIMain::Instance()._btnShowAdsBuffPopup);
        co_await Clear(5);
        Node* buffs = PopupNamed("AdsBuffPopup");
        co_await Press(buffs, "btn_tutorialSiteBuff");
        co_await Clear(6);
        co_await Press(buffs, "btn_tutorialCustomerSpeedBuff");
        PopupMgr::Instance().RemovePopup();
        co_await Clear(7, 0);
    }

    // Each press brings up what the next one points at: the tap shows the site's buttons, the
    // staff button leads to the staff popup, and hiring leads to the new member's popup.
    Routine Hire() {
        Say("Tutorial5_1");
        co_await TapFirstSite();
        co_await Clear(1);
        co_await Press(&FirstSelector()._manageBtns->btn_staff->GetNode());
        co_await Clear(2);
        co_await Press(PopupNamed("SiteStaffManagePopup"), "btn_employ");
        co_await Clear(3, 0);
        co_await Press(PopupNamed("NewStaffPopup"), "btn_confirm");
        co_await Clear(4);
    }

    void OnDisable() override {
        TutorialPart::OnDisable();
        NotPickedUpCashSensor::Instance().SetBlockClick(false);
    }
};

}  // namespace

// The classes are local to this file, so they have to be registered here as well.
REGISTER_COMPONENT(Tutorial1);
REGISTER_COMPONENT(Tutorial2);
REGISTER_COMPONENT(Tutorial3);
REGISTER_COMPONENT(Tutorial4);
REGISTER_COMPONENT(Tutorial5);
