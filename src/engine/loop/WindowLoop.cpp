/*
 * Paces the game and feeds it the window's events. Each pass waits for the next frame time, drains
 * the events into Input, moves the wheel's imaginary pinch one step, runs the frame and presents
 * it when due. In the background the loop blocks on events and runs no frames until the window
 * returns or the application quits. Wheel turns that no widget takes add up to a distance, which
 * the following frames work off bit by bit.
 */
#include "engine/loop/WindowLoop.h"

#include <SDL.h>

#include <thread>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Display.h"
#include "engine/render/GlWindow.h"
#include "engine/ui/Widgets.h"

namespace {

// Finger numbers are reduced to less than this, so no finger can share the mouse's number.
constexpr int MOUSE_ID = 1 << 20;
/// A stall is not made up for in one leap.
constexpr Ticks LONGEST_FRAME = TICKS_PER_SECOND / 3;

constexpr float PINCH_PIXELS_PER_NOTCH = 90;
constexpr float PINCH_START_SPAN = 1200;
constexpr float PINCH_SHARE_PER_FRAME = 0.25f;

}  // namespace

void WindowLoop::Run() {
    const Application& application = Application::Instance();
    Display& display = Display::Instance();
    while (!application.IsQuitting()) {
        SDL_Event event;
        if (_bInBackground) {
            // Handles one event at a time, so that the loop checks after each whether to quit or
            // to start drawing again.
            if (SDL_WaitEvent(&event)) Handle(event);
            continue;
        }
        // The wait comes before the polling, so the frame also gets the events that arrived
        // meanwhile.
        const Ticks elapsed = AwaitFrame();
        while (SDL_PollEvent(&event)) Handle(event);
        FollowWheel();
        display.Size = glm::max(display.Window()->PixelSize(), 1.f);
        RunFrame(elapsed);
        // An event handled above may have put the window in the background; the frame has then run
        // but is not drawn.
        if (_bInBackground) continue;
        // A frame at a new size is drawn at once, even where it would draw nothing, so that the window never shows
        // the old size's picture in it.
        if (FrameClock::Instance().Frame() % application.RenderInterval == 0 || display.IsStale()) display.Present();
    }
    // News that came while it was minimised, such as of another device, must be heard before the last save.
    if (_bInBackground) RunFrame(LONGEST_FRAME);
}

Ticks WindowLoop::AwaitFrame() {
    std::this_thread::sleep_until(_nextFrame);
    const Clock::time_point now = Clock::now();
    const auto period = Clock::duration(std::chrono::seconds{1}) / Application::Instance().TargetFrameRate;
    // A slightly late frame keeps the rhythm, and a very late one restarts it instead of causing a
    // burst. With a period of 20 and a frame planned for 100, waking at 105 plans 120, but waking
    // at 150 plans 150.
    _nextFrame = std::max(_nextFrame + period, now);
    const std::chrono::duration<double> elapsed = now - std::exchange(_lastFrame, now);
    return std::min(ToTicks(elapsed.count()), LONGEST_FRAME);
}

void WindowLoop::Handle(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
        case SDL_QUIT: return Application::Instance().Quit();
        case SDL_WINDOWEVENT:
            // Whatever is on screen, and whether or not the library makes a quit of it.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Application::Instance().Quit();
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                SetBackground(false);
            }
            return;
        case SDL_KEYDOWN:
            // A held key sends repeats: escape counts once, while backspace goes on rubbing out.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.PressBack();
            if (event.key.keysym.sym == SDLK_BACKSPACE) input.Type("\b");
            return;
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_MOUSEWHEEL: return HandleWheel(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return HandleFinger(event);
        default: return;
    }
}

void WindowLoop::HandleMouse(const SDL_Event& event) {
    const GlWindow& window = *Display::Instance().Window();
    Input& input = Input::Instance();
    if (event.type == SDL_MOUSEMOTION) {
        // Without the button down the mouse is no finger, so hovering is ignored.
        if (_bMouseDown) input.Move(MOUSE_ID, window.ToScreen({event.motion.x, event.motion.y}));
    } else if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        // SDL can also make mouse events out of touches; those are kept out by the condition
        // above, as HandleFinger already deals with the fingers.
        _bMouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        if (_bMouseDown) Application::Instance().SetPointer(ePointer::Mouse);
        const Vec2 position = window.ToScreen({event.button.x, event.button.y});
        _bMouseDown ? input.Press(MOUSE_ID, position) : input.Release(MOUSE_ID, position);
    }
}

void WindowLoop::HandleWheel(const SDL_Event& event) {
    // A list under the pointer scrolls; anywhere else the wheel zooms the town.
    const Vec2 position = Display::Instance().Window()->ToScreen({event.wheel.mouseX, event.wheel.mouseY});
    if (!Widgets::Instance().Wheel(position, event.wheel.preciseY)) {
        // Added to what is left, so quick notches make one longer pinch and turning back shortens
        // it.
        _pinchLeft += event.wheel.preciseY * PINCH_PIXELS_PER_NOTCH;
    }
}

void WindowLoop::HandleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const auto id = static_cast<int>(event.tfinger.fingerId % MOUSE_ID);
    // SDL gives shares of the window with y down: 0.25 and 0.2 in a window of 800 by 600 become
    // 200 and 480.
    const Vec2 position = Vec2{event.tfinger.x, 1 - event.tfinger.y} * Display::Instance().Size;
    Input& input = Input::Instance();
    if (event.type == SDL_FINGERDOWN) {
        Application::Instance().SetPointer(ePointer::Touch);
        input.Press(id, position);
    }
    if (event.type == SDL_FINGERMOTION) input.Move(id, position);
    if (event.type == SDL_FINGERUP) input.Release(id, position);
}

void WindowLoop::SetBackground(bool background) {
    // Several window events can report the same return, but listeners should hear of each change
    // once.
    if (std::exchange(_bInBackground, background) == background) return;
    // Restarts the measurement, so the first frame after the return does not count the time away.
    _lastFrame = Clock::now();
    Application::Instance().OnPause.Raise(background);
}

void WindowLoop::FollowWheel() {
    Input& input = Input::Instance();
    // With less than a pixel left, or once the mouse is pressed, the rest is dropped and the
    // fingers are lifted if they were down.
    if (std::abs(_pinchLeft) < 1 || _bMouseDown) {
        _pinchLeft = 0;
        if (std::exchange(_pinchSpan, 0.f) > 0) input.EndPinch();
        return;
    }
    // The first frame only puts the fingers down at the starting span. Each later one covers a
    // quarter of the rest: of 90 pixels 22.5, then about 16.9 of the remaining 67.5, so the
    // movement eases out.
    const float step = _pinchSpan > 0 ? _pinchLeft * PINCH_SHARE_PER_FRAME : 0;
    _pinchLeft -= step;
    // Kept at 1 or more, because a span of 0 means lifted, both here and in Input.
    _pinchSpan = std::max((_pinchSpan > 0 ? _pinchSpan : PINCH_START_SPAN) + step, 1.f);
    input.Pinch(_pinchSpan);
}
