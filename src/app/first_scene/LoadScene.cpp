/*
 * Leads the player through the checks that come before the town, and then loads it. CheckInternet
 * hands over to GameMgr, which comes back through ShowCheckInternet or ShowSignInRefused on
 * failure, and through CheckUpdate once the records are loaded and compared with the cloud. Each
 * problem shows its own panel and waits there for a button, whose handler hides the panel and
 * takes up the sequence again or quits. LoadSceneProcess is the last step and gives the built town
 * to GameMgr.
 */
#include "app/first_scene/LoadScene.h"

#include <fmt/format.h>

#include "app/GameMgr.h"
#include "app/first_scene/TermsAndConditionsPopup.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/util/Util.h"
#include "model/account/CloudSync.h"
#include "model/save/AuthData.h"
#include "model/save/DataMgr.h"
#include "platform/device/Device.h"
#include "platform/settings/Settings.h"

REGISTER_COMPONENT(LoadScene);

namespace {

// The share of the bar that the atlases fill; the rest comes in one jump when the town has been
// built.
constexpr float PROGRESS_WITH_ART = 0.6f;

}  // namespace

void LoadScene::Bind(Binder& bind) {
    BIND(_versionUpdate, _checkInternet, _signInRefused, _notice, slider_asyncOperation, txt_async);
    bind.ByClass(_termsAndConditions);
    BIND_HANDLER(OnClickConfirm);
    BIND_HANDLER(OnClickPlaySignedOut);
    BIND_HANDLER(OnClickRetrySignIn);
    BIND_HANDLER(OnClickGoToStore);
    BIND_HANDLER(OnClickCloseNotice);
}

// In place of the terms, which come back as they were left.
void LoadScene::ShowNotice() {
    _termsAndConditions->SetActive(false);
    _notice->SetActive(true);
}

// The back key leaves the notice as its button does; the first scene has no popup stack to take it.
void LoadScene::Update() {
    if (_notice->IsActiveSelf() && Input::Instance().WasBackPressed()) OnClickCloseNotice();
}

void LoadScene::OnClickCloseNotice() {
    _notice->SetActive(false);
    _termsAndConditions->SetActive(true);
}

// Also the way back in for both retry buttons, so a retry repeats the clock and the sign-in from
// the start.
void LoadScene::CheckInternet() {
    Device::Instance().IsNetworkReachable() ? GameMgr::Instance().LoadSceneInit() : ShowCheckInternet();
}

void LoadScene::ShowCheckInternet() {
    _checkInternet->SetActive(true);
}

void LoadScene::OnClickConfirm() {
    _checkInternet->SetActive(false);
    CheckInternet();
}

void LoadScene::ShowSignInRefused() {
    _signInRefused->SetActive(true);
}

void LoadScene::OnClickPlaySignedOut() {
    _signInRefused->SetActive(false);
    GameMgr::Instance().PlaySignedOut();
}

void LoadScene::OnClickRetrySignIn() {
    _signInRefused->SetActive(false);
    CheckInternet();
}

void LoadScene::CheckUpdate() {
    // A forced update comes before the terms and the loading, so an outdated game gets no further
    // than its panel.
    if (Util::GetVersionNeedUpdate(Device::APP_VERSION, CloudSync::Instance().ForceVersion)) {
        _versionUpdate->SetActive(true);
    } else if (!DataMgr::Instance().Auth->IsAgreeTermsAndCondition) {
        _termsAndConditions->SetActive(true);
    } else {
        Run(LoadSceneProcess());
    }
}

void LoadScene::OnClickGoToStore() {
    Device::Instance().OpenAddress(Settings::Instance().StoreUrl);
    Application::Instance().Quit();
}

Routine LoadScene::LoadSceneProcess() {
    slider_asyncOperation->SetActive(true);
    // Runs alongside this routine, so the second's wait below gives the atlases frames to load in
    // before the town is built.
    Run(PreloadArt());
    co_await Seconds(1);
    Node& town = Scene::Instance().Build("scenes/main.xml");
    ShowProgress(1);
    // The switch itself happens a frame later, because it tears down the scene that this routine
    // belongs to.
    GameMgr::Instance().EnterTown(town);
}

Routine LoadScene::PreloadArt() {
    // Each atlas is read on other threads while the one before it is uploaded, so that no frame waits long for it.
    Display& display = Display::Instance();
    display.ReadAhead(TOWN_ATLASES[0]);
    for (size_t loaded = 0; loaded < TOWN_ATLASES.size();) {
        co_await Seconds(0.1);
        // The next read starts before the upload below, so the two overlap; the last atlas has
        // none after it.
        if (loaded + 1 < TOWN_ATLASES.size()) display.ReadAhead(TOWN_ATLASES[loaded + 1]);
        display.Preload(TOWN_ATLASES[loaded]);
        // Counts the atlas just loaded: with four of them the bar would show 15, 30, 45 and 60%.
        ShowProgress(PROGRESS_WITH_ART * float(++loaded) / TOWN_ATLASES.size());
    }
}

void LoadScene::ShowProgress(float progress) {
    slider_asyncOperation->SetValue(progress);
    txt_async->SetText(fmt::format("{:.0f}%", progress * 100));
}
