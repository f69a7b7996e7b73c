#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <utility>

#include "engine/core/Files.h"
#include "engine/render/Atlases.h"

namespace {

/// Light is soft, so it is worked out coarsely.
constexpr int LIGHT_MAP_DIVISOR = 8;
/// What one frame sends of the pages on their way: a quarter of a full page, a millisecond or two.
constexpr std::size_t BYTES_A_FRAME = std::size_t{4} << 20;
constexpr std::array<float, 3> BACKGROUND{0.23f, 0.15f, 0.13f};
/// Those of a Quad, as quad.vert reads them.
constexpr GLuint QUAD_ATTRIBUTES = 7;
/// Half the viewport of a panned list at most. Its quads may lie this far off the screen.
constexpr GLint MOST_PAN_HALF = 8192;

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

/// Of a light map that follows the world: its texels, a power of two each way, so that where a pixel samples it is
/// worked out exactly wherever it lies, with a texel more than the screen each way, so that no pixel samples past its
/// edge.
glm::ivec2 FollowingLightMapSize(glm::ivec2 size) {
    const glm::ivec2 least = (size + LIGHT_MAP_DIVISOR - 1) / LIGHT_MAP_DIVISOR + 3;
    return {std::bit_ceil(unsigned(least.x)), std::bit_ceil(unsigned(least.y))};
}

/// Where a light map's corner lies, on the grid of texels of what the call's quads place, more than a texel below and
/// left of the screen whose corner they place at `placed`. The map so follows what it lights by whole texels.
glm::ivec2 LightCorner(glm::ivec2 placed) {
    const auto below = [](int at) {
        return (at >= 0 ? at / LIGHT_MAP_DIVISOR : -((LIGHT_MAP_DIVISOR - 1 - at) / LIGHT_MAP_DIVISOR)) - 1;
    };
    return glm::ivec2{below(-placed.x), below(-placed.y)} * LIGHT_MAP_DIVISOR;
}

/// Where the call's quads place the screen's corner, to whole pixels: of the world, as far from it as the view has
/// moved it.
glm::ivec2 PlacedAt(const DrawList& list, const DrawList::Call& call) {
    if (!call.IsWorld) return glm::ivec2{0};
    return list.IsPanned ? list.Pan : glm::ivec2(glm::round(list.WorldOrigin));
}

void Scissor(const Rect& clip) {
    const glm::ivec2 min(glm::round(clip.Min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.Max)) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

Renderer::Renderer(int mostViewport) {
    std::array<GLint, 2> dims{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims.data());
    // A larger viewport would be clamped, and the panned list drawn out of place.
    const GLint most = std::min({dims[0], dims[1], mostViewport > 0 ? mostViewport : dims[0]});
    _panHalf = MOST_PAN_HALF;
    while (_panHalf > 1 && 2 * _panHalf > most) _panHalf /= 2;
    for (std::size_t shader = 0; shader < _programs.size(); ++shader) {
        for (std::size_t mipmapped = 0; mipmapped < 2; ++mipmapped) {
            for (std::size_t panned = 0; panned < 2; ++panned) {
                _programs[shader][mipmapped][panned] = Link(
                    "shaders/quad.vert", "shaders/quad.frag",
                    fmt::format("#define SHADER {}\n#define MIPMAPPED {}\n#define PANNED {}\n#define PAN_HALF {}.0\n",
                                shader, mipmapped, panned, _panHalf));
                glUseProgram(_programs[shader][mipmapped][panned].Id);
                glUniform1f(_programs[shader][mipmapped][panned].Scale, 1);
            }
        }
    }
    // Without the levels to choose from, the renderer need not work out which one each pixel wants.
    glGenSamplers(1, &_firstLevel);
    glSamplerParameteri(_firstLevel, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(_firstLevel, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_firstLevel, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    _depthProgram = Link("shaders/depth.vert", "shaders/depth.frag");
    _copyProgram = Link("shaders/depth.vert", "shaders/copy.frag");
    _copyMove = glGetUniformLocation(_copyProgram.Id, "move");

    glGenBuffers(1, &_depthBuffer);
    glGenBuffers(1, &_quadBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    glGenRenderbuffers(1, &_stillDepth);
    glGenRenderbuffers(1, &_frameDepth);
    glGenFramebuffers(1, &_pictureFramebuffer);
    glGenFramebuffers(1, &_lightFramebuffer);
    glGenFramebuffers(1, &_stillFramebuffer);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    _clear = {.Size = {1, 1}, .Pixels = {0, 0, 0, 0}, .ChangedTo = 1};
}

Renderer::Program Renderer::Link(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    const Program program{.Id = glCreateProgram()};
    AttachShader(program.Id, GL_VERTEX_SHADER, vertex, defines);
    AttachShader(program.Id, GL_FRAGMENT_SHADER, fragment, defines);
    glLinkProgram(program.Id);
    return {program.Id, glGetUniformLocation(program.Id, "screen"), glGetUniformLocation(program.Id, "depth"),
            glGetUniformLocation(program.Id, "shift"), glGetUniformLocation(program.Id, "scale")};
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
        if (upload.IsDone()) _still.Changed(upload.Page());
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
        _still.Changed(texture);
    } else if (texture.Id == 0) {
        Allocate(texture, 1);
        _still.Changed(texture);
    }
    glBindTexture(GL_TEXTURE_2D, texture.Id);
    if (texture.ChangedTo <= texture.ChangedFrom) return;
    _still.Changed(texture);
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

void Renderer::Ready(const DrawList& list, glm::ivec2 size) {
    Ready(list, size, 0, false);
}

void Renderer::Draw(const DrawList& list, glm::ivec2 size) {
    if (_readied != &list) Ready(list, size, 0, false);
    Finish(list, size, 0, false);
    // On to the renderer's threads now; the swap that `Display::Present` makes at once waits for them.
    glFlush();
}

void Renderer::DrawInto(const DrawList& list, Texture& picture, glm::ivec2 size) {
    Attach(picture, size, _pictureFramebuffer);
    _still.Changed(picture);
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
    Ready(list, size, framebuffer, everyPage);
    Finish(list, size, framebuffer, everyPage);
}

void Renderer::Ready(const DrawList& list, glm::ivec2 size, unsigned framebuffer, bool everyPage) {
    // While the last frame was drawn from the cache, the renderer's threads copy the cache as it stands while this
    // frame is planned and its redraw sent, rather than stand idle until then.
    _bCopiedAhead = false;
    if (!everyPage && _stillPlan && HasDepth(framebuffer, size)) {
        if (const std::vector<StillCache::Copy> copies = _still.CopiesAhead(list, size); !copies.empty()) {
            DrawCopies(copies, size, framebuffer);
            glFlush();
            _bCopiedAhead = true;
        }
    }
    Receive();
    _bound.assign(list.Calls.size(), {});
    for (std::size_t index = 0; index < list.Calls.size(); ++index) {
        for (std::size_t slot = 0; slot < DrawList::TEXTURE_SLOTS; ++slot) {
            Texture* texture = list.Calls[index].Textures[slot];
            if (texture && !everyPage && !HasArrived(*texture)) {
                if (Arriving(*texture) == _arriving.end()) {
                    Atlases::ReadAhead(*texture);
                    _arriving.emplace_back(*texture);
                }
                texture = &_clear;
            }
            if (texture) Upload(*texture);
            _bound[index][slot] = texture;
        }
    }
    // What stands still is kept for the window's frames; a picture is drawn whole.
    _plan = everyPage || !HasDepth(framebuffer, size) ? nullptr : _still.Prepare(list, _bound, size);
    if (!everyPage) _stillPlan = _plan;

    // After the list's own quads comes one for the light: over the whole screen, or over a light map that follows the
    // world, moved where the map lies.
    const Rect lit = DrawsPanned(Vec2(size)) ? Rect{Vec2{0}, Vec2(FollowingLightMapSize(size) * LIGHT_MAP_DIVISOR)}
                                             : Rect{Vec2{0}, Vec2(size)};
    const Quad screen{Cover(lit), {Vec2{0}, Vec2{1}}, {255, 255, 255, 255}};
    const auto bytes = static_cast<GLsizeiptr>(list.Quads.size() * sizeof(Quad));
    glBufferData(GL_ARRAY_BUFFER, bytes + GLsizeiptr{sizeof screen}, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.Quads.data());
    glBufferSubData(GL_ARRAY_BUFFER, bytes, sizeof screen, &screen);
    for (const auto& programs : _programs) {
        for (const auto& panned : programs) {
            for (const Program& program : panned) {
                glUseProgram(program.Id);
                glUniform2f(program.Screen, float(size.x), float(size.y));
                // Halfway, where a picture drawn whole has its quads, out of reach of the near and far planes.
                glUniform2f(program.Depth, 0.5f, 0);
            }
        }
    }
    if (_plan) RedrawStill(list, *_plan, size);
    _readied = &list;
}

void Renderer::Finish(const DrawList& list, glm::ivec2 size, unsigned framebuffer, bool everyPage) {
    _readied = nullptr;
    if (const StillCache::Plan* plan = _plan) {
        RunStill(list, *plan, size, framebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        Viewport(list, size);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        for (std::size_t index = 0; index < list.Calls.size(); ++index) {
            const DrawList::Call& call = list.Calls[index];
            Bind(_bound[index]);
            Scissor(call.Clip);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            Use(list, call);
            call.IsLighting ? Light(list, call, size, framebuffer) : DrawQuads(call.First, call.Count);
        }
    }
    if (framebuffer != 0 && !everyPage) {
        // Out of the way of a picture drawn into the same framebuffer at another size.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    for (Texture* page : _pages.EndFrame(list)) Forget(*page);
}

void Renderer::Bind(const StillCache::CallTextures& textures) const {
    for (GLenum slot = 0; slot < textures.size(); ++slot) {
        glActiveTexture(GL_TEXTURE0 + slot);
        glBindTexture(GL_TEXTURE_2D, textures[slot] ? textures[slot]->Id : 0);
    }
}

bool Renderer::HasDepth(unsigned framebuffer, glm::ivec2 size) {
    if (framebuffer != 0) {
        // A texture drawn into as a window frame gets a depth buffer of ours.
        if (_frameDepthSize != size) {
            glBindRenderbuffer(GL_RENDERBUFFER, _frameDepth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
            _frameDepthSize = size;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _frameDepth);
        return true;
    }
    if (_windowDepthBits < 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                              &_windowDepthBits);
    }
    return _windowDepthBits >= 16;
}

void Renderer::DrawBoxes(const Program& program, std::span<const std::array<float, 5>> boxes, glm::ivec2 size) const {
    glViewport(0, 0, size.x, size.y);
    glUseProgram(program.Id);
    glUniform2f(program.Screen, float(size.x), float(size.y));
    glBindBuffer(GL_ARRAY_BUFFER, _depthBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(boxes.size_bytes()), boxes.data(), GL_STREAM_DRAW);
    for (GLuint location = 2; location < QUAD_ATTRIBUTES; ++location) glDisableVertexAttribArray(location);
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof boxes[0], nullptr);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, sizeof boxes[0], reinterpret_cast<const void*>(4 * sizeof(float)));
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    for (GLuint location = 0; location < 2; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(boxes.size()));
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
}

void Renderer::WriteDepths(const std::vector<StillCache::TileDepth>& depths, glm::ivec2 size, bool clear) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (clear) {
        glClearDepthf(1);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (!depths.empty()) {
        std::vector<std::array<float, 5>> tiles;
        tiles.reserve(depths.size());
        for (const StillCache::TileDepth& tile : depths) {
            tiles.push_back({float(tile.Tile.Min.x), float(tile.Tile.Min.y), float(tile.Tile.Max.x),
                             float(tile.Tile.Max.y), tile.Depth});
        }
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthFunc(GL_ALWAYS);
        DrawBoxes(_depthProgram, tiles, size);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glDepthMask(GL_FALSE);
    glEnable(GL_SCISSOR_TEST);
}

void Renderer::RunSteps(const DrawList& list, const StillCache::Plan& plan, const std::vector<StillCache::Step>& steps,
                        glm::ivec2 size) {
    Viewport(list, size);
    for (const StillCache::Step& step : steps) {
        const glm::ivec2 extent = step.Scissor.Max - step.Scissor.Min;
        glScissor(step.Scissor.Min.x, step.Scissor.Min.y, extent.x, extent.y);
        if (step.Call == StillCache::Step::CLEAR) {
            glClearColor(BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 1);
            glClear(GL_COLOR_BUFFER_BIT);
        } else if (const DrawList::Call& call = list.Calls[step.Call]; call.IsLighting) {
            glUniform2f(UseLightMap(list, call, size, step.Move).Depth, float(2 * call.First + 1) * plan.DepthStep, 0);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, _lightMaps[_mapOf[step.Call]].Id);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            DrawQuads(list.Quads.size(), 1);
            Viewport(list, size);
        } else {
            glUniform2f(Use(list, call, step.Move).Depth, float(2 * step.First + 2) * plan.DepthStep,
                        2 * plan.DepthStep);
            Bind(_bound[step.Call]);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            DrawQuads(step.First, step.Count);
        }
    }
}

void Renderer::RedrawStill(const DrawList& list, const StillCache::Plan& plan, glm::ivec2 size) {
    _mapOf.assign(list.Calls.size(), 0);
    std::size_t maps = 0;
    for (std::size_t index = 0; index < list.Calls.size(); ++index) {
        if (!list.Calls[index].IsLighting) continue;
        if (_lightMaps.size() <= maps) _lightMaps.emplace_back();
        DrawLightMap(list, list.Calls[index], _lightMaps[maps], size);
        _mapOf[index] = maps++;
    }
    if (_still.Picture.Size == plan.Size && plan.Redraw.empty()) return;
    if (_still.Picture.Size != plan.Size) {
        glBindRenderbuffer(GL_RENDERBUFFER, _stillDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, plan.Size.x, plan.Size.y);
    }
    Attach(_still.Picture, plan.Size, _stillFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _stillDepth);
    glEnable(GL_DEPTH_TEST);
    WriteDepths(plan.HeldDepths, plan.Size, false);
    glDepthFunc(GL_LESS);
    RunSteps(list, plan, plan.Redraw, size);
    glDisable(GL_DEPTH_TEST);
    // Drawn on the renderer's threads while the rest of the frame is sent; a swap waits for it as for all sent before.
    glFlush();
}

void Renderer::DrawCopies(const std::vector<StillCache::Copy>& copies, glm::ivec2 size, unsigned framebuffer) const {
    // Copied by drawing rather than by a blit, which the software renderer does at once, into a buffer that may
    // still be on its way to the screen.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _still.Picture.Id);
    for (const StillCache::Copy& copy : copies) {
        glUseProgram(_copyProgram.Id);
        glUniform2i(_copyMove, copy.Move.x, copy.Move.y);
        const std::array<std::array<float, 5>, 1> box{{{float(copy.Screen.Min.x), float(copy.Screen.Min.y),
                                                        float(copy.Screen.Max.x), float(copy.Screen.Max.y), 0.5f}}};
        DrawBoxes(_copyProgram, box, size);
    }
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
}

void Renderer::RunStill(const DrawList& list, const StillCache::Plan& plan, glm::ivec2 size, unsigned framebuffer) {
    DrawCopies(std::exchange(_bCopiedAhead, false) ? plan.Redrawn : plan.Copies, size, framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    WriteDepths(plan.Depths, size, true);
    // The copy is drawn on the renderer's threads while the live steps are sent.
    glFlush();
    glDepthFunc(GL_GREATER);
    RunSteps(list, plan, plan.Live, size);
    glDisable(GL_DEPTH_TEST);
    for (const auto& programs : _programs) {
        for (const auto& panned : programs) {
            for (const Program& program : panned) {
                glUseProgram(program.Id);
                glUniform2f(program.Depth, 0.5f, 0);
            }
        }
    }
}

const Renderer::Program& Renderer::Use(const DrawList& list, const DrawList::Call& call, glm::ivec2 move) const {
    const Program& program = Use(call.Shader, call.IsMipmapped, list.IsPanned);
    if (list.IsPanned) {
        const glm::ivec2 shift = move + (call.IsWorld ? list.Pan : glm::ivec2{0});
        glUniform2f(program.Shift, float(shift.x), float(shift.y));
    }
    return program;
}

void Renderer::Viewport(const DrawList& list, glm::ivec2 size) const {
    if (list.IsPanned) {
        glViewport(-_panHalf, -_panHalf, 2 * _panHalf, 2 * _panHalf);
    } else {
        glViewport(0, 0, size.x, size.y);
    }
}

const Renderer::Program& Renderer::Use(DrawList::eShader shader, bool mipmapped, bool panned) const {
    const Program& program = _programs[static_cast<std::size_t>(shader)][mipmapped ? 1 : 0][panned ? 1 : 0];
    glUseProgram(program.Id);
    glBindSampler(0, mipmapped ? 0 : _firstLevel);
    return program;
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

void Renderer::DrawLightMap(const DrawList& list, const DrawList::Call& call, Texture& map, glm::ivec2 size) {
    const bool follows = DrawsPanned(Vec2(size));
    Attach(map, follows ? FollowingLightMapSize(size) : glm::max(size / LIGHT_MAP_DIVISOR, 1), _lightFramebuffer);
    if (follows) {
        glViewport(-_panHalf, -_panHalf, 2 * _panHalf, 2 * _panHalf);
    } else {
        glViewport(0, 0, map.Size.x, map.Size.y);
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(call.Ambient.R, call.Ambient.G, call.Ambient.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Screened rather than added, so that lamps close together do not burn out.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    const Program& program = Use(DrawList::eShader::Light, false, follows);
    if (follows) {
        // Where the quads place the map's corner: in a panned list the world stands still there, and each texel is
        // drawn exactly as the one that held the same part of it the frame before.
        const glm::ivec2 placed = PlacedAt(list, call);
        const glm::ivec2 corner = LightCorner(placed) + (list.IsPanned ? glm::ivec2{0} : placed);
        const Vec2 shift = -Vec2(corner) / float(LIGHT_MAP_DIVISOR);
        glUniform2f(program.Shift, shift.x, shift.y);
        glUniform1f(program.Scale, 1.f / LIGHT_MAP_DIVISOR);
    }
    DrawQuads(call.First, call.Count);
    if (follows) glUniform1f(program.Scale, 1);
}

const Renderer::Program& Renderer::UseLightMap(const DrawList& list, const DrawList::Call& call, glm::ivec2 size,
                                               glm::ivec2 move) const {
    const bool follows = DrawsPanned(Vec2(size));
    const Program& program = Use(DrawList::eShader::Picture, false, follows);
    if (follows) {
        const glm::ivec2 placed = PlacedAt(list, call);
        const glm::ivec2 shift = LightCorner(placed) + placed + move;
        glUniform2f(program.Shift, float(shift.x), float(shift.y));
        glViewport(-_panHalf, -_panHalf, 2 * _panHalf, 2 * _panHalf);
    }
    return program;
}

void Renderer::Light(const DrawList& list, const DrawList::Call& call, glm::ivec2 size, unsigned framebuffer) {
    DrawLightMap(list, call, _lightMap, size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Viewport(list, size);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _lightMap.Id);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    UseLightMap(list, call, size);
    DrawQuads(list.Quads.size(), 1);
    Viewport(list, size);
}
