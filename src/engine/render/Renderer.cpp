#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "engine/core/Files.h"
#include "engine/render/Atlases.h"

namespace {

/// Light is soft, so it is worked out coarsely.
constexpr int LIGHT_MAP_DIVISOR = 8;
/// What one frame sends of the pages on their way: a quarter of a full page, a millisecond or two.
constexpr std::size_t BYTES_A_FRAME = std::size_t{4} << 20;

/// With `defines` put after the source's first line, which names its version.
void AttachShader(GLuint program, GLenum kind, std::string_view asset, std::string_view defines = {}) {
    std::string source = ReadFile(AssetPath(asset));
    source.insert(source.find('\n') + 1, defines);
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

void Scissor(const Rect& clip) {
    const glm::ivec2 min(glm::round(clip.Min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.Max)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

Renderer::Renderer() {
    for (std::size_t shader = 0; shader < _programs.size(); ++shader) {
        for (std::size_t mipmapped = 0; mipmapped < _programs[shader].size(); ++mipmapped) {
            Program& program = _programs[shader][mipmapped];
            program.Id = glCreateProgram();
            AttachShader(program.Id, GL_VERTEX_SHADER, "shaders/quad.vert");
            AttachShader(program.Id, GL_FRAGMENT_SHADER, "shaders/quad.frag",
                         fmt::format("#define SHADER {}\n#define MIPMAPPED {}\n", shader, mipmapped));
            glLinkProgram(program.Id);
            program.Screen = glGetUniformLocation(program.Id, "screen");
        }
    }
    // Without the levels to choose from, the renderer need not work out which one each pixel wants.
    glGenSamplers(1, &_firstLevel);
    glSamplerParameteri(_firstLevel, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(_firstLevel, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_firstLevel, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glGenFramebuffers(1, &_pictureFramebuffer);
    glGenFramebuffers(1, &_lightFramebuffer);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    _clear = {.Size = {1, 1}, .Pixels = {0, 0, 0, 0}, .ChangedTo = 1};
}

std::vector<PageUpload>::iterator Renderer::Arriving(const Texture& page) {
    return std::ranges::find(_arriving, &page, [](const PageUpload& upload) { return &upload.Page(); });
}

bool Renderer::HasArrived(const Texture& texture) {
    return texture.File.empty() || (texture.Id != 0 && Arriving(texture) == _arriving.end());
}

void Renderer::Receive() {
    std::size_t left = BYTES_A_FRAME;
    for (PageUpload& upload : _arriving) {
        if (left == 0) break;
        if (upload.IsRead()) left -= std::min(left, upload.Send(left));
    }
    std::erase_if(_arriving, [](const PageUpload& upload) { return upload.IsDone(); });
    std::erase_if(_dropped, [](const auto& reading) {
        return reading.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    });
}

void Renderer::Upload(Texture& texture) {
    if (!HasArrived(texture)) {
        const auto arriving = Arriving(texture);
        if (arriving == _arriving.end()) {
            PageUpload(texture).Send(SIZE_MAX);
        } else {
            arriving->Send(SIZE_MAX);
            _arriving.erase(arriving);
        }
    } else if (texture.Id == 0) {
        Allocate(texture, 1);
    }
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

void Renderer::Release(Texture& page) {
    if (_pages.Drop(page)) Forget(page);
}

void Renderer::Forget(Texture& page) {
    if (const auto arriving = Arriving(page); arriving != _arriving.end()) _arriving.erase(arriving);
    glDeleteTextures(1, &page.Id);
    page.Id = 0;
    if (page.Reading.valid()) _dropped.push_back(std::exchange(page.Reading, {}));
}

void Renderer::Draw(const DrawList& list, glm::ivec2 size) {
    Run(list, size, 0, false);
}

void Renderer::DrawInto(const DrawList& list, Texture& picture, glm::ivec2 size) {
    Attach(picture, size, _pictureFramebuffer);
    Run(list, size, _pictureFramebuffer, true);
    picture.Pixels.resize(size_t(size.x) * size.y * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
}

void Renderer::DrawOffscreen(const DrawList& list, Texture& target, glm::ivec2 size) {
    Attach(target, size, _pictureFramebuffer);
    Run(list, size, _pictureFramebuffer, false);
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

void Renderer::Run(const DrawList& list, glm::ivec2 size, unsigned framebuffer, bool everyPage) {
    Receive();
    // After the list's own quads comes one over the whole screen, for the light.
    const Quad screen{Cover({Vec2{0}, Vec2(size)}), {Vec2{0}, Vec2{1}}, {255, 255, 255, 255}};
    const auto bytes = static_cast<GLsizeiptr>(list.Quads.size() * sizeof(Quad));
    glBufferData(GL_ARRAY_BUFFER, bytes + GLsizeiptr{sizeof screen}, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.Quads.data());
    glBufferSubData(GL_ARRAY_BUFFER, bytes, sizeof screen, &screen);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    for (const auto& programs : _programs) {
        for (const Program& program : programs) {
            glUseProgram(program.Id);
            glUniform2f(program.Screen, float(size.x), float(size.y));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.23f, 0.15f, 0.13f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    for (const DrawList::Call& call : list.Calls) {
        for (GLenum slot = 0; slot < call.Textures.size(); ++slot) {
            Texture* texture = call.Textures[slot];
            if (texture && !everyPage && !HasArrived(*texture)) {
                if (Arriving(*texture) == _arriving.end()) {
                    Atlases::ReadAhead(*texture);
                    _arriving.emplace_back(*texture);
                }
                texture = &_clear;
            }
            glActiveTexture(GL_TEXTURE0 + slot);
            texture ? Upload(*texture) : glBindTexture(GL_TEXTURE_2D, 0);
        }
        Scissor(call.Clip);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Use(call.Shader, call.IsMipmapped);
        call.IsLighting ? Light(call, list.Quads.size(), size, framebuffer) : DrawQuads(call.First, call.Count);
    }
    for (Texture* page : _pages.EndFrame(list)) Forget(*page);
}

void Renderer::Use(DrawList::eShader shader, bool mipmapped) const {
    glUseProgram(_programs[static_cast<std::size_t>(shader)][mipmapped ? 1 : 0].Id);
    glBindSampler(0, mipmapped ? 0 : _firstLevel);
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
    attribute(1, GL_UNSIGNED_BYTE, false, offsetof(Quad, Kind));
    attribute(4, GL_FLOAT, false, offsetof(Quad, Part));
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
    Use(DrawList::eShader::Picture, false);
    DrawQuads(screenQuad, 1);
}
