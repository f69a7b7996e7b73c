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

namespace {

/// Quads of each kind side by side, each over its own square of a small picture.
class Shading : public testing::Test {
protected:
    static constexpr int SQUARE = 8;
    static constexpr int COUNT = 12;
    static constexpr glm::ivec2 PICTURE{SQUARE * COUNT, SQUARE};

    using Rgb = std::array<int, 3>;

    void Add(Quad quad, Texture* texture, Color tint) {
        quad.Place = Cover({Vec2(float(SQUARE * _added), 0), Vec2(float(SQUARE * (_added + 1)), SQUARE)});
        quad.Uv = {Vec2{0}, Vec2{1}};
        _list.Add(quad, texture, tint);
        ++_added;
    }

    /// The middle of each square, as drawn.
    std::vector<Rgb> Draw() {
        Texture picture;
        _renderer.DrawInto(_list, picture, PICTURE);
        std::vector<Rgb> middles;
        for (int i = 0; i < _added; ++i) {
            const std::size_t at = (std::size_t(SQUARE / 2) * PICTURE.x + std::size_t(SQUARE * i + SQUARE / 2)) * 4;
            middles.push_back({picture.Pixels[at], picture.Pixels[at + 1], picture.Pixels[at + 2]});
        }
        return middles;
    }

    struct Engine {
        Engine() { AddEngineServices(Them, Vec2(PICTURE), Audio::eOutput::Silent); }
        Services Them;
    } _engine;
    GlWindow _context;
    Renderer _renderer;
    DrawList _list;
    int _added = 0;
};

TEST_F(Shading, EachKindOfQuadDrawsItsOwnEffect) {
    // Opaque and premultiplied.
    Texture paint{.Size = {2, 2}, .ChangedTo = 2};
    for (int i = 0; i < 4; ++i) paint.Pixels.insert(paint.Pixels.end(), {200, 100, 50, 255});
    Texture ink{.Size = {2, 2}, .Pixels = std::vector<std::uint8_t>(4, 255), .Channels = 1, .ChangedTo = 2};
    _list.Begin({Vec2{0}, Vec2(PICTURE)});

    using K = Quad::eKind;
    const Rgb background{59, 38, 33};
    struct Case {
        const char* What;
        Quad Drawn;
        Texture* On;
        Color Tint;
        Rgb Expected;
    };
    const std::vector<Case> cases{
        {"a picture", {.Kind = K::Picture}, &paint, WHITE, {200, 100, 50}},
        {"a tinted picture", {.Kind = K::Picture}, &paint, {1, 0.5f, 0, 1}, {200, 50, 0}},
        {"a half-clear picture", {.Kind = K::Picture}, &paint, {1, 1, 1, 0.5f}, {130, 69, 42}},
        {"an added picture", {.Kind = K::Additive}, &paint, WHITE, {255, 138, 83}},
        {"a grey picture", {.Effects = {0, 0, 0, 255}, .Kind = K::Picture}, &paint, WHITE, {124, 124, 124}},
        {"a flashing picture", {.Effects = {255, 0, 0, 0}, .Kind = K::Picture}, &paint, WHITE, {255, 255, 255}},
        {"a dissolved picture", {.Effects = {0, 0, 255, 0}, .Kind = K::Picture}, &paint, WHITE, background},
        {"a plain colour", {.Kind = K::Plain}, nullptr, {0, 0, 1, 1}, {0, 0, 255}},
        {"a glyph", {.Effects = {128}, .Kind = K::Glyph}, &ink, {0, 1, 0, 1}, {0, 255, 0}},
        {"a dial swept round", {.Effects = {0, 0, 0, 255}, .Kind = K::Dial}, &paint, WHITE, {200, 100, 50}},
        {"a grey dial", {.Effects = {255, 0, 0, 255}, .Kind = K::Dial}, &paint, WHITE, {124, 124, 124}},
        {"a dial not yet swept", {.Kind = K::Dial}, &paint, WHITE, background},
    };
    ASSERT_EQ(cases.size(), std::size_t(COUNT));
    for (const Case& each : cases) Add(each.Drawn, each.On, each.Tint);
    const std::vector<Rgb> drawn = Draw();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (std::size_t channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(drawn[i][channel], cases[i].Expected[channel], 2) << cases[i].What << ", channel " << channel;
    }
}

}  // namespace
