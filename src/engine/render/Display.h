#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Services.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Box.h"

class Camera;
class GlWindow;
class Renderer;

/// The screen: its size, and the picture of the scene on it.
class Display final : public Service<Display> {
public:
    explicit Display(Vec2 size);
    ~Display();

    /// In pixels.
    Vec2 Size;
    /// In pixels: what a notch or rounded corners hide. A desktop window has none.
    Edges CoveredEdges;
    Rect Bounds() const { return {Vec2{0}, Size}; }

    /// The first active camera in the scene, or null.
    Camera* MainCamera() const;

    /// Batches the scene as it stands, with no call to the graphics library.
    const DrawList& Batch();
    /// Opens a real window, which the scene is presented in from then on. Throws when there is no display.
    void OpenWindow(const std::string& title);
    /// Null without one.
    GlWindow* Window() const;
    /// Whether the screen may dim and sleep while the game runs. A window opened later follows it too.
    void SetScreenSleep(bool allowed);
    bool IsScreenSleepAllowed() const { return _bScreenSleep; }
    /// Draws the scene as it stands into the window and shows it as soon as it is drawn.
    void Present();
    /// Whether the window's size is not that of the frame it shows, which must then be drawn anew even where the
    /// frame would draw nothing.
    bool IsStale() const { return Window() && _shownSize != Size; }
    /// Draws the scene as it stands into a ".png" or ".jpg" file, and says whether that worked.
    bool SavePicture(const std::filesystem::path& file);
    /// Draws what the main camera sees, the world and the canvases that stand in it but none on the screen, into a
    /// sprite that holds it until the next call.
    const Sprite* Snapshot(Vec2 size);
    /// Writes the last snapshot, as SavePicture does.
    bool SaveSnapshot(const std::filesystem::path& file) const;
    /// Loads an atlas's pages now rather than when they are first drawn.
    void Preload(std::string_view atlas);
    /// Starts reading an atlas's pages on other threads, for a Preload to come.
    void ReadAhead(std::string_view atlas);
    /// Lets an atlas's pages go once nothing on screen draws them, to be read again if something does.
    void Release(std::string_view atlas);

    /// Made with the first picture or window frame, with a context of its own if there is no window.
    Renderer& GetRenderer();
    /// Whether the world may be drawn moved by whole pixels while a finger pans it, which a context whose viewports
    /// are too small for the screen cannot draw in place.
    bool MayPan() const;

private:
    struct Photo;

    mutable Handle<Camera> _camera;
    DrawList _list;
    std::unique_ptr<GlWindow> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Photo> _photo;
    bool _bScreenSleep = true;
    /// The size of the frame that the window shows.
    Vec2 _shownSize{0};
    int _framesSinceTrim = 0;
};
