/*
 * Drives a simulated game frame by frame, with time counted in frames and not by the real clock.
 * Every gesture is fed to Input as a finger or key and followed by at least one Frame, so that the
 * game sees each step before the next. Names are looked up through FindSight, so only what is
 * visible can be used. Launch must come before anything else, since the other calls work on the
 * running game's services. The virtual time is kept in a file in the data folder, from which a
 * later launch can carry on.
 */
#include "app/driver/Harness.h"

#include <fmt/format.h>

#include <fstream>

#include "app/GameMgr.h"
#include "app/driver/StoreTown.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Display.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "foundation/time/TimeMgr.h"
#include "platform/device/VirtualDevice.h"

namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int FINGER = 0;
constexpr const char* CLOCK_FILE = "virtual-clock";

// Rounds to the nearest frame: 0.5 seconds is 30 frames, and 0.004 seconds is none.
std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * FRAMES_PER_SECOND);
}

// With no clock file, or one that does not parse, the game starts at a fixed time, so that runs
// can be repeated.
DateTime WhereItLeftOff(const std::filesystem::path& dataDir) {
    std::string text;
    std::getline(std::ifstream(dataDir / CLOCK_FILE), text);
    return DateTime::Parse(text).value_or(DateTime(2026, 6, 1, 10));
}

}  // namespace

void Harness::Launch(Options options) {
    // The old game goes first; otherwise it would still be alive while the assignment below builds
    // the new one.
    _game.reset();
    setenv("TZ", "UTC", 1);
    _options = std::move(options);
    // A reference into the stored options, so the temporary folder's path is kept there for Close
    // and Relaunch.
    std::filesystem::path& dataDir = _options.Settings.DataDir;
    if (dataDir.empty()) dataDir = _folder.Path();
    const DateTime now = _options.Now.value_or(WhereItLeftOff(dataDir));
    _game = std::make_unique<Game>(_options.Settings, Game::Simulation{_options.Seed, now.ToLocalTime()});
    // Needs the store that the new game has just set up, and must come before the first frame,
    // while no records have been loaded.
    if (!_options.Town.empty()) StoreTown(_options.Town);
}

void Harness::Close() {
    _game->Close();
    // The game object is still alive after its Close, so its clock can still be read.
    std::ofstream(_options.Settings.DataDir / CLOCK_FILE) << TimeMgr::DeviceTime().ToString();
}

void Harness::Relaunch(double secondsAway) {
    Close();
    // The time is read while the old game still exists, before Launch drops it. Town is left
    // empty, so the saved records are not overwritten by the starting document.
    Launch({_options.Settings, _options.Seed + 1, TimeMgr::DeviceTime().AddSeconds(secondsAway)});
}

bool Harness::HasQuit() const {
    return Application::Instance().IsQuitting();
}

void Harness::Frame() {
    if (HasQuit()) return;
    const auto start = std::chrono::steady_clock::now();
    RunFrame(TICKS_PER_SECOND / FRAMES_PER_SECOND);
    _updateTime += std::chrono::steady_clock::now() - start;
    ++_framesTimed;
    // A quit asked for during the frame is completed here, and later calls to Frame do nothing.
    if (HasQuit()) Close();
}

void Harness::Wait(double seconds) {
    for (std::int64_t left = FramesIn(seconds); left > 0 && !HasQuit(); --left) Frame();
}

void Harness::Until(std::string_view name, double seconds) {
    // Looks before each frame, so a name that is already visible costs no frames; See then throws
    // if time ran out.
    for (std::int64_t left = FramesIn(seconds); left > 0 && !IsVisible(name); --left) Frame();
    See(name);
}

void Harness::UntilPlayable() {
    constexpr double PATIENCE = 20;
    // The flag is tested before the count, so a town that becomes ready on the last of the 1200
    // frames still passes.
    for (std::int64_t left = FramesIn(PATIENCE); !GameMgr::Instance().IsInitFinish; --left) {
        if (left == 0) throw std::runtime_error("the town never became playable");
        Frame();
    }
}

void Harness::Away(double seconds) {
    Application::Instance().OnPause.Raise(true);
    // The clock jumps between the two pause events and no frame runs, so the game meets the whole
    // absence at once on its return. The cast holds because Launch always makes a simulated game.
    dynamic_cast<VirtualDevice&>(Device::Instance()).Skip(seconds);
    Application::Instance().OnPause.Raise(false);
    Wait(2);
}

Sight Harness::See(std::string_view name) {
    const std::optional<Sight> sight = FindSight(name);
    if (!sight) throw std::runtime_error(fmt::format("{} is not visible", name));
    return *sight;
}

std::string Harness::TextOf(std::string_view name) {
    const Text* text = See(name).At->GetBelow<Text>();
    if (!text) throw std::runtime_error(fmt::format("{} has no text", name));
    return text->GetText();
}

std::vector<std::string> Harness::Overflowing() {
    std::vector<std::string> paths;
    for (const Sight& sight : LookAround()) {
        // A text with no name of its own answers to what holds it.
        for (std::vector<const Node*> nodes{sight.At}; !nodes.empty();) {
            const Node& node = *nodes.back();
            nodes.pop_back();
            if (Text* text = node.Get<Text>(); text && text->Overflows())
                paths.push_back(sight.Path() + ": " + text->GetText());
            for (const auto& child : node.Children()) {
                // Named children are left out because they have a Sight of their own when visible;
                // walking them here would report their texts twice.
                if (child->IsActive() && child->Name.empty()) nodes.push_back(child.get());
            }
        }
    }
    return paths;
}

void Harness::Shot(const std::filesystem::path& file) {
    if (!Display::Instance().SavePicture(file)) throw std::runtime_error("cannot write " + file.string());
}

void Harness::Hold(std::string_view name, double seconds) {
    const Sight sight = See(name);
    // Only a hold by name is checked like this; one by position presses whatever is there.
    if (!sight.CanBeTapped()) throw std::runtime_error(sight.Path() + " is covered or disabled");
    Hold(sight.Area.Center(), seconds);
}

void Harness::Hold(Vec2 position, double seconds) {
    Input::Instance().Press(FINGER, position);
    // Press and release fall in different frames even for a tap of 0 seconds, so the game sees the
    // finger down.
    Frame();
    Wait(seconds);
    Input::Instance().Release(FINGER, position);
    Frame();
}

void Harness::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::Instance().Press(FINGER, from);
    Frame();
    // At least one step, so that a drag of 0 seconds still moves before it lets go. In 0.1 seconds
    // the finger covers the way in 6 equal steps.
    const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        Input::Instance().Move(FINGER, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frame();
    }
    Input::Instance().Release(FINGER, to);
    Frame();
}

void Harness::Pinch(float factor) {
    constexpr float SPAN = 600;
    constexpr int FRAMES = 15;
    // The first frame sends the starting span, which the later ones are measured against. A factor
    // of 2 goes from 600 to 1200 pixels in 15 steps.
    for (int frame = 0; frame <= FRAMES; ++frame) {
        Input::Instance().Pinch(std::lerp(SPAN, SPAN * factor, static_cast<float>(frame) / FRAMES));
        Frame();
    }
    Input::Instance().EndPinch();
    Frame();
    Frame();
}

void Harness::Wheel(Vec2 position, float notches) {
    // The window turns a notch into a pinch of 90 pixels on fingers 1200 apart.
    constexpr float ZOOM_PER_NOTCH = 1.075f;
    // Only a turn that no widget takes becomes a zoom: 2 notches pinch by about 1.16, and negative
    // notches give a factor below 1, which zooms out.
    if (!Widgets::Instance().Wheel(position, notches)) return Pinch(std::pow(ZOOM_PER_NOTCH, notches));
    Frame();
}

void Harness::Back() {
    Input::Instance().PressBack();
    Frame();
}

void Harness::Type(std::string_view text) {
    Input::Instance().Type(text);
    Frame();
}

double Harness::TakeMeanUpdateMilliseconds() {
    // Both totals are reset as they are read, and the divisor is at least 1, so with no frames
    // timed the answer is 0.
    return std::exchange(_updateTime, {}).count() / std::max(std::exchange(_framesTimed, 0), 1);
}
