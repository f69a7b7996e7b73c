#pragma once

#include <memory>
#include <optional>

#include "app/Game.h"
#include "app/driver/Sight.h"
#include "foundation/time/DateTime.h"
#include "platform/store/TemporaryFolder.h"

/// The whole game with no window, on a virtual clock, played through the real touch path.
/// What cannot be done throws std::runtime_error. Positions are screen pixels, y up.
class Harness {
public:
    struct Options {
        /// With no data folder, a temporary one is used.
        SettingValues Settings{.Player = "player"};
        unsigned Seed = 1;
        /// By default 06/01/2026 10:00:00, or where a reused folder left off.
        std::optional<DateTime> Now;
        /// A player document to put into the store first.
        std::filesystem::path Town;
    };

    /// No frame has run yet. A game still running is dropped unsaved, as if it were killed.
    void Launch(Options options);
    /// As the window's close button does.
    void Close();
    /// Closes, and launches again on the same data folder.
    void Relaunch(double secondsAway = 0);
    bool HasQuit() const;

    void Frame();
    void Wait(double seconds);
    void Until(std::string_view name, double seconds);
    void UntilPlayable();
    /// In the background with no frames, then two seconds back in front.
    void Away(double seconds);

    static bool IsVisible(std::string_view name) { return FindSight(name).has_value(); }
    static Sight See(std::string_view name);
    /// Of the first text at or below the named node.
    static std::string TextOf(std::string_view name);
    /// The paths of the visible texts that do not fit.
    static std::vector<std::string> Overflowing();
    static void Shot(const std::filesystem::path& file);

    void Tap(std::string_view name) { Hold(name, 0); }
    void Tap(Vec2 position) { Hold(position, 0); }
    void Hold(std::string_view name, double seconds);
    void Hold(Vec2 position, double seconds);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Above 1 zooms in.
    void Pinch(float factor);
    /// As the window's mouse wheel: a list under it scrolls, and elsewhere the town zooms.
    void Wheel(Vec2 position, float notches);
    void Back();
    void Type(std::string_view text);

    /// The mean time of a frame's update and layout since the last call.
    double TakeMeanUpdateMilliseconds();

private:
    Options _options;
    TemporaryFolder _folder;
    std::unique_ptr<Game> _game;
    std::chrono::duration<double, std::milli> _updateTime{};
    int _framesTimed = 0;
};
