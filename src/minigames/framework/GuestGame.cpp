/*
 * Supplies guest games with their opening and ending: AnnounceRule presents the rule, and
 * ShowResult raises the panel whose visibility IsDecided reads.
 */
#include "minigames/framework/GuestGame.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "minigames/framework/MiniGameMgr.h"
#include "presentation/popups/PopupMgr.h"

void GuestGame::Bind(Binder& bind) {
    MiniGame::Bind(bind);
    BIND(txt_gameRule, _rule, _btnClose, _result);
    // The resting place is kept before AnnounceRule first moves the rule.
    _rulePos = _rule->Position;
}

bool GuestGame::IsDecided() const {
    return _result->IsActiveSelf();
}

Routine GuestGame::AnnounceRule() {
    constexpr float JUMP_HEIGHT = 180;
    Tween::Kill(*_rule);
    _rule->Position = Vec2{0};
    _rule->Scale = Vec2{1.5f};
    co_await Seconds(1);
    // The tweens are not awaited, so the routine ends as the jump starts; callers add their own
    // wait.
    Tween::JumpLocal(*_rule, _rulePos, JUMP_HEIGHT, 1, 1);
    Tween::Scale(*_rule, 1, 1.5f);
}

void GuestGame::ShowResult() {
    PopupMgr::Instance().SetIsPossibleRemoveFlag(true);
    MiniGameMgr::Instance().SetScreenCanvasBlockFlag(false);
    _result->SetActive(true);
}
