#pragma once

#include <algorithm>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/PageCache.h"
#include "engine/render/PageUpload.h"
#include "engine/render/StillCache.h"
#include "engine/render/Texture.h"

/// Sends draw lists to OpenGL ES. Everything that it makes goes with the context.
class Renderer {
public:
    /// `mostViewport`, if above 0, narrows the context's largest viewport.
    explicit Renderer(int mostViewport = 0);
    /// Whether a panned list for a screen of that size is drawn in its place: its viewport must reach a margin past
    /// the screen.
    bool DrawsPanned(Vec2 size) const { return std::max(size.x, size.y) + DrawList::PAN_MARGIN <= float(_panHalf); }

    /// What a window frame needs before it draws: its pages, the plan of what to draw again, and that drawn into the
    /// cache, none of it into the window. `Draw` does it itself; only the tests call this apart, to draw a picture
    /// between the two, which makes `Draw` ready the list again.
    void Ready(const DrawList& list, glm::ivec2 size);
    /// Into the window, and on its way there, to be shown by the next swap. A page that the window has not drawn
    /// before comes over the next frames, read on another thread and sent a piece a frame, and until then what lies
    /// on it is left out.
    void Draw(const DrawList& list, glm::ivec2 size);
    /// Into a texture of the wanted size, whose pixels are then read back, bottom row first. Every page is drawn.
    void DrawInto(const DrawList& list, Texture& picture, glm::ivec2 size);
    /// As into the window, pages coming over the next frames, but into a texture of the wanted size, with nothing
    /// read back: a window's frame with no display.
    void DrawOffscreen(const DrawList& list, Texture& target, glm::ivec2 size);
    /// Uploads what the texture holds that is new, all of it now, and leaves it bound.
    void Upload(Texture& texture);
    /// Uploads an atlas page ahead of the frame that draws it.
    void Preload(Texture& page);
    /// How the last window frame was drawn from the cache, or null if it was drawn whole.
    const StillCache::Plan* StillPlan() const { return _stillPlan; }
    /// Lets a page go now, rather than when the budget needs its room; a frame that draws it again reads it anew.
    void Release(Texture& page);
    /// Whether some page that a window frame drew is still on its way.
    bool IsReceiving() const { return !_arriving.empty(); }

private:
    std::vector<PageUpload>::iterator Arriving(const Texture& page);
    bool HasArrived(const Texture& texture);
    /// Sends this frame's share of the pages on their way.
    void Receive();
    void Forget(Texture& page);
    void Run(const DrawList& list, glm::ivec2 size, unsigned framebuffer, bool everyPage);
    void Ready(const DrawList& list, glm::ivec2 size, unsigned framebuffer, bool everyPage);
    void Finish(const DrawList& list, glm::ivec2 size, unsigned framebuffer, bool everyPage);
    /// Draws the night's light maps and, into the cache, what the plan draws again, before the frame that copies it.
    void RedrawStill(const DrawList& list, const StillCache::Plan& plan, glm::ivec2 size);
    /// Copies the cache's picture into the window, depth left alone.
    void DrawCopies(const std::vector<StillCache::Copy>& copies, glm::ivec2 size, unsigned framebuffer) const;
    /// Draws a window frame from what the cache keeps and what the plan draws over it.
    void RunStill(const DrawList& list, const StillCache::Plan& plan, glm::ivec2 size, unsigned framebuffer);
    void RunSteps(const DrawList& list, const StillCache::Plan& plan, const std::vector<StillCache::Step>& steps,
                  glm::ivec2 size);
    void Bind(const StillCache::CallTextures& textures) const;
    /// Whether a window frame into this framebuffer can have a depth buffer, which the cache's steps need.
    bool HasDepth(unsigned framebuffer, glm::ivec2 size);
    /// Sets each tile's depth to that of its first live step and, if `clear`, every other tile's to 1.
    void WriteDepths(const std::vector<StillCache::TileDepth>& depths, glm::ivec2 size, bool clear);
    struct Program {
        unsigned Id = 0;
        int Screen = 0;
        int Depth = 0;
        int Shift = 0;
        int Scale = 0;
    };
    /// A uniform that the program lacks is at -1, which GL ignores.
    static Program Link(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    /// Draws boxes of pixels of a target of that size, each at its depth, with a program that takes them as
    /// depth.vert does.
    void DrawBoxes(const Program& program, std::span<const std::array<float, 5>> boxes, glm::ivec2 size) const;
    /// For a panned list, with the call's quads moved by `move` and by the pan if they are of the world.
    const Program& Use(const DrawList& list, const DrawList::Call& call, glm::ivec2 move = glm::ivec2{0}) const;
    const Program& Use(DrawList::eShader shader, bool mipmapped, bool panned = false) const;
    /// Where a list's quads are drawn in a target of that size: a panned list's over a viewport whose way from the
    /// shader's positions is exact.
    void Viewport(const DrawList& list, glm::ivec2 size) const;
    void DrawQuads(size_t first, size_t count) const;
    /// A call of lights' coarse map, on a grid that follows what it lights by whole texels where the context's
    /// viewports reach far enough to draw it so, else of the screen.
    void DrawLightMap(const DrawList& list, const DrawList::Call& call, Texture& map, glm::ivec2 size);
    /// For the quad after the list's own, which multiplies what lies beneath by a call of lights' map. It may change
    /// the viewport, which the caller sets back.
    const Program& UseLightMap(const DrawList& list, const DrawList::Call& call, glm::ivec2 size,
                               glm::ivec2 move = glm::ivec2{0}) const;
    void Light(const DrawList& list, const DrawList::Call& call, glm::ivec2 size, unsigned framebuffer);
    static void Attach(Texture& target, glm::ivec2 size, unsigned framebuffer);

    unsigned _quadBuffer = 0;
    Program _depthProgram;
    Program _copyProgram;
    int _copyMove = 0;
    /// Half the side of a panned list's viewport.
    int _panHalf = 0;
    unsigned _depthBuffer = 0;
    unsigned _stillDepth = 0;
    unsigned _frameDepth = 0;
    glm::ivec2 _frameDepthSize{0};
    int _windowDepthBits = -1;
    /// By shader, without mipmaps and with, for a list that is not panned and for one that is.
    std::array<std::array<std::array<Program, 2>, 2>, static_cast<std::size_t>(DrawList::eShader::Light) + 1> _programs;
    /// Samples a texture's first level alone.
    unsigned _firstLevel = 0;
    unsigned _pictureFramebuffer = 0;
    unsigned _lightFramebuffer = 0;
    unsigned _stillFramebuffer = 0;
    Texture _lightMap;
    /// One for each call of lights in a window frame, which all come before it is drawn.
    std::vector<Texture> _lightMaps;
    StillCache _still;
    const StillCache::Plan* _stillPlan = nullptr;
    /// The plan of the list made ready, which `_readied` is.
    const StillCache::Plan* _plan = nullptr;
    const DrawList* _readied = nullptr;
    /// Whether the frame being drawn had the cache copied into it before its plan was made, so that only what the
    /// plan redraws is copied again.
    bool _bCopiedAhead = false;
    /// Of each call of lights in the list, its light map.
    std::vector<std::size_t> _mapOf;
    /// What each call of the frame draws with: a page on its way is drawn as clear.
    std::vector<StillCache::CallTextures> _bound;
    /// Drawn in place of a page that has not arrived: clear, so that what lies on the page is left out.
    Texture _clear;
    PageCache _pages;
    /// In the order that frames first drew them.
    std::vector<PageUpload> _arriving;
    /// Reads of pages let go before they came: dropping the last hold on one waits for it, so they go once done.
    std::vector<std::shared_future<std::shared_ptr<SDL_Surface>>> _dropped;
};
