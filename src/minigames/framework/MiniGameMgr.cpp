/*
 * Opens and closes mini-games, keeping the town, camera and HUD in step. The Show methods lead to
 * SetMiniGame, which records the game and suspends the town, and then activate the game before
 * calling its Init. CloseMiniGame undoes all of that in one place, so whatever a new opening step
 * switches off has to be restored there. A guest's departure is stored in _sendGuestAway on
 * opening and run on closing.
 */
#include "minigames/framework/MiniGameMgr.h"

#include "engine/core/Application.h"
#include "engine/scene/Binder.h"
#include "foundation/text/StrUtil.h"
#include "minigames/cards/DrawCardGameHigher.h"
#include "minigames/cards/DrawCardGamePickFirst.h"
#include "minigames/ladder/SnakesLaddersGame.h"
#include "minigames/moles/WhackAMole.h"
#include "minigames/prep/PrepIngredientsGame.h"
#include "minigames/prep/UIPrepIngredientsGame.h"
#include "model/facilities/PrepIngredientsGameData.h"
#include "presentation/camera/CameraMgr.h"
#include "presentation/hud/UIMgr.h"
#include "presentation/messages/UIMessages.h"
#include "presentation/popups/PopupMgr.h"
#include "presentation/popups/RemovePopupEvent.h"
#include "presentation/popups/UIPopups.h"
#include "town/root/TownClickController.h"

REGISTER_COMPONENT(MiniGameMgr);

void MiniGameMgr::Bind(Binder& bind) {
    BIND(_imgBlind);
}

void MiniGameMgr::OnCreate() {
    // Lets a finished game close properly when the application quits, including the coins it still
    // holds.
    Application::Instance().OnBeforeQuit.Add(this, &MiniGameMgr::CloseDecidedGame);
}

void MiniGameMgr::SetMiniGame(MiniGame& game) {
    CurrentMiniGame = &game;
    _bPlayingMiniGame = true;
    TownClickController::Instance().SetBlock(true);
    CameraMgr::Instance().TouchPause();
    UIMgr::Instance().HideUI();
}

void MiniGameMgr::ShowPrepIngredientsGame() {
    // Without the building there is no game to open, so the player is led to the building list
    // with a message instead.
    if (PrepRecord().IsBuilt()) return ShowOnBoard(*GetNode().GetBelow<PrepIngredientsGame>(), false);
    UIPopups::ShowBuildingListPopup(eFacility::PrepIngredients);
    UIMessages::ShowDefaultMessage(
        StrUtil::ToI2("Facility") + "-> " + StrUtil::ToI2("UseAfterBuild@", PrepRecord().Name()), 2, 0);
}

void MiniGameMgr::ShowCardGameHigher(Action sendGuestAway) {
    ShowGuestGame(*GetNode().GetBelow<DrawCardGameHigher>(), std::move(sendGuestAway));
}

void MiniGameMgr::ShowCardGamePickFirst(Action sendGuestAway) {
    ShowGuestGame(*GetNode().GetBelow<DrawCardGamePickFirst>(), std::move(sendGuestAway));
}

void MiniGameMgr::ShowSnakesLaddersGame(Action sendGuestAway) {
    ShowGuestGame(*GetNode().GetBelow<SnakesLaddersGame>(), std::move(sendGuestAway));
}

void MiniGameMgr::ShowGuestGame(MiniGame& game, Action sendGuestAway) {
    _sendGuestAway = std::move(sendGuestAway);
    ShowOnBoard(game, true);
}

void MiniGameMgr::ShowOnBoard(MiniGame& game, bool blocked) {
    SetMiniGame(game);
    _imgBlind->SetActive(true);
    // Guest games start blocked and are unblocked by their ShowResult; the preparation game starts
    // unblocked.
    SetScreenCanvasBlockFlag(blocked);
    game.SetActive(true);
    game.Init();
    OnPlayMiniGame.Raise();
}

void MiniGameMgr::ShowWhackAMole() {
    constexpr float DRAG_AREA_ZOOM = 11;
    CameraMgr::Instance().ResetMainCameraOrthographicSize(DRAG_AREA_ZOOM);
    WhackAMole& game = WhackAMole::Instance();
    SetMiniGame(game);
    // This game doesn't use the blind as a backdrop, so it is opened here and not through
    // ShowOnBoard.
    game.SetActive(true);
    game.Init();
    SetScreenCanvasBlockFlag(true);
    OnPlayMiniGame.Raise();
}

void MiniGameMgr::CloseMiniGame() {
    // A guest game clears this flag from the player's choice until its result, and a request to
    // close in between is dropped, not postponed.
    if (!CurrentMiniGame || !PopupMgr::Instance().IsPossibleRemovePopup) return;
    CurrentMiniGame->SetActive(false);
    // Emptied as it is run, so that a later game without a guest can't send this one away again.
    Invoke(std::exchange(_sendGuestAway, {}));
    _imgBlind->SetActive(false);
    // The game is forgotten before the waiting popups and OnCloseMiniGame, so that both find no
    // game open.
    CurrentMiniGame = nullptr;
    _bPlayingMiniGame = false;
    TownClickController::Instance().SetBlock(false);
    CameraMgr::Instance().TouchUnpause();
    SetScreenCanvasBlockFlag(false);
    UIPopups::Instance().CheckWaitingPopup();
    UIMgr::Instance().ShowUI();
    OnCloseMiniGame.Raise();
}

void MiniGameMgr::CloseDecidedGame() {
    // An undecided game is left as it is, with nothing paid.
    if (!CurrentMiniGame || !CurrentMiniGame->IsDecided()) return;
    // Whack-a-mole's coins fly when its result popup closes.
    PopupMgr::Instance().PopupClean();
    CloseMiniGame();
}

void MiniGameMgr::SetScreenCanvasBlockFlag(bool on) {
    _imgBlind->SetBlockFlag(on);
}
