/*
 * Hides the main HUD button while a game is enabled and shows it again afterwards, so an override
 * of OnDisable has to call this one.
 */
#include "minigames/framework/MiniGame.h"

#include "engine/scene/Binder.h"
#include "minigames/framework/MiniGameMgr.h"
#include "presentation/hud/UIMain.h"

void MiniGame::Bind(Binder& bind) {
    BIND_HANDLER(OnClickCloseMiniGame);
}

void MiniGame::OnEnable() {
    UIMain::Instance().HideMainBtn();
}

void MiniGame::OnDisable() {
    UIMain::Instance().ShowMainBtn();
}

void MiniGame::OnClickCloseMiniGame() {
    MiniGameMgr::Instance().CloseMiniGame();
}
