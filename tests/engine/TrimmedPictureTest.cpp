/*
 * Checks how a sprite is drawn when its clear margins are left out, first on one set up by hand
 * and then on the baked atlases. The fixture puts its sprite on a canvas and hands back the quads,
 * which the tests compare with shares, from 0 to 1, of the whole picture. The atlas test reads the
 * pixels of the pages instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <sstream>

#include "engine/SceneFixture.h"
#include "engine/core/Files.h"
#include "engine/render/Atlases.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace {

/// A picture 200 by 100 whose page holds only its right half's top half, drawn on a canvas.
class TrimmedPicture : public SceneFixture {
protected:
    TrimmedPicture() {
        // A copy, so the changes below stay out of the loaded sprite while the fields not set here
        // remain real.
        _sprite = *Sprite::Get("theme/frame");
        _sprite.Uv = {{0, 0.5f}, {0.25f, 1}};
        _sprite.Bounds = {{-100, -50}, {100, 50}};
        _sprite.Slice = {};
        _sprite.Drawn = {{0.5f, 0.5f}, {1, 1}};
    }

    /// The quads that a canvas of one such image draws.
    std::vector<Quad> Drawn(std::string_view image) {
        Node& canvas = Show(fmt::format(R"(<canvas><image name="pic" size="200 100" {}/></canvas>)", image));
        canvas.Find("pic")->Get<Image>()->SetSprite(&_sprite);
        std::vector<Quad> quads = Display::Instance().Batch().Quads;
        // The node goes in the frame that the next Show runs, so a later call does not count these
        // quads too.
        canvas.Destroy();
        return quads;
    }

    Sprite _sprite;
};

TEST_F(TrimmedPicture, DrawsOnlyItsDrawnPartWhileItsEffectsAndTexturesGoByTheWhole) {
    // The share of the quad that is drawn, and where the middle of what shows lies in the sprite.
    struct Case {
        const char* image;
        Rect part;
        Vec2 middle;
    };
    // With fill right at 0.75 the quad covers 0 to 0.75 of the width and the picture starts at
    // 0.5. The drawn share so runs from 0.5 / 0.75 = 2/3 to 1, and its middle lies at (0.5 + 0.75)
    // / 2 = 0.625.
    const Case cases[] = {
        {"", {{0.5f, 0.5f}, {1, 1}}, {0.75f, 0.75f}},
        {R"(mode="stretch" fill="right" amount="0.75")", {{2 / 3.f, 0.5f}, {1, 1}}, {0.625f, 0.75f}},
        {R"(mode="stretch" fill="up" amount="0.75")", {{0.5f, 2 / 3.f}, {1, 1}}, {0.75f, 0.625f}},
        {R"(fill="radial" amount="0.5")", {{0.5f, 0.5f}, {1, 1}}, {0.75f, 0.75f}},
        {R"(mode="tiled")", {{0.5f, 0.5f}, {1, 1}}, {0.75f, 0.75f}},
    };
    const auto near = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec2{1e-4f})); };
    for (const auto& [image, part, middle] : cases) {
        const std::vector<Quad> quads = Drawn(image);
        ASSERT_EQ(quads.size(), 1u) << image;
        const Quad& quad = quads[0];
        EXPECT_TRUE(near(quad.Part.Min, part.Min) && near(quad.Part.Max, part.Max)) << image;
        // The shader takes both the texture coordinates and the effects' corner from the share of the whole quad.
        const Vec2 corner = quad.Part.At(Vec2{0.5f});
        EXPECT_TRUE(near(quad.Uv.At(corner), _sprite.Uv.At(middle))) << image;
        const Rect widget = Rect::Around(Vec2{960, 540}, {200, 100});
        // With fill right, corner.x is 5/6 of a quad 150 wide, or 125, which is 0.625 of the
        // widget's 200: x = 860 + 125 = 985.
        EXPECT_TRUE(near(quad.Place * corner, widget.At(middle))) << image;
    }
}

TEST_F(TrimmedPicture, DrawsNothingWhereOnlyItsClearMarginWouldShow) {
    // The fill ends at 0.5, exactly where the drawn part begins, so nothing is left.
    EXPECT_TRUE(Drawn(R"(mode="stretch" fill="right" amount="0.5")").empty());
    _sprite.Drawn = {};
    EXPECT_TRUE(Drawn("").empty());
}

TEST_F(TrimmedPicture, IsDrawnInItsPiecesWhenSquareToTheScreenAndWholeWhenTurned) {
    _sprite.Pieces = {{{0.5f, 0.5f}, {0.75f, 1}}, {{0.75f, 0.5f}, {1, 0.75f}}};
    std::vector<Quad> quads = Drawn("");
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].Part, _sprite.Pieces[0]);
    EXPECT_EQ(quads[1].Part, _sprite.Pieces[1]);
    EXPECT_EQ(quads[0].Place.Origin, quads[1].Place.Origin) << "one quad, in two parts";

    // The fill ends at 0.7, short of the second piece, which starts at 0.75.
    quads = Drawn(R"(mode="stretch" fill="right" amount="0.7")");
    ASSERT_EQ(quads.size(), 1u) << "the second piece is not shown";

    quads = Drawn(R"(rotation="10")");
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].Part, _sprite.Drawn) << "turned, the pieces' edges might not meet";
}

TEST(TrimmedAtlas, EveryDrawnPartLiesOnItsPageAndEveryLevelIsOpaqueAroundItsOpaquePart) {
    Services services;
    services.Add<Atlases>();
    std::map<const Texture*, std::shared_ptr<SDL_Surface>> pages;
    int opaque = 0;
    for (const auto& index : ListFiles(BakedPath("art"), ".atlas")) {
        std::istringstream lines(ReadFile(index));
        for (std::string kind, name; lines >> kind >> name; lines.ignore(1024, '\n')) {
            if (kind != "sprite") continue;
            const Sprite& sprite = *Sprite::Get(name);
            if (sprite.Drawn.IsEmpty()) continue;
            const Rect uv{sprite.Uv.At(sprite.Drawn.Min), sprite.Uv.At(sprite.Drawn.Max)};
            for (const Vec2 corner : {uv.Min, uv.Max}) {
                EXPECT_TRUE(Rect({Vec2{0}, Vec2{1}}).Contains(corner)) << name;
            }
            if (sprite.Opaque.IsEmpty()) continue;
            ++opaque;
            auto& page = pages[sprite.Page];
            // Loaded once for each page, since sprites can share one.
            if (!page) page = Atlases::Pixels(*sprite.Page);
            ASSERT_TRUE(page);
            // What a sample inside may read of the page: 6 pixels round, on the grid of 4 of the smallest level.
            const Vec2 size(sprite.Page->Size);
            const glm::ivec2 a(glm::round(sprite.Uv.At(sprite.Opaque.Min) * size));
            const glm::ivec2 b(glm::round(sprite.Uv.At(sprite.Opaque.Max) * size));
            // Rounds outwards to multiples of 4: a lower edge at 53 gives 47, then 44, and an
            // upper edge at 101 gives 110, then 108. Taking min and max accepts the corners in
            // either order.
            const glm::ivec2 from = (glm::min(a, b) - 6) / 4 * 4;
            const glm::ivec2 to = (glm::max(a, b) + 6 + 3) / 4 * 4;
            int seen = 0;
            for (int y = from.y; y < to.y; ++y) {
                // Rows are pitch bytes apart, and the fourth byte of a pixel is read as its alpha.
                for (int x = from.x; x < to.x; ++x)
                    seen += static_cast<const std::uint8_t*>(page->pixels)[y * page->pitch + x * 4 + 3] < 255;
            }
            EXPECT_EQ(seen, 0) << name;
        }
    }
    // Without this the test would pass even if no sprite had an opaque part to check.
    EXPECT_GT(opaque, 0);
}

}  // namespace
