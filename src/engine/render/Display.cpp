#include "engine/render/Display.h"

#include <SDL_image.h>
#include <malloc.h>

#include <utility>

#include "engine/render/Atlases.h"
#include "engine/render/Camera.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScenePainter.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int JPEG_QUALITY = 92;
constexpr int MMAP_THRESHOLD = 1 << 20;
/// Above what a frame takes and frees, so that the heap's top is not given back and faulted in again every frame.
constexpr int TRIM_THRESHOLD = 16 << 20;
/// Five seconds at the frame rate wanted; a trim takes a few milliseconds.
constexpr int FRAMES_BETWEEN_TRIMS = 300;

bool Write(const Texture& picture, const std::filesystem::path& file) {
    const std::filesystem::path kind = file.extension();
    if (kind != ".png" && kind != ".jpg" && kind != ".jpeg") return false;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.Size.x, picture.Size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!surface) return false;
    const std::uint8_t* from = picture.Pixels.data();
    for (int y = picture.Size.y - 1; y >= 0; --y) {
        auto* to = static_cast<std::uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch;
        for (int x = 0; x < picture.Size.x; ++x, from += 4) to = std::copy_n(from, 3, to);
    }
    if (kind == ".png") return IMG_SavePNG(surface.get(), file.c_str()) == 0;
    return IMG_SaveJPG(surface.get(), file.c_str(), JPEG_QUALITY) == 0;
}

Camera* FindCamera(const Node& node) {
    if (!node.IsActive() || node.Space != Node::eSpace::Inherited) return nullptr;
    auto* camera = node.Get<Camera>();
    for (size_t i = 0; !camera && i < node.Children().size(); ++i) camera = FindCamera(*node.Children()[i]);
    return camera;
}

}  // namespace

struct Display::Photo {
    Texture Picture;
    Texture Snapshot;
    Sprite Print;
};

Display::Display(Vec2 size) : Size(size), _photo(std::make_unique<Photo>()) {}

Display::~Display() = default;

Camera* Display::MainCamera() const {
    if (!_camera || !_camera->IsActive()) _camera = FindCamera(Scene::Instance().Root());
    return _camera.Get();
}

const DrawList& Display::Batch() {
    _list.Begin(Bounds());
    ScenePainter(_list).PaintScene();
    return _list;
}

void Display::OpenWindow(const std::string& title) {
    // Pages read on other threads, and the driver's textures, are freed long after they were made. A fixed threshold
    // gives each back to the system when it goes, where the default's rising one keeps it in the heap for good.
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD);
    // A fixed mmap threshold leaves the trim threshold at its small default, which handed the top of the heap back
    // several times a frame; the periodic trim in Present gives back what stays free.
    mallopt(M_TRIM_THRESHOLD, TRIM_THRESHOLD);
    _window = std::make_unique<GlWindow>(title, Size);
    Size = _window->PixelSize();
    _window->SetScreenSaver(_bScreenSleep);
}

void Display::SetScreenSleep(bool allowed) {
    _bScreenSleep = allowed;
    if (GlWindow* window = Window()) window->SetScreenSaver(allowed);
}

GlWindow* Display::Window() const {
    return _window && _window->IsReal() ? _window.get() : nullptr;
}

Renderer& Display::GetRenderer() {
    if (!_window) _window = std::make_unique<GlWindow>();
    if (!_renderer) _renderer = std::make_unique<Renderer>();
    return *_renderer;
}

bool Display::MayPan() const {
    return !_renderer || _renderer->DrawsPanned(Size);
}

void Display::Present() {
    const DrawList& list = Batch();
    Renderer& renderer = GetRenderer();
    // Shown as soon as it is drawn. Drawn only after the swap before it, it also takes the window's new size, which
    // the software renderer reads again only once a frame has been swapped.
    renderer.Draw(list, Size);
    _window->Swap();
    _shownSize = Size;
    // What the renderer takes for a frame and frees once it is drawn leaves free pages between used ones, which the
    // heap gives back only when asked.
    if (++_framesSinceTrim >= FRAMES_BETWEEN_TRIMS) {
        _framesSinceTrim = 0;
        malloc_trim(0);
    }
}

bool Display::SavePicture(const std::filesystem::path& file) {
    GetRenderer().DrawInto(Batch(), _photo->Picture, Size);
    return Write(_photo->Picture, file);
}

const Sprite* Display::Snapshot(Vec2 size) {
    _list.Begin({Vec2{0}, size});
    if (const Camera* camera = MainCamera()) ScenePainter(_list).PaintTown(camera->View(_list.Clip));
    GetRenderer().DrawInto(_list, _photo->Snapshot, size);
    _photo->Print = {"snapshot", &_photo->Snapshot, {Vec2{0}, Vec2{1}}, Rect::Around(Vec2{0}, size)};
    return &_photo->Print;
}

bool Display::SaveSnapshot(const std::filesystem::path& file) const {
    return !_photo->Snapshot.Pixels.empty() && Write(_photo->Snapshot, file);
}

void Display::ReadAhead(std::string_view atlas) {
    if (Window()) Atlases::Instance().ReadAhead(atlas);
}

void Display::Release(std::string_view atlas) {
    if (!Window()) return;
    for (Texture* page : Atlases::Instance().PagesOf(atlas)) GetRenderer().Release(*page);
}

void Display::Preload(std::string_view atlas) {
    if (!Window()) return;
    for (Texture* page : Atlases::Instance().PagesOf(atlas)) GetRenderer().Preload(*page);
}
