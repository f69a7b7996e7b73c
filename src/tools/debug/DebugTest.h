/*
 * Declares the panel as a singleton, so that other code can open it without holding a reference.
 * The rest is private and reached through the names given in Bind.
 */
#pragma once

#include "foundation/objects/Singleton.h"

// Declarations are enough here: Text is held by pointer, and DateTime appears only in a function's
// declaration.
class DateTime;
class Text;

/// The developers' panel: buttons that change the wallet, the town and the clock, and make things happen at once.
class DebugTest final : public Singleton<DebugTest> {
public:
    // Shows or hides the panel. Bind must have run, as the canvas is null before it.
    void SetCanvasActive(bool on);

private:
    void Bind(Binder& bind) override;
    void OnStart() override;
    void SetTimeTxt(DateTime cur);
    void SetGameSpeedTxt();
    void OnClickClose() { SetCanvasActive(false); }

    // The amounts come with the call, so one handler can serve several buttons.
    void OnClickCashMultiple(int x);
    void OnClickCashDivide(int x);
    void OnClickLeafMultiple(int x);
    void OnClickLeafDivide(int x);
    void OnClickAddGem(int x);
    void OnClickAddHonor(int honor);
    void OnClickAddAllFish();
    void OnClickAddCostume();

    void OnClickAddMin(int min);
    void OnClickAddGameSpeed(int tenths);
    void OnClickAfternoon();
    void OnClickNight();

    void OnClickAllSiteBuild();
    void OnClickFinishAllCostruction();
    void OnClickAllOpenFacility();
    void OnClickAllOpenStoreType();
    void OnClickAllOpenCustomer();
    void OnClickAllCustomerLevelMax();
    void OnClickAllStaffLevelMax();
    void OnClickAllClearDailyQuest();
    void OnClickAddAllMiniGameCnt();
    void OnClickFullFoodChance();
    void OnClickTipObj100Percent();

    void OnClickSpawnGuest();
    void OnClickShowCapture();
    void OnClickNextCustomerHaveRequest();
    void OnClickShowFlyingCash();

    void OnClickReporter();
    void OnClickDeleteData();

    // These point into the scene and are not deleted here.
    Node* _canvas{};
    Node* _reporter{};
    Text* txt_currentTime{};
    Text* txt_gameSpeed{};
};
