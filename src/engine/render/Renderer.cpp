#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <numeric>

#include "engine/core/Files.h"
#include "engine/render/Atlases.h"

namespace {

/// Light is soft, so it is worked out coarsely.
constexpr int LIGHT_MAP_DIVISOR = 8;
constexpr int LAST_MIP_LEVEL = Texture::PAGE_LEVELS - 1;

void AttachShader(GLuint program, GLenum kind, std::string_view asset) {
    const std::string source = ReadFile(AssetPath(asset));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw LoadError(asset, 0, log.data());
    }
    glAttachShader(program, shader);
}

void Allocate(Texture& texture, int levels) {
    glGenTextures(1, &texture.Id);
    glBindTexture(GL_TEXTURE_2D, texture.Id);
    glTexStorage2D(GL_TEXTURE_2D, levels, texture.Channels == 1 ? GL_R8 : GL_RGBA8, texture.Size.x, texture.Size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// A page file holds the page and, below it, its smaller levels, level n in 2^n bands of rows side by side. Making
/// them here instead, as the driver would, costs a compile on the first page and, on each, time the frame waits for.
void LoadPage(Texture& page) {
    const std::shared_ptr<SDL_Surface> surface = Atlases::Pixels(page);
    page.Reading = {};
    int rows = page.Size.y;
    for (int level = 1; level <= LAST_MIP_LEVEL; ++level) rows += page.Size.y >> (2 * level);
    if (!surface || surface->w != page.Size.x || surface->h != rows || surface->pitch != surface->w * 4)
        throw LoadError(page.File, 0, "not this atlas page");
    Allocate(page, LAST_MIP_LEVEL + 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->w);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page.Size.x, page.Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (int level = 1, top = page.Size.y; level <= LAST_MIP_LEVEL; top += page.Size.y >> (2 * level), ++level) {
        const int width = page.Size.x >> level;
        const int bandRows = page.Size.y >> (2 * level);
        for (int band = 0; band < 1 << level; ++band) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, band * bandRows, width, bandRows, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels + ptrdiff_t{top} * surface->pitch + ptrdiff_t{band} * width * 4);
        }
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Scissor(const Rect& clip) {
    const glm::ivec2 min(glm::round(clip.Min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.Max)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

Renderer::Renderer() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, "shaders/quad.vert");
    AttachShader(program, GL_FRAGMENT_SHADER, "shaders/quad.frag");
    glLinkProgram(program);
    glUseProgram(program);
    _screenUniform = glGetUniformLocation(program, "screen");
    std::array<GLint, DrawList::TEXTURE_SLOTS> units{};
    std::iota(units.begin(), units.end(), 0);
    glUniform1iv(glGetUniformLocation(program, "pages"), units.size(), units.data());

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glGenFramebuffers(1, &_pictureFramebuffer);
    glGenFramebuffers(1, &_lightFramebuffer);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
}

void Renderer::Upload(Texture& texture) {
    if (texture.Id == 0) texture.File.empty() ? Allocate(texture, 1) : LoadPage(texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id);
    if (texture.ChangedTo <= texture.ChangedFrom) return;
    const size_t first = size_t(texture.ChangedFrom) * texture.Size.x * texture.Channels;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.ChangedFrom, texture.Size.x, texture.ChangedTo - texture.ChangedFrom,
                    texture.Channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, &texture.Pixels[first]);
    texture.ChangedFrom = texture.Size.y;
    texture.ChangedTo = 0;
}

void Renderer::Preload(Texture& page) {
    Upload(page);
    _pages.Hold(page);
}

void Renderer::Draw(const DrawList& list, glm::ivec2 size) {
    Run(list, size, 0);
}

void Renderer::DrawInto(const DrawList& list, Texture& picture, glm::ivec2 size) {
    Attach(picture, size, _pictureFramebuffer);
    Run(list, size, _pictureFramebuffer);
    picture.Pixels.resize(size_t(size.x) * size.y * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
}

void Renderer::Attach(Texture& target, glm::ivec2 size, unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (target.Size != size) {
        glDeleteTextures(1, &target.Id);
        target.Size = size;
        Allocate(target, 1);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Id, 0);
}

void Renderer::Run(const DrawList& list, glm::ivec2 size, unsigned framebuffer) {
    // After the list's own quads comes one over the whole screen, for the light.
    const Quad screen{Cover({Vec2{0}, Vec2(size)}), {Vec2{0}, Vec2{1}}, {255, 255, 255, 255}};
    const auto bytes = static_cast<GLsizeiptr>(list.Quads.size() * sizeof(Quad));
    glBufferData(GL_ARRAY_BUFFER, bytes + GLsizeiptr{sizeof screen}, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.Quads.data());
    glBufferSubData(GL_ARRAY_BUFFER, bytes, sizeof screen, &screen);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glUniform2f(_screenUniform, float(size.x), float(size.y));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.23f, 0.15f, 0.13f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    for (const DrawList::Call& call : list.Calls) {
        for (GLenum slot = 0; slot < call.Textures.size(); ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            call.Textures[slot] ? Upload(*call.Textures[slot]) : glBindTexture(GL_TEXTURE_2D, 0);
        }
        Scissor(call.Clip);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        call.IsLighting ? Light(call, list.Quads.size(), size, framebuffer) : DrawQuads(call.First, call.Count);
    }
    for (Texture* page : _pages.EndFrame(list)) {
        glDeleteTextures(1, &page->Id);
        page->Id = 0;
    }
}

void Renderer::DrawQuads(size_t first, size_t count) const {
    GLuint location = 0;
    const auto attribute = [&](int numbers, GLenum type, bool normalised, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
        // GL takes an offset into the bound buffer as a pointer.
        // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
        glVertexAttribPointer(location++, numbers, type, normalised, sizeof(Quad),
                              reinterpret_cast<const void*>(first * sizeof(Quad) + offset));
        // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    };
    attribute(4, GL_FLOAT, false, offsetof(Quad, Place.X));
    attribute(2, GL_FLOAT, false, offsetof(Quad, Place.Origin));
    attribute(4, GL_FLOAT, false, offsetof(Quad, Uv));
    attribute(4, GL_UNSIGNED_BYTE, true, offsetof(Quad, Tint));
    attribute(4, GL_UNSIGNED_BYTE, true, offsetof(Quad, Effects));
    attribute(2, GL_UNSIGNED_BYTE, false, offsetof(Quad, Kind));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
}

void Renderer::Light(const DrawList::Call& call, size_t screenQuad, glm::ivec2 size, unsigned framebuffer) {
    Attach(_lightMap, glm::max(size / LIGHT_MAP_DIVISOR, 1), _lightFramebuffer);
    glViewport(0, 0, _lightMap.Size.x, _lightMap.Size.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(call.Ambient.R, call.Ambient.G, call.Ambient.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Screened rather than added, so that lamps close together do not burn out.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    DrawQuads(call.First, call.Count);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _lightMap.Id);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    DrawQuads(screenQuad, 1);
}
