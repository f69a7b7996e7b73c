/*
 * Starts SDL's video and opens an OpenGL ES 3 context, either hidden on the offscreen driver or in
 * a resizable window on a real display. Both constructors choose or check the driver first, then
 * share one routine that makes the window and its context. Window coordinates and drawable pixels
 * can differ on dense displays, so sizes and points are converted between them here.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/render/Atlases.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr glm::ivec2 LEAST_SIZE{640, 360};
constexpr float MOST_OF_DESKTOP = 0.9f;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Both sides shrink alike, to nine tenths of what would just fit: 2560 by 1440 on a usable 1920 by
// 1080 gives 0.75 * 0.9, so 1728 by 972. A size that fits is kept, as it is when the desktop
// cannot be measured.
Vec2 FitDesktop(Vec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2{desktop.w, desktop.h} / size;
    const float fit = std::min(room.x, room.y);
    return fit >= 1 ? size : size * fit * MOST_OF_DESKTOP;
}

}  // namespace

GlWindow::GlWindow() {
    // SDL picks its driver when video starts, so this comes first. The override priority also
    // beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn interrupt and terminate signals into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot draw");
    Open("", LEAST_SIZE, SDL_WINDOW_HIDDEN);
}

GlWindow::GlWindow(const std::string& title, Vec2 size) : _bReal(true) {
    // With no display the library quietly falls back to a driver that shows nothing.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // A failed start counts as "dummy", so that both cases end in the same error.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "dummy";
    if (driver == "offscreen" || driver == "dummy")
        throw std::runtime_error("There is no display to open a window on.");
    Open(title.c_str(), FitDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window, LEAST_SIZE.x, LEAST_SIZE.y);
    // Waits for the display's refresh at each swap. It acts on the current context, so it must
    // follow `Open`.
    SDL_GL_SetSwapInterval(1);
}

void GlWindow::Open(const char* title, glm::ivec2 size, unsigned flags) {
    // SDL reads these attributes as it creates the window and the context, so they are set before
    // either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    if (!_window) Fail("Cannot open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("OpenGL ES 3 is needed");
}

GlWindow::~GlWindow() {
#ifdef __SANITIZE_ADDRESS__
    // Once the graphics driver is unloaded, what it kept would look like leaks.
    __lsan_do_leak_check();
#endif
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::ShowError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

Vec2 GlWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Vec2 GlWindow::ToScreen(Vec2 point) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // The flip uses the window's own height, before scaling: in a window of 800 by 600 with 1600
    // by 1200 pixels, (100, 100) becomes (100, 500), then (200, 1000).
    return Vec2{point.x, static_cast<float>(size.y) - point.y} * PixelSize() / Vec2(size);
}

void GlWindow::SetIcon(const Sprite& icon) {
    const std::shared_ptr<SDL_Surface> page = Atlases::Pixels(*icon.Page);
    if (!page) return;
    const Vec2 pageSize(icon.Page->Size);
    // (0, 1) is the picture's top left, and page pixels count from the top, as the surface's rows
    // do.
    const glm::ivec2 corner(glm::round(icon.Uv.At({0, 1}) * pageSize));
    const glm::ivec2 size(glm::round(glm::abs(icon.Uv.Size()) * pageSize));
    // The page holds only the drawn part; the rest of the icon is clear.
    const glm::ivec2 from(glm::round(Vec2{icon.Drawn.Min.x, 1 - icon.Drawn.Max.y} * Vec2(size)));
    const glm::ivec2 drawn(glm::round(icon.Drawn.Size() * Vec2(size)));
    // Made in the page's own format, so that rows can be copied as bytes, four to a pixel.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> whole(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, page->format->format), SDL_FreeSurface);
    if (!whole) return;
    for (int y = 0; y < drawn.y; ++y) {
        const auto row = [](const SDL_Surface& surface, glm::ivec2 at) {
            // Rows are stepped by pitch, since a surface may pad them beyond their pixels.
            return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(at.y) * surface.pitch +
                   static_cast<std::ptrdiff_t>(at.x) * 4;
        };
        std::copy_n(row(*page, corner + from + glm::ivec2{0, y}), std::size_t(drawn.x) * 4,
                    row(*whole, from + glm::ivec2{0, y}));
    }
    // SDL keeps a copy, so the surface may be freed on return.
    SDL_SetWindowIcon(_window, whole.get());
}

void GlWindow::SetScreenSaver(bool allowed) {
    if (!_bReal) return;
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}
