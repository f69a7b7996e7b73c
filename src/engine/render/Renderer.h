#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PageCache.h"
#include "engine/render/Texture.h"

/// Sends draw lists to OpenGL ES. Everything that it makes goes with the context.
class Renderer {
public:
    Renderer();

    /// Into the window.
    void Draw(const DrawList& list, glm::ivec2 size);
    /// Into a texture of the wanted size, whose pixels are then read back, bottom row first.
    void DrawInto(const DrawList& list, Texture& picture, glm::ivec2 size);
    /// Uploads what the texture holds that is new, and leaves it bound.
    static void Upload(Texture& texture);
    /// Uploads an atlas page ahead of the frame that draws it.
    void Preload(Texture& page);

private:
    void Run(const DrawList& list, glm::ivec2 size, unsigned framebuffer);
    void DrawQuads(size_t first, size_t count) const;
    void Light(const DrawList::Call& call, size_t screenQuad, glm::ivec2 size, unsigned framebuffer);
    static void Attach(Texture& target, glm::ivec2 size, unsigned framebuffer);

    int _screenUniform = 0;
    unsigned _pictureFramebuffer = 0;
    unsigned _lightFramebuffer = 0;
    Texture _lightMap;
    PageCache _pages;
};
