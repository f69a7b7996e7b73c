#include "minigames/moles/WhackAMole.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "foundation/save/BaseData.h"
#include "minigames/framework/MiniGameMgr.h"
#include "minigames/framework/Prizes.h"
#include "minigames/moles/Mole.h"
#include "minigames/moles/UIWhackAMole.h"
#include "minigames/moles/WhackAMolePopup.h"
#include "minigames/moles/WhackAMoleResearcher.h"
#include "model/customers/CustomerKind.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/popups/UIPopups.h"
#include "town/flyingcash/FlyingCash.h"
#include "town/root/Area.h"

REGISTER_COMPONENT(WhackAMole);

void WhackAMole::Bind(Binder& bind) {
    MiniGame::Bind(bind);
    BIND(_researcher, trs_areas, trs_commonPoses, trs_frontSitePoses, _moles);
}

void WhackAMole::Init() {
    constexpr float WIDE_VIEW = 13;
    CameraMgr& camera = CameraMgr::Instance();
    camera.TouchPause();
    camera.ResetMainCameraPos();
    camera.SetCameraOrthographicSize(WIDE_VIEW);
    FlyingCash::Instance().ForceShutdown();
    _researcher->Init(trs_areas->Bounds());

    const std::vector<Area*> regions = SpawnRegions();
    for (int index = 0; Mole * mole : _moles) {
        mole->Init(Random::Pick(regions)->RandomPoint(), index++, [this] { CatchedMole(); });
    }
    _molesLeft = static_cast<int>(_moles.size());
    UIWhackAMole::Instance().SetActive(true);
    // The counter stays behind the result until the game is closed.
    MiniGameMgr::Instance().OnCloseMiniGame.RemoveAll(this);
    MiniGameMgr::Instance().OnCloseMiniGame.Add(this, [] { UIWhackAMole::Instance().SetActive(false); });
    UIWhackAMole::Instance().SetMoleCntTxt(_molesLeft);
    Run(CountDown());
}

std::vector<Area*> WhackAMole::SpawnRegions() const {
    std::vector<Area*> regions = trs_commonPoses;
    for (size_t site = 0; site < trs_frontSitePoses.size(); ++site) {
        if (DataMgr::Instance().InGame->Sites.at(site).IsBuilt()) regions.push_back(trs_frontSitePoses[site]);
    }
    return regions;
}

Routine WhackAMole::CountDown() {
    UIWhackAMole::Instance().SetTime(PLAY_TIME);
    for (int seconds = PLAY_TIME; seconds > 0;) {
        co_await Seconds(1);
        UIWhackAMole::Instance().SetTime(--seconds);
    }
    GameOver(false);
}

void WhackAMole::CatchedMole() {
    UIWhackAMole::Instance().SetMoleCntTxt(--_molesLeft);
    if (_molesLeft == 0) GameOver(true);
}

// The game stays current, and the town taken, until the result popup closes.
void WhackAMole::GameOver(bool cleared) {
    // The result popup pays as it opens, so it opens now, over whatever came up during the game: queued, it would pay
    // in a later step than the one that stores the game as played.
    MiniGameMgr::Instance().SetOffPlayingMiniGame();
    SetActive(false);
    UIPopups::ShowWhackAMolePopup(cleared ? WhackAMolePopup::SUCCESS : WhackAMolePopup::FAILURE, true);
    Prizes::Report(eGuest::GuestWhackAMole, cleared);
    DataMgr::Instance().LocalSave();
}

void WhackAMole::OnDisable() {
    MiniGame::OnDisable();
    CameraMgr::Instance().TouchUnpause();
}
