#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/loop/FrameLoop.h"
#include "engine/render/Atlases.h"
#include "engine/render/GlWindow.h"

namespace {

constexpr glm::ivec2 SIZE{640, 360};

/// The shop's page, which nothing else draws, over the whole screen.
class NewPage : public testing::Test {
protected:
    NewPage() : _page(*Atlases::Instance().PagesOf("shop").front()) {
        _list.Begin({Vec2{0}, Vec2(SIZE)});
        _list.Add({Cover({Vec2{0}, Vec2(SIZE)}), {Vec2{0}, Vec2{1}}, {255, 255, 255, 255}}, &_page, Color{1, 1, 1, 1});
    }

    ~NewPage() override { glDeleteTextures(1, &_page.Id); }

    /// How many pixels of the window's last frame are not the bare background.
    static int Painted() {
        std::vector<std::array<std::uint8_t, 4>> pixels(std::size_t(SIZE.x) * SIZE.y);
        glReadPixels(0, 0, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return int(std::ranges::count_if(pixels, [&](const auto& pixel) { return pixel != pixels.front(); }));
    }

    struct Engine {
        Engine() { AddEngineServices(Them, Vec2(SIZE), Audio::eOutput::Silent); }
        Services Them;
    } _engine;
    GlWindow _context;
    Renderer _renderer;
    Texture& _page;
    DrawList _list;
};

TEST_F(NewPage, ComesOverLaterFramesAndWhatLiesOnItIsLeftOutTillThen) {
    ASSERT_EQ(_page.Id, 0u);
    _renderer.Draw(_list, SIZE);
    EXPECT_TRUE(_renderer.IsReceiving());
    EXPECT_EQ(Painted(), 0) << "drawn before it came";

    int frames = 1;
    for (; _renderer.IsReceiving() && frames < 10'000; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        _renderer.Draw(_list, SIZE);
    }
    ASSERT_FALSE(_renderer.IsReceiving());
    _renderer.Draw(_list, SIZE);
    EXPECT_GT(Painted(), SIZE.x * SIZE.y / 4);
}

TEST_F(NewPage, IsDrawnAtOnceIntoAPicture) {
    Texture picture;
    _renderer.DrawInto(_list, picture, SIZE);
    EXPECT_FALSE(_renderer.IsReceiving());
    EXPECT_NE(_page.Id, 0u);
    const auto background = std::ranges::count(picture.Pixels, picture.Pixels.front());
    EXPECT_LT(background, std::ssize(picture.Pixels) / 2);
}

TEST_F(NewPage, LetGoIsReadAnewWhenDrawnAgain) {
    _renderer.Preload(_page);
    ASSERT_NE(_page.Id, 0u);
    _renderer.Release(_page);
    EXPECT_EQ(_page.Id, 0u);
    _renderer.Release(_page);
    _renderer.Draw(_list, SIZE);
    EXPECT_TRUE(_renderer.IsReceiving());
    EXPECT_EQ(Painted(), 0) << "drawn before it came again";
}

TEST_F(NewPage, GoesInPiecesOfAtMostTwoMebibytesThatAddUpToAllOfItsLevels) {
    Atlases::ReadAhead(_page);
    PageUpload upload(_page);
    EXPECT_FALSE(upload.IsDone());
    std::size_t sent = 0;
    int pieces = 0;
    while (!upload.IsDone()) {
        const std::size_t piece = upload.Send(1);
        EXPECT_GT(piece, 0u);
        EXPECT_LE(piece, std::size_t{2} << 20);
        sent += piece;
        ++pieces;
    }
    EXPECT_EQ(sent, PageCache::Bytes(_page));
    EXPECT_GT(pieces, 4);
    EXPECT_EQ(upload.Send(1), 0u) << "a second time";
    EXPECT_FALSE(_page.Reading.valid()) << "the pixels are let go";
}

}  // namespace
