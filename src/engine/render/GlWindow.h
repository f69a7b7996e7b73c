#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct Sprite;

/// An OpenGL ES 3 context, in a real window or in none.
class GlWindow {
public:
    /// A context alone, which needs no display.
    GlWindow();
    /// Throws when there is no display to open it on.
    GlWindow(const std::string& title, Vec2 size);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    /// In a box of the window system's own, with or without a window open, until the player closes it. Without a
    /// display it shows nothing.
    static void ShowError(const std::string& title, const std::string& text);

    bool IsReal() const { return _bReal; }
    Vec2 PixelSize() const;
    /// From the window system's coordinates to screen pixels, y up.
    Vec2 ToScreen(Vec2 point) const;
    void SetIcon(const Sprite& icon);
    /// Whether the system may blank the screen, or put it to sleep, while the window is open.
    void SetScreenSaver(bool allowed);
    void Swap();

private:
    void Open(const char* title, glm::ivec2 size, unsigned flags);

    SDL_Window* _window{};
    void* _context{};
    bool _bReal = false;
};
