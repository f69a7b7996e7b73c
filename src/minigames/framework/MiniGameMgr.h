#pragma once

#include "engine/scene/Node.h"
#include "presentation/links/MiniGameLink.h"

class MiniGame;
class RemovePopupEvent;

/// Opens one mini-game at a time, takes the town out of play meanwhile, and gives it back.
class MiniGameMgr final : public Component, public MiniGameLink {
public:
    static MiniGameMgr& Instance() { return dynamic_cast<MiniGameMgr&>(MiniGameLink::Instance()); }

    MiniGame* CurrentMiniGame{};

    bool IsPlayingMiniGame() const override { return _bPlayingMiniGame; }
    void SetOnPlayingMiniGame() override { _bPlayingMiniGame = true; }
    void SetOffPlayingMiniGame() { _bPlayingMiniGame = false; }

    void ShowPrepIngredientsGame() override;
    void ShowCardGameHigher(Action sendGuestAway) override;
    void ShowCardGamePickFirst(Action sendGuestAway) override;
    void ShowSnakesLaddersGame(Action sendGuestAway) override;
    void ShowWhackAMole();
    /// Does nothing while popups may not be removed, or when no game is open.
    void CloseMiniGame() override;

    /// While on, the blind ignores taps and the back key is off.
    void SetScreenCanvasBlockFlag(bool on);

private:
    void Bind(Binder& bind) override;
    void OnCreate() override;
    void SetMiniGame(MiniGame& game);
    void ShowGuestGame(MiniGame& game, Action sendGuestAway);
    void ShowOnBoard(MiniGame& game, bool blocked);
    void CloseDecidedGame();

    RemovePopupEvent* _imgBlind{};
    bool _bPlayingMiniGame = false;
    Action _sendGuestAway;
};
