#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/loop/FrameLoop.h"
#include "engine/render/Atlases.h"
#include "engine/render/GlWindow.h"
#include "engine/render/StillCache.h"

namespace {

constexpr glm::ivec2 SIZE{640, 360};

/// The engine's services, a context of the given size and a renderer in it.
class Drawing : public testing::Test {
protected:
    explicit Drawing(glm::ivec2 size) : _engine(size) {}

    struct Engine {
        explicit Engine(glm::ivec2 size) { AddEngineServices(Them, Vec2(size), Audio::eOutput::Silent); }
        Services Them;
    } _engine;
    GlWindow _context;
    Renderer _renderer;
};

/// The shop's page, which nothing else draws, over the whole screen.
class NewPage : public Drawing {
protected:
    NewPage() : Drawing(SIZE), _page(*Atlases::Instance().PagesOf("shop").front()) {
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

/// A small town of pictures drawn frame after frame into the window, to be compared with the same list drawn whole.
class StillFrames : public Drawing {
protected:
    StillFrames() : Drawing(SIZE) {
        // Premultiplied, with soft edges and holes, so that the order of "over" shows in the colour.
        const auto paint = [](Texture& texture, int seed) {
            texture = {.Size = {32, 32}, .ChangedTo = 32};
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const int alpha = (x * 7 + y * 3 + seed * 40) % 256;
                    texture.Pixels.insert(texture.Pixels.end(),
                                          {std::uint8_t(alpha * ((x + seed) % 5) / 4), std::uint8_t(alpha * y / 31),
                                           std::uint8_t(alpha * seed / 3), std::uint8_t(alpha)});
                }
            }
        };
        for (int page = 0; page < 3; ++page) paint(_pages[page], page + 1);
        _renderer.Preload(_shop);
    }

    /// Paints the house's picture anew, as a page of glyphs gets new rows.
    void Repaint() {
        Texture& house = _pages[1];
        for (std::size_t at = 0; at < house.Pixels.size(); at += 4) house.Pixels[at] = house.Pixels[at + 3];
        house.ChangedFrom = 0;
        house.ChangedTo = house.Size.y;
    }

    ~StillFrames() override {
        for (Texture& page : _pages) glDeleteTextures(1, &page.Id);
        glDeleteTextures(1, &_shop.Id);
    }

    void Picture(Vec2 min, Vec2 size, int page, Color tint = {1, 1, 1, 1}) {
        _list.Add({Cover({min, min + size}), {Vec2{0}, Vec2{1}}}, &_pages[page], tint);
    }

    static constexpr Color NIGHT{0.35f, 0.35f, 0.55f, 1};

    /// Frame `frame` of a walker passing behind a house and then in front of it, under a lamp at night, with a
    /// counter over it all that changes now and then and a coin that comes and goes. The world is seen from `view`,
    /// and drawn moved by it, rounded, when a finger pans it.
    void Build(int frame, bool isNight, Vec2 view = Vec2{0}, bool isPanned = false, Color ambient = NIGHT) {
        _list.Begin({Vec2{0}, Vec2(_size)});
        _list.BeginWorld(view, isPanned);
        const Vec2 origin = isPanned ? Vec2{0} : view;
        const auto picture = [&](Vec2 min, Vec2 size, int page, Color tint = {1, 1, 1, 1}) {
            Picture(min + origin, size, page, tint);
        };
        picture(-Vec2(SIZE), Vec2(SIZE) * 3.f, 0);
        // A street of houses, and a sign drawn small enough to want its page's smaller levels.
        for (int house = 0; house < 6; ++house) {
            picture({float(house * 230 - 560), float(150 + 20 * (house % 2))}, {120, 140}, 1 + house % 2);
        }
        _list.Add({Cover({origin + Vec2{-120, 200}, origin + Vec2{-20, 300}}), {Vec2{0}, Vec2{1}}}, &_shop,
                  {1, 1, 1, 1});
        const Vec2 walker{float(20 + frame * 13 % 600), 90.5f + float(frame % 3)};
        const bool isBehind = frame % 40 < 20;
        if (isBehind) picture(walker, {60, 90}, 2);
        picture({200, 60}, {220, 200}, 1);
        if (frame / 15 % 2 == 0) picture({300, 280}, {24, 24}, 2, {1, 0.8f, 0.4f, 0.9f});
        if (!isBehind) picture(walker, {60, 90}, 2);
        // Words in the world, standing still.
        for (const Vec2 at : {Vec2{-100, 40}, Vec2{240, 270}}) {
            _list.Add({.Place = Cover({origin + at, origin + at + Vec2{70, 18}}),
                       .Uv = {Vec2{0}, Vec2{1}},
                       .Effects = {128, 0, 0, 0},
                       .Kind = Quad::eKind::Glyph},
                      &_pages[0], {0.2f, 0.1f, 0, 1});
        }
        if (isNight) {
            _list.Add({.Place = Cover({origin + Vec2{150, 100}, origin + Vec2{350, 300}}), .Kind = Quad::eKind::Light},
                      nullptr, {1, 0.9f, 0.6f, 1});
            _list.Add({.Place = Cover({origin + walker - 40.f, origin + walker + 100.f}), .Kind = Quad::eKind::Light},
                      nullptr, {0.6f, 0.7f, 1, 1});
        }
        _list.ApplyLights(isNight ? ambient : WHITE);
        _list.EndWorld();
        Picture({20, 300}, {160, 40}, 1, {1, 1, 1, float(frame / 10 % 2) * 0.5f + 0.5f});
        Picture({500, 20}, {100, 100}, 0);
    }

    std::vector<std::uint8_t> Window() const {
        std::vector<std::uint8_t> pixels(std::size_t(_size.x) * _size.y * 4);
        glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    /// Draws the frame into the window and whole, and says how many pixels differ.
    int DrawBothWays() {
        _renderer.Draw(_list, _size);
        const std::vector<std::uint8_t> window = Window();
        _renderer.DrawInto(_list, _whole, _size);
        return Differences(window, _whole.Pixels);
    }

    /// How many pixels differ in colour by more than `by` in some channel.
    static int Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int by = 0) {
        int count = 0;
        for (std::size_t at = 0; at + 3 < a.size(); at += 4) {
            count += !std::equal(&a[at], &a[at + 3], &b[at], [by](int x, int y) { return std::abs(x - y) <= by; });
        }
        return count;
    }

    /// How much of the screen the last window frame drew live, or all of it if it was drawn whole.
    int Live(const Renderer& renderer) const {
        const StillCache::Plan* plan = renderer.StillPlan();
        if (!plan) return _size.x * _size.y;
        int live = 0;
        for (const StillCache::TileDepth& tile : plan->Depths) {
            live += (tile.Tile.Max.x - tile.Tile.Min.x) * (tile.Tile.Max.y - tile.Tile.Min.y);
        }
        return live;
    }

    std::array<Texture, 3> _pages;
    Texture& _shop = *Atlases::Instance().PagesOf("shop").front();
    DrawList _list;
    Texture _whole;
    std::vector<std::uint8_t> _rounded;
    /// The window's size, which a resize changes.
    glm::ivec2 _size = SIZE;
};

TEST_F(StillFrames, AreTheSameToTheBitAsTheListDrawnWhole) {
    for (const bool isNight : {false, true}) {
        int kept = 0;
        for (int frame = 0; frame < 70; ++frame) {
            if (frame == 50) Repaint();
            Build(frame, isNight);
            ASSERT_EQ(DrawBothWays(), 0) << (isNight ? "night" : "day") << ", frame " << frame;
            // Once settled, the ground, the house and the counter come from the cache.
            kept += Live(_renderer) < SIZE.x * SIZE.y / 2;
        }
        EXPECT_GT(kept, 30) << (isNight ? "night" : "day");
    }
}

TEST_F(StillFrames, AreTheSameWhenReadiedFirstAndWhenAPictureIsDrawnBetween) {
    // Readied apart and drawn after, now and then with a picture of another frame at another size drawn in between.
    // The window's own frames no longer split the two: `Draw` readies its list, and `Display::Present` swaps at once.
    DrawList other;
    Texture picture;
    int kept = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Build(frame + 23, true);
        other = _list;
        Build(frame, true);
        _renderer.Ready(_list, SIZE);
        if (frame % 4 == 3) _renderer.DrawInto(other, picture, SIZE / 2);
        ASSERT_EQ(DrawBothWays(), 0) << "frame " << frame;
        kept += Live(_renderer) < SIZE.x * SIZE.y / 2;
    }
    EXPECT_GT(kept, 25);
}

TEST_F(StillFrames, LightTheTownAnewWhenItsColourOrLampsChange) {
    // The town stands still under its lamps; then the dusk deepens, and then the walker and its lamp move on.
    int kept = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Build(frame < 40 ? 0 : 7, true, Vec2{0}, false, frame < 20 ? NIGHT : Color{0.6f, 0.6f, 0.8f, 1});
        ASSERT_EQ(DrawBothWays(), 0) << "frame " << frame;
        kept += _renderer.StillPlan() != nullptr;
    }
    EXPECT_GT(kept, 40);
}

TEST_F(StillFrames, AfterAResizeAtNightTheLightFollowsTheTown) {
    // The window shrinks, by odd sizes, and grows back, while the town stands between pixels and while it is panned.
    int kept = 0;
    Vec2 view{0.37f, -0.61f};
    for (int frame = 0; frame < 70; ++frame) {
        _size = frame >= 15 && frame < 30   ? glm::ivec2{301, 203}
                : frame >= 45 && frame < 55 ? glm::ivec2{601, 333}
                                            : SIZE;
        const bool isPanned = frame >= 40 && frame < 60;
        if (isPanned) view += Vec2{9.3f, 4.1f};
        Build(frame, true, view, isPanned);
        ASSERT_EQ(DrawBothWays(), 0) << "frame " << frame << " at " << _size.x << " by " << _size.y;
        kept += Live(_renderer) < _size.x * _size.y / 2;
        if (_size == SIZE) continue;
        // The light's map lies on the town's grid, whatever the window's size: the smaller window shows a corner of
        // the larger one.
        const glm::ivec2 small = _size;
        const std::vector<std::uint8_t> corner = _whole.Pixels;
        _size = SIZE;
        Build(frame, true, view, isPanned);
        Texture large;
        _renderer.DrawInto(_list, large, SIZE);
        int differing = 0;
        for (int y = 0; y < small.y; ++y) {
            for (int x = 0; x < small.x; ++x) {
                const std::size_t at = (std::size_t(y) * small.x + x) * 4, there = (std::size_t(y) * SIZE.x + x) * 4;
                differing += !std::equal(&corner[at], &corner[at + 3], &large.Pixels[there]);
            }
        }
        EXPECT_EQ(differing, 0) << "frame " << frame << " at " << small.x << " by " << small.y;
        glDeleteTextures(1, &large.Id);
    }
    EXPECT_GT(kept, 25);
}

TEST_F(StillFrames, PannedAreTheSameToTheBitAsTheListDrawnWholeWhereTheViewIsRounded) {
    // A context whose largest viewport is narrower than the panned list's usual one draws it in its place too.
    EXPECT_FALSE(Renderer(1024).DrawsPanned(Vec2(SIZE))) << "too small a viewport to reach past the screen";
    for (const auto& [mostViewport, isNight] : {std::pair{0, false}, {4096, false}, {0, true}, {4096, true}}) {
        const std::string what = fmt::format("{} by {}", mostViewport, isNight ? "night" : "day");
        Renderer renderer(mostViewport);
        ASSERT_TRUE(renderer.DrawsPanned(Vec2(SIZE))) << what;
        // At rest; then a finger pans, by odd steps, pausing, and round further than the cache's picture is wide and
        // high; then it lets go.
        Vec2 view{0.37f, -0.61f};
        int keptWhilePanning = 0;
        for (int frame = 0; frame < 110; ++frame) {
            const bool isPanned = frame >= 20 && frame < 100;
            if (frame >= 20 && frame < 50) view += Vec2{17.3f, -2.1f};
            if (frame >= 64 && frame < 100) view += Vec2{-31.6f, 23.9f};
            if (frame == 100) view += Vec2{0.4f, -0.3f};
            if (isPanned) {
                // The same town, placed at the rounded view by the list: what a panned list shows.
                Build(frame, isNight, glm::round(view), false);
                renderer.DrawInto(_list, _whole, SIZE);
                _rounded = _whole.Pixels;
            }
            Build(frame, isNight, view, isPanned);
            renderer.Draw(_list, SIZE);
            const std::vector<std::uint8_t> window = Window();
            if (isPanned && frame % 10 != 0) keptWhilePanning += Live(renderer) < SIZE.x * SIZE.y / 2;
            renderer.DrawInto(_list, _whole, SIZE);
            ASSERT_EQ(Differences(window, _whole.Pixels), 0) << what << ", frame " << frame;
            // A light map that lies a pixel or two off differs by a few levels only, so nothing may differ by more than
            // the one level by which the panned placing may round a few pixels.
            if (isPanned) {
                EXPECT_EQ(Differences(window, _rounded, 1), 0) << what << ", frame " << frame;
            }
        }
        // The first frame that pans draws all that is kept again; from then on the tiles that came into view.
        EXPECT_GT(keptWhilePanning, 50) << what;
    }
}

}  // namespace

namespace {

/// Quads of each kind side by side, each over its own square of a small picture.
class Shading : public Drawing {
protected:
    static constexpr int SQUARE = 8;
    static constexpr int COUNT = 12;
    static constexpr glm::ivec2 PICTURE{SQUARE * COUNT, SQUARE};

    using Rgb = std::array<int, 3>;

    Shading() : Drawing(PICTURE) {}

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
