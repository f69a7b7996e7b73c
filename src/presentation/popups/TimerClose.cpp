/*
 * Runs a silent wait and then a visible countdown for one popup, and closes it at zero. InitTime
 * names the owner and restarts both clocks. Update moves them on only while IsOwnerOnTop holds and
 * the game is not covered, so an undisturbed run takes about 10 + 30 seconds.
 */
#include "presentation/popups/TimerClose.h"

#include "engine/core/FrameClock.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/text/StrUtil.h"
#include "presentation/popups/PopupMgr.h"

REGISTER_COMPONENT(TimerClose);

namespace {

constexpr float SILENT_SECONDS = 10;
constexpr float COUNTED_SECONDS = 30;
constexpr float FADE_SECONDS = 1;

}  // namespace

void TimerClose::Bind(Binder& bind) {
    BIND(txt_description);
    bind.Attribute("mini-game", _bMiniGame);
}

void TimerClose::InitTime(const Popup& owner) {
    _owner = &owner;
    SetActive(true);
    _remainingTime = COUNTED_SECONDS;
    _delay = SILENT_SECONDS;
    txt_description->SetText("");
}

void TimerClose::Close(const Popup& owner) {
    // An earlier popup that closes late must not stop a countdown that has since passed to
    // another.
    if (_owner == &owner) SetActive(false);
}

bool TimerClose::IsOwnerOnTop() const {
    return _bMiniGame || PopupMgr::Instance().IsPeek() == _owner;
}

void TimerClose::Update() {
    // Another popup over its own has a say of its own; the line would be drawn over it.
    txt_description->GetNode().SetActive(IsOwnerOnTop());
    if (!IsOwnerOnTop() || PopupMgr::Instance().IsCovered()) return;
    if (_delay > 0) {
        _delay -= DeltaTime();
        if (_delay > 0) return;
        txt_description->GetNode().Alpha = 0;
        Tween::Fade(txt_description->GetNode(), 1, FADE_SECONDS).Ease(eEase::OutCubic);
        // The text is still empty here; the first number appears with the next running update.
        return;
    }
    _remainingTime -= DeltaTime();
    // Rounds to the nearest second, so 29.6 shows as 30 and 0.4 as 0.
    txt_description->SetText(StrUtil::ToI2("CloseWindowAfter@Sec", std::llrint(_remainingTime)));
    if (_remainingTime <= 0) Expire();
}

void TimerClose::Expire() {
    // First, because the next announcement in the queue starts this countdown again.
    SetActive(false);
    PopupMgr& popups = PopupMgr::Instance();
    // Outside a mini-game, Update has just found the owner on top, so closing the top closes the
    // owner and can raise the clean event.
    _bMiniGame ? popups.BackOutOfMiniGame() : popups.RemovePopup();
}
