// The floor that bench/window-fps measures the game against: what any 2D game of this size asks of the machine, with
// none of the game's code. Each frame it draws a picture over the whole window, 200 sprites of 96 pixels that move
// and a light map multiplied over all, through OpenGL ES in an SDL2 window as the game does, and nothing is kept from
// one frame to the next.
//
// usage: brindlemoor-floor [WIDTH HEIGHT]   (2360 1080 by default)

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int SPRITES = 200;
constexpr int SPRITE_SIZE = 96;
// The light map is an eighth of the window each way, as the game's is.
constexpr int LIGHT_DIVISOR = 8;

// Turns window pixels into clip space: on a 2360-wide window, x 0 gives -1, 1180 gives 0 and 2360
// gives 1. Pixel y grows upwards, since clip space does.
const char* const VERTEX = R"(#version 300 es
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 uvIn;
uniform vec2 screen;
out vec2 uv;
void main() {
    uv = uvIn;
    gl_Position = vec4(pixel / screen * 2.0 - 1.0, 0.0, 1.0);
})";

const char* const FRAGMENT = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() {
    color = texture(picture, uv);
})";

// Adds SDL's own last error, so it suits failed SDL calls; Compile prints the GL log itself.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", what.c_str(), SDL_GetError());
    std::exit(1);
}

// glCompileShader returns nothing, so the status has to be asked for. A log longer than the buffer
// is cut short.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        std::fprintf(stderr, "shader: %s\n", log.data());
        std::exit(1);
    }
    return shader;
}

// `pixels` must hold width * height values, with the first row landing at v = 0. Four-byte pixels
// meet GL's default row alignment at any width.
GLuint Upload(int width, int height, const std::vector<std::uint32_t>& pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter needs mipmaps, and with none uploaded the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Red goes in the lowest byte, which a little-endian machine stores first, as GL_RGBA with
// GL_UNSIGNED_BYTE reads it. Channels are clamped before scaling, so none spills into its
// neighbour; 0.5 becomes 128.
std::uint32_t Rgba(float r, float g, float b, float a) {
    const auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255));
    };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

// A landscape of soft bands, so that neighbouring texels differ as a painted ground's do.
std::vector<std::uint32_t> Ground(int width, int height) {
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The inner sine shifts the phase by up to 3 radians from row to row, which bends the
            // bands.
            const float wave = 0.5f + 0.5f * std::sin(x * 0.013f + std::sin(y * 0.021f) * 3);
            // A repeatable speckle from 0 to 96/97, with no random state: x = 1, y = 0 leaves 62,
            // about 0.64.
            const float grain = float((x * 7919 + y * 104729) % 97) / 97;
            pixels[std::size_t(y) * width + x] =
                Rgba(0.25f + 0.2f * wave, 0.45f + 0.25f * wave + 0.05f * grain, 0.2f + 0.1f * grain, 1);
        }
    return pixels;
}

// A round figure with a soft edge and clear corners, premultiplied.
std::vector<std::uint32_t> Figure() {
    std::vector<std::uint32_t> pixels(SPRITE_SIZE * SPRITE_SIZE);
    for (int y = 0; y < SPRITE_SIZE; ++y)
        for (int x = 0; x < SPRITE_SIZE; ++x) {
            const float dx = (x + 0.5f) / SPRITE_SIZE * 2 - 1, dy = (y + 0.5f) / SPRITE_SIZE * 2 - 1;
            // Solid out to 11/12 of the radius, then fading to nothing at the rim: 4 of the 48
            // pixels. The corners lie beyond 1 and clamp to 0.
            const float alpha = std::fmin(std::fmax((1 - std::sqrt(dx * dx + dy * dy)) * 12, 0.f), 1.f);
            const float shade = 0.6f + 0.4f * (1 - dy) * 0.5f;
            pixels[std::size_t(y) * SPRITE_SIZE + x] =
                Rgba(0.8f * shade * alpha, 0.5f * shade * alpha, 0.3f * shade * alpha, alpha);
        }
    return pixels;
}

// A dusk with a few pools of lamplight.
std::vector<std::uint32_t> LightMap(int width, int height) {
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float lit = 0;
            for (int lamp = 0; lamp < 12; ++lamp) {
                // Two rows of six lamps, spread from 0.08 to 0.92 of the width. Lamp 7 is second
                // in the lower row, at 0.248.
                const float lx = width * (0.08f + 0.84f * float(lamp % 6) / 5);
                const float ly = height * (lamp < 6 ? 0.3f : 0.7f);
                // Distance in units of a quarter of the height, so a lamp adds nothing beyond that
                // radius.
                const float d = std::hypot(x - lx, y - ly) / (height * 0.25f);
                lit += std::fmax(1 - d, 0.f);
            }
            // Neighbouring pools may overlap, and their sum must not pass full light.
            lit = std::fmin(lit, 1.f);
            pixels[std::size_t(y) * width + x] = Rgba(0.35f + 0.65f * lit, 0.35f + 0.6f * lit, 0.55f + 0.3f * lit, 1);
        }
    return pixels;
}

// The attribute pointers in main rely on this layout: position first, then texture coordinates,
// with a stride of four floats.
struct Vertex {
    float X, Y, U, V;
};

// Appends two triangles that share the edge b-c, six vertices in all; the draw calls count their
// offsets by that. V is 1 at the lower edge, so a picture's first row appears at the top.
void PutQuad(std::vector<Vertex>& into, float x, float y, float width, float height) {
    const Vertex a{x, y, 0, 1}, b{x + width, y, 1, 1}, c{x, y + height, 0, 0}, d{x + width, y + height, 1, 0};
    into.insert(into.end(), {a, b, c, c, b, d});
}

}  // namespace

int main(int argc, char** argv) {
    // The size is taken only when both numbers are given. atoi turns text that is no number into
    // 0, which the check below refuses.
    const int width = argc == 3 ? std::atoi(argv[1]) : 2360;
    const int height = argc == 3 ? std::atoi(argv[2]) : 1080;
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: brindlemoor-floor [WIDTH HEIGHT]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot draw");
    // These must be set before the window and its context are created, or they have no effect on
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    if (!window) Fail("Cannot open a window");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is needed");
    SDL_GL_SetSwapInterval(1);

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VERTEX));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FRAGMENT));
    glLinkProgram(program);
    glUseProgram(program);
    // glUniform acts on the program in use, hence after glUseProgram. The sampler is left at its
    // initial 0, the texture unit that is active throughout.
    glUniform2f(glGetUniformLocation(program, "screen"), float(width), float(height));

    const GLuint ground = Upload(width, height, Ground(width, height));
    const GLuint figure = Upload(SPRITE_SIZE, SPRITE_SIZE, Figure());
    // A window under 8 pixels would divide to 0, so one texel is the least; 2360 x 1080 gives 295
    // x 135.
    const int lightWidth = std::max(width / LIGHT_DIVISOR, 1), lightHeight = std::max(height / LIGHT_DIVISOR, 1);
    const GLuint light = Upload(lightWidth, lightHeight, LightMap(lightWidth, lightHeight));

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Each pointer remembers the buffer bound at this moment, so the binding comes first.
    // Refilling that same buffer every frame leaves the pointers valid.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(float)));
    glEnable(GL_BLEND);
    glViewport(0, 0, width, height);

    std::vector<Vertex> vertices;
    for (std::uint64_t frame = 0;; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT) {
                SDL_GL_DeleteContext(context);
                SDL_DestroyWindow(window);
                SDL_Quit();
                return 0;
            }
        vertices.clear();
        PutQuad(vertices, 0, 0, float(width), float(height));
        // Time is counted in frames, not read from a clock, so every run draws the same sequence
        // whatever its speed.
        const float t = float(frame) / 60;
        for (int i = 0; i < SPRITES; ++i) {
            // Each wanders on its own path, so that every frame is new.
            const float x = (0.5f + 0.45f * std::sin(t * (0.3f + 0.01f * i) + i * 1.7f)) * (width - SPRITE_SIZE);
            // The sine and cosine terms stay within 0.05 to 0.95 of the room left after the
            // sprite's own size, so in a window larger than a sprite none crosses the edge.
            const float y = (0.5f + 0.45f * std::cos(t * (0.2f + 0.013f * i) + i * 2.3f)) * (height - SPRITE_SIZE);
            PutQuad(vertices, x, y, SPRITE_SIZE, SPRITE_SIZE);
        }
        PutQuad(vertices, 0, 0, float(width), float(height));
        // 202 quads make 1,212 vertices of 16 bytes, 19,392 bytes a frame. Their order in the
        // buffer is the drawing order: ground, sprites, light.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);

        // The ground replaces whatever the buffer held, so no clear is needed.
        glBlendFunc(GL_ONE, GL_ZERO);
        glBindTexture(GL_TEXTURE_2D, ground);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        // The figure's colours are already multiplied by alpha, so the source factor is one;
        // multiplying again would darken the soft edge.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, figure);
        glDrawArrays(GL_TRIANGLES, 6, SPRITES * 6);
        // Multiplies what is drawn so far by the light map, so it has to come last: a ground value
        // of 0.6 under a light of 0.5 becomes 0.3.
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        glBindTexture(GL_TEXTURE_2D, light);
        glDrawArrays(GL_TRIANGLES, 6 + SPRITES * 6, 6);
        SDL_GL_SwapWindow(window);
    }
}
