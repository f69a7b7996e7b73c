/*
 * Carries out the buttons of the debug panel. Bind connects the scene's nodes and handlers by
 * name, and OnStart begins the clock display. Most handlers are one press, one change: they reach
 * the live data through Wallet, Town or a manager's Instance and call the methods there, so
 * listeners and saved records are left to those classes. Where a handler writes a field directly,
 * it also does the follow-up that the field needs, such as raising an event or renewing a caption.
 * Deleting the data is the one action with a strict order and an answer that comes later.
 */
#include "tools/debug/DebugTest.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/time/TimeMgr.h"
#include "foundation/util/Util.h"
#include "management/floors/BtnFastLevelUp.h"
#include "model/account/AccountMgr.h"
#include "model/account/CloudPaths.h"
#include "model/costumes/CostumesData.h"
#include "model/customers/CustomersData.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/staff/StaffsData.h"
#include "model/stores/StoreTypesData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/store/PreferenceStore.h"
#include "presentation/light/LightMgr.h"
#include "town/customers/CustomerController.h"
#include "town/flyingcash/FlyingCash.h"
#include "town/sites/Site.h"
#include "town/sites/SiteParent.h"
#include "town/staff/StaffController.h"

REGISTER_COMPONENT(DebugTest);

namespace {

// What one press gives.
constexpr unsigned FOOD_CNT = 10;
constexpr unsigned COSTUME_PIECE_CNT = 15;
constexpr int EXP = 100;
constexpr int CLEAR_CNT = 20;
constexpr int TIP_CNT = 200;

/// Long enough for the clock to have been read again.
constexpr double RESET_CHECK_DELAY = 1;

// The data is fetched anew on each call, so no reference is kept here. DataMgr must already hold
// its wealth, since the pointer is followed at once.
WealthData& Wallet() {
    return *DataMgr::Instance().Wealth;
}

// Needs the town's data to be present in the same way as Wallet needs its own.
InGameData& Town() {
    return *DataMgr::Instance().InGame;
}

// The reset time is worked out first, because the check that follows is meant to see the new one.
void InvokeCalculateDailyResetTime() {
    TimeMgr::Instance().CalculateDailyResetTime();
    TimeMgr::Instance().CheckDailyResetOnStart();
}

}  // namespace

// The names must match those used in the scene. A new button needs its line here as well as its
// method.
void DebugTest::Bind(Binder& bind) {
    BIND(_canvas, _reporter, txt_currentTime, txt_gameSpeed);
    BIND_HANDLER(OnClickClose);
    BIND_HANDLER(OnClickCashMultiple);
    BIND_HANDLER(OnClickCashDivide);
    BIND_HANDLER(OnClickLeafMultiple);
    BIND_HANDLER(OnClickLeafDivide);
    BIND_HANDLER(OnClickAddGem);
    BIND_HANDLER(OnClickAddHonor);
    BIND_HANDLER(OnClickAddAllFish);
    BIND_HANDLER(OnClickAddCostume);
    BIND_HANDLER(OnClickTipObj100Percent);
    BIND_HANDLER(OnClickFullFoodChance);
    BIND_HANDLER(OnClickAddAllMiniGameCnt);
    BIND_HANDLER(OnClickAddMin);
    BIND_HANDLER(OnClickAddGameSpeed);
    BIND_HANDLER(OnClickAfternoon);
    BIND_HANDLER(OnClickNight);
    BIND_HANDLER(OnClickAllSiteBuild);
    BIND_HANDLER(OnClickFinishAllCostruction);
    BIND_HANDLER(OnClickAllOpenFacility);
    BIND_HANDLER(OnClickAllOpenStoreType);
    BIND_HANDLER(OnClickAllOpenCustomer);
    BIND_HANDLER(OnClickAllClearDailyQuest);
    BIND_HANDLER(OnClickAllCustomerLevelMax);
    BIND_HANDLER(OnClickAllStaffLevelMax);
    BIND_HANDLER(OnClickSpawnGuest);
    BIND_HANDLER(OnClickShowCapture);
    BIND_HANDLER(OnClickNextCustomerHaveRequest);
    BIND_HANDLER(OnClickShowFlyingCash);
    BIND_HANDLER(OnClickReporter);
    BIND_HANDLER(OnClickDeleteData);
}

void DebugTest::OnStart() {
    // The clock text is renewed by this event, while the speed has none here and is written by
    // hand after each change.
    TimeMgr::Instance().UpdateCurrentTimePerSec.Add(this, &DebugTest::SetTimeTxt);
    SetGameSpeedTxt();
}

void DebugTest::SetCanvasActive(bool on) {
    _canvas->SetActive(on);
}

void DebugTest::SetTimeTxt(DateTime cur) {
    txt_currentTime->SetText(cur.ToString());
}

void DebugTest::SetGameSpeedTxt() {
    txt_gameSpeed->SetText(fmt::format("현재 게임 속도 : x{:.1f}", FrameClock::Instance().TimeScale));
}

void DebugTest::OnClickCashMultiple(int x) {
    // Only the difference is added: 100 cash with x as 3 adds 200, and x as 1 adds nothing.
    Wallet().AddCash(Wallet().Cash * (x - 1));
}

void DebugTest::OnClickCashDivide(int x) {
    Wallet().AddCash(0 - Wallet().Cash / x);
}

void DebugTest::OnClickLeafMultiple(int x) {
    Wallet().AddLeaf(Wallet().Leaf * (x - 1));
}

void DebugTest::OnClickLeafDivide(int x) {
    Wallet().AddLeaf(0 - Wallet().Leaf / x);
}

void DebugTest::OnClickAddGem(int x) {
    Wallet().Gem += x;
    // The gems are changed in the field itself, so the event has to be raised here for displays to
    // follow.
    Wallet().OnUpdateGem.Raise();
}

void DebugTest::OnClickAddHonor(int honor) {
    Wallet().AddPureHonor(honor);
}

void DebugTest::OnClickAddAllFish() {
    for (const eStaffFood food : EnumValues<eStaffFood>()) {
        // The wallet files its items under eAsset, so each food is converted first.
        Wallet().AddItem(Util::ConvertType<eAsset>(food), FOOD_CNT);
    }
}

void DebugTest::OnClickAddCostume() {
    CostumesData& costumes = *Town().Costumes;
    for (const eCostumeType type : EnumValues<eCostumeType>()) {
        for (const CostumeData& costume : costumes.GetCostumes(type)) {
            // Pieces are given for every costume of every type, whether or not it is already
            // owned.
            costumes.AddCostume(type, costume.CostumeKey, COSTUME_PIECE_CNT);
        }
    }
}

void DebugTest::OnClickAddMin(int min) {
    TimeMgr::Instance().AddTestCurrentTime(TimeSpan::FromMinutes(min));
    // The shifted time is not there to be read at once, so the daily reset is looked at after the
    // delay.
    After(RESET_CHECK_DELAY, InvokeCalculateDailyResetTime);
}

void DebugTest::OnClickAddGameSpeed(int tenths) {
    float& timeScale = FrameClock::Instance().TimeScale;
    // The argument counts tenths: 5 turns a speed of 1.0 into 1.5, and -15 would give -0.5 but
    // stops at 0. The reference writes straight into the frame clock.
    timeScale = std::max(0.f, timeScale + static_cast<float>(tenths) / 10);
    SetGameSpeedTxt();
}

void DebugTest::OnClickAfternoon() {
    // Each press flips the flag. It is separate from the one for night, and neither handler clears
    // the other.
    bool& forced = LightMgr::Instance()._bAfternoon;
    forced = !forced;
}

void DebugTest::OnClickNight() {
    bool& forced = LightMgr::Instance()._bNight;
    forced = !forced;
}

void DebugTest::OnClickAllSiteBuild() {
    SiteParent& sites = SiteParent::Instance();
    for (SiteData& site : Town().Sites) {
        // The site is built before the sites and the staff are checked, so that both checks find
        // it finished.
        site.DebugTestBuild();
        sites.CheckBuildSite(site.SiteIdx);
        for (const StaffData* staff : site.Staffs) StaffController::Instance().CheckStaffOn(ToInt(staff->StaffType));
        sites.GetSite(site.SiteIdx).ShowCreateEffect();
    }
    // Once after the loop is enough, since the cost is worked out when all sites have changed.
    BtnFastLevelUp::Instance().UpdateMinCost();
}

void DebugTest::OnClickFinishAllCostruction() {
    for (SiteData& site : Town().Sites) {
        // A press takes one day off a site under construction and passes over the others.
        if (site.IsBeingConstruction()) site.DecreaseTime(TimeSpan::FromDays(1));
    }
}

void DebugTest::OnClickAllOpenFacility() {
    for (const eFacility type : EnumValues<eFacility>()) Town().Facility->GetFacility(type)->LevelUp(1);
}

void DebugTest::OnClickAllOpenStoreType() {
    for (StoreTypeData& store : Town().StoreTypes->Stores) store.TestOpen();
}

void DebugTest::OnClickAllOpenCustomer() {
    Town().Customers->TestOpenBaseCustomer();
}

void DebugTest::OnClickAllCustomerLevelMax() {
    // A press adds a fixed amount of experience and sets no level, so reaching a high one can take
    // several.
    for (CustomerData& kind : Town().Customers->BaseCustomers) kind.AddIntimacyTotalExp(EXP);
}

void DebugTest::OnClickAllStaffLevelMax() {
    for (StaffData& staff : Town().Staffs->Staffs) staff.AddExp(EXP);
}

void DebugTest::OnClickAllClearDailyQuest() {
    for (DailyQuestItemData& quest : DataMgr::Instance().Additional->DailyQuest.Quests) {
        // Progress goes up one step at a time, as in play. A quest at 2 of 5 gets three calls, and
        // a finished one gets none. The number is fixed before the first call, so the updates
        // cannot change it.
        for (std::int64_t left = quest.NeedCount - quest.ProgressCount; left > 0; --left) quest.UpdateValue(1);
    }
}

void DebugTest::OnClickAddAllMiniGameCnt() {
    using enum eGuest;
    // The ingredients game keeps its count with the facilities, and the guests below each keep
    // their own. A new guest game has to be added to the list to be counted.
    Town().Facility->PrepIngredientsGame.TestAddClearCnt(CLEAR_CNT);
    for (const eGuest guest : {GuestSnakesLadders, GuestCardGameA, GuestCardGameB, GuestWhackAMole, GuestDisrupter}) {
        Town().Customers->GetGuest(guest).TestAddClearCnt(CLEAR_CNT);
    }
}

void DebugTest::OnClickFullFoodChance() {
    Town().Facility->PrepIngredientsGame.RechargeGameChance(PrepIngredientsGameData::MAX_CHANCE);
}

void DebugTest::OnClickTipObj100Percent() {
    Town().Facility->TipObj.AddTipCash(TIP_CNT);
}

void DebugTest::OnClickSpawnGuest() {
    CustomerController::Instance().PlayGuestSpawnProcess(0, true);
}

void DebugTest::OnClickShowCapture() {
    CustomerController::Instance().ShowRandomScreenCaptureBalloon();
}

void DebugTest::OnClickNextCustomerHaveRequest() {
    CustomerController::Instance().PermitRequest();
}

void DebugTest::OnClickShowFlyingCash() {
    FlyingCash::Instance().TestShowFlyingObj();
}

void DebugTest::OnClickReporter() {
    _reporter->SetActive(true);
}

void DebugTest::OnClickDeleteData() {
    // A pause alone would still let a record save itself.
    DataMgr::Instance().SetSavePause(eSavePause::Deletion, true);
    // The preferences go and are flushed before the records are sealed, so the removal is already
    // stored when the game quits.
    PreferenceStore::Instance().DeleteAll();
    PreferenceStore::Instance().Flush();
    DataMgr::Instance().Seal();

    // Listening stops before the removal, so that the emptied record is not taken for news from
    // the cloud.
    Cloud::Instance().StopListening();
    // The answer comes later. The game quits only if the removal worked; otherwise it logs an
    // error and keeps running, with the local preferences already gone.
    Cloud::Instance().Remove(CloudPaths::User(AccountMgr::UserID()), [](const CloudResult& result) {
        result.IsOk() ? Application::Instance().Quit() : Log::Error("데이터 삭제 실패");
    });
}
