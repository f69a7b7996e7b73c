// In a real window, under an X server: skipped where there is none.
#include <SDL.h>

#include <chrono>
#include <thread>

#include "SceneFixture.h"
#include "ShownPixels.h"
#include "engine/render/Display.h"
#include "engine/render/GlWindow.h"

namespace {

struct Resize {
    glm::ivec2 From, To;
};

class WindowFrames : public SceneFixture, public testing::WithParamInterface<Resize> {
protected:
    void SetUp() override {
        try {
            Display::Instance().OpenWindow("Window test");
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "no display";
        }
        // A red screen, which the background must not show through anywhere.
        Show(R"(<canvas><image color="#FF0000" anchor="fill" margin="-10"/></canvas>)");
    }

    static void SizeTo(glm::ivec2 size) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_SetWindowSize(window, size.x, size.y);
        Display& display = Display::Instance();
        for (int i = 0; i < 200 && display.Window()->PixelSize() != Vec2(size); ++i) {
            SDL_PumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(display.Window()->PixelSize(), Vec2(size));
        display.Size = display.Window()->PixelSize();
        Frames(1);
    }

    static int NotRed(glm::ivec2 size) { return PixelsNotOf(SDL_GL_GetCurrentWindow(), size.x, size.y, 0xFF0000); }
};

TEST_P(WindowFrames, AtANewSizeAreDrawnAtItInPlayAndWhenPowerSaving) {
    const Resize resize = GetParam();
    Display& display = Display::Instance();
    SizeTo(resize.From);
    display.Present();
    display.Present();
    EXPECT_FALSE(display.IsStale());
    EXPECT_EQ(NotRed(resize.From), 0);

    // In play: the next frame, drawn at once.
    SizeTo(resize.To);
    EXPECT_TRUE(display.IsStale());
    display.Present();
    EXPECT_FALSE(display.IsStale());
    EXPECT_EQ(NotRed(resize.To), 0) << "the first frame after the resize";

    // Power saving draws one frame in three, but one at a new size at once.
    SizeTo(resize.From);
    EXPECT_TRUE(display.IsStale());
    display.Present();
    EXPECT_EQ(NotRed(resize.From), 0) << "the first frame after the resize back";
}

INSTANTIATE_TEST_SUITE_P(ShrunkAndGrown, WindowFrames,
                         testing::Values(Resize{{900, 540}, {700, 400}}, Resize{{700, 400}, {960, 560}}),
                         [](const auto& info) { return info.param.To.x < info.param.From.x ? "Shrunk" : "Grown"; });

}  // namespace
