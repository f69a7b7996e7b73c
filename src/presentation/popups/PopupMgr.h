#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/objects/Singleton.h"

class MiniGamePopup;
class Popup;

/// Keeps the stacks of open popups, and turns the back key into closing whatever is on top.
class PopupMgr final : public Singleton<PopupMgr> {
public:
    bool IsPossibleClickBackBtn = true;
    bool IsOnTutorial = false;
    /// While false, nothing on either stack can be closed.
    bool IsPossibleRemovePopup = true;
    /// Raised just before a popup goes onto the empty stack.
    Event<> OnAddFirstPopupEvent;
    /// Raised when closing the top popup has emptied the stack.
    Event<> OnCleanPopupEvent;

    void AddPopup(Popup& popup);
    void AddPopup(MiniGamePopup& popup);
    /// The top one, or this one. Closing one by name never raises the clean event.
    void RemovePopup(Popup* target = nullptr);
    void RemoveMiniGamePopup(MiniGamePopup* target = nullptr);
    /// Closes those that are open now; one that this lets in from the queue stays.
    void PopupClean();
    /// Closes the top mini-game popup or, when there is none, the mini-game.
    void BackOutOfMiniGame();

    Popup* IsPeek() const { return _popups.empty() ? nullptr : _popups.back(); }
    bool IsContains(const Popup& popup) const;
    bool IsStackClean() const { return _popups.empty(); }
    bool IsMiniGameStackClean() const { return _miniGamePopups.empty(); }

    void SetPossibleClickBackBtn(bool possible) { IsPossibleClickBackBtn = possible; }
    void SetIsPossibleRemoveFlag(bool possible) { IsPossibleRemovePopup = possible; }
    void SetTutorialFlag(bool on) { IsOnTutorial = on; }
    /// While an ad covers the game, the back key and the closing countdown leave it alone.
    void SetCovered(bool covered) { _bCovered = covered; }
    bool IsCovered() const { return _bCovered; }

private:
    void Update() override;
    void OnBackKey();

    std::vector<Popup*> _popups;
    std::vector<MiniGamePopup*> _miniGamePopups;
    bool _bCovered = false;
};
