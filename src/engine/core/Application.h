#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Services.h"

/// What the player presses with: a finger, or the window's mouse.
enum class ePointer { Touch, Mouse };

/// What the game asks of the loop that runs it, and what that loop tells the game.
class Application final : public Service<Application> {
public:
    int TargetFrameRate = 60;
    /// Only every Nth frame is drawn.
    int RenderInterval = 1;

    /// True on going to the background, false on coming back.
    Event<bool> OnPause;
    /// Raised once, just before OnQuit: the last chance to pay what the player is owed.
    Event<> OnBeforeQuit;
    /// Raised once, last of all: the time to save.
    Event<> OnQuit;
    /// What the last press came from, so that words can say "click" to a mouse.
    ePointer LastPointer = ePointer::Touch;
    /// Raised when a press comes from the other kind of pointer: the words on screen change with it.
    Event<> OnPointerChanged;

    void SetPointer(ePointer pointer) {
        if (std::exchange(LastPointer, pointer) != pointer) OnPointerChanged.Raise();
    }

    /// Ends the run when this frame is over.
    void Quit() { _bQuitting = true; }
    bool IsQuitting() const { return _bQuitting; }

private:
    bool _bQuitting = false;
};
