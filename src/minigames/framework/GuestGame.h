#pragma once

#include "minigames/framework/MiniGame.h"

class Text;

/// Base of the games played on a board with a guest.
class GuestGame : public MiniGame {
public:
    bool IsDecided() const override;

protected:
    void Bind(Binder& bind) override;
    /// Shows the rule large in the middle for a second, then sends it to its place.
    Routine AnnounceRule();
    /// The result panel comes up, and the game may be closed again.
    void ShowResult();

    Text* txt_gameRule{};
    Node* _btnClose{};
    Node* _result{};

private:
    Node* _rule{};
    Vec2 _rulePos{0};
};
