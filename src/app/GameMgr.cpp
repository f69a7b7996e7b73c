#include "app/GameMgr.h"

#include "app/ResolutionMgr.h"
#include "app/first_scene/LoadScene.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "foundation/time/FrameRate.h"
#include "foundation/time/TimeMgr.h"
#include "goals/tutorial/TutorialController.h"
#include "model/account/AccountMgr.h"
#include "model/account/CloudMail.h"
#include "model/account/CloudSync.h"
#include "model/account/FirebaseTriggerMgr.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/account/FinalPopups.h"
#include "presentation/ads/AdsMgr.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/hud/UIMain.h"
#include "presentation/hud/UIMgr.h"
#include "presentation/light/LightMgr.h"
#include "presentation/notices/NoticeMgr.h"
#include "presentation/particles/ParticleMgr.h"
#include "presentation/popups/UIPopups.h"
#include "presentation/sound/SoundMgr.h"
#include "town/root/TycoonMgr.h"
#include "town/root/UIWorld.h"

void GameMgr::LoadSceneInit() {
    FrameRate::SetFrame(FrameRate::Stored());
    // Idle play is still play: nobody touches the screen while the town runs itself.
    if (Display* display = Display::Find()) display->SetScreenSleep(false);
    TimeMgr::Instance().Init();
    Run(WaitTimeMgrInitProcess());
}

Routine GameMgr::WaitTimeMgrInitProcess() {
    while (TimeMgr::Now() == DateTime()) co_await NextFrame();
    const auto failed = [] {
        LoadScene& scene = LoadScene::Instance();
        // Asking again gets the same refusal; the device's town can still be played.
        AccountMgr::Instance().WasSignInRefused() ? scene.ShowSignInRefused() : scene.ShowCheckInternet();
    };
    AccountMgr::Instance().SignIn([this] { OnSignedIn(); }, failed);
}

void GameMgr::OnSignedIn() {
    DataMgr& data = DataMgr::Instance();
    data.Init();
    data.LoadTermFromLocalData();
    CloudMail::Instance().Init();
    CloudSync::Instance().Init();
    CloudSync::Instance().CompareCloudData([] { LoadScene::Instance().CheckUpdate(); });
}

void GameMgr::EnterTown(Node& town) {
    Run(MainSceneInitProcess(&town));
}

Routine GameMgr::MainSceneInitProcess(Handle<Node> town) {
    // The first scene asked for this, and cannot be torn down from inside.
    co_await NextFrame();
    Scene::Instance().SwitchTo(*town);
    // Only the ad draws the loading screen's page again, and that reads it anew.
    Display::Instance().Release("title");
    Canvas::LayOutAll();
    ResolutionMgr::Instance().Init();
    CameraMgr::Instance().Init();

    // All in the frame of the switch, so that the town is never updated or seen before its records are loaded.
    ParticleMgr::Instance().Init();
    DataMgr::Instance().LocalLoad();
    TycoonMgr::Instance().Init();
    UIMgr::Instance().Init();
    UIWorld::Instance().Init();
    AdsMgr::Instance().Init();
    NoticeMgr::Instance().Init();
    SoundMgr::Instance().Init();
    LightMgr::Instance().Init();
    FinalPopups::Instance().Init();
    FirebaseTriggerMgr::Instance().Init();
    UIMain::Instance().SetScreenBlind(false);

    CloudSync::Instance().Reconcile([this] { OnLoadCompleteEvent(); });
}

void GameMgr::OnLoadCompleteEvent() {
    DataMgr::Instance().OnLoadCompleteEvent();
    TimeMgr& time = TimeMgr::Instance();
    time.CalculateDailyResetTime();
    time.CheckDailyResetOnStart();
    time.StartTimeCorrection();
    if (const DataMgr& data = DataMgr::Instance();
        data.InGame->IsTutorialClear() && !data.Additional->Attendance.IsTodayAttendance) {
        UIPopups::ShowAttendancePopup();
    }
    OfflineRewardData& offline = DataMgr::Instance().Additional->OfflineReward;
    offline.OnOffer.Add(this, UIPopups::ShowOfflineRewardPopup);
    offline.CheckOfflineReward();
    UIMgr::Instance().OnLoadCompleteEvent();
    TutorialController::Instance().OnLoadCompleteEvent();
    TycoonMgr::Instance().OnLoadCompleteEvent();
    IsInitFinish = true;
}
