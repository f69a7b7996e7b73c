/*
 * Runs the real baker program on small SVG sheets and checks the index, the pages and the error
 * messages it writes. A test hands symbols to Bake, which writes them as a sheet and starts the
 * baker in a scratch folder; the test then reads town.atlas as text and the page images pixel by
 * pixel. The expected numbers rest on a scale of 1.5 pixels to an SVG unit. Shared shapes have to
 * be written before Bake is called.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "engine/core/Files.h"

namespace fs = std::filesystem;

namespace {

/// Runs the real baker on a sheet in a scratch folder.
class AtlasBake : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(_folder / "town"); }
    void TearDown() override { fs::remove_all(_folder); }

    void Write(const char* file, std::string_view body) {
        std::ofstream(_folder / file) << "<svg xmlns='http://www.w3.org/2000/svg'>\n" << body << "</svg>";
    }

    // The baker runs from inside the scratch folder, so the paths in its messages are relative to
    // it. Its error output replaces the file named errors on each run, and true means an exit
    // status of zero.
    bool Bake(std::string_view symbols) {
        Write("town/props.svg", symbols);
        const std::string baker = SharePath("../../bin/brindlemoor-bake");
        return std::system(fmt::format("cd '{}' && '{}' atlas town . 2>errors", _folder.string(), baker).c_str()) == 0;
    }

    /// As 0xAABBGGRR.
    std::uint32_t PixelAt(const char* page, int x, int y) {
        // Indexing by width takes four bytes a pixel with no padding between rows. The smaller
        // levels are stored below the page in the same image, so y may go past the page's own
        // height.
        const std::shared_ptr<SDL_Surface> image(IMG_Load((_folder / page).c_str()), SDL_FreeSurface);
        if (!image) throw std::runtime_error(IMG_GetError());
        return static_cast<const std::uint32_t*>(image->pixels)[y * image->w + x];
    }

    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path _folder = testing::TempDir() + "brindlemoor-bake-" + std::to_string(getpid());
};

TEST_F(AtlasBake, DrawsSharedShapesPremultipliedWithExtrudedEdges) {
    Write("shared.svg", "<defs><rect id='glass' x='-10' width='10' height='20' fill='red' opacity='0.4'/></defs>");
    ASSERT_TRUE(Bake(R"(<symbol id="Pane" viewBox="-10 0 40 20" data-slice="1 2 3 4">
        <use href="#glass" stroke="none"/><path d="M20 0v20"/></symbol>)"));
    EXPECT_EQ(ReadFile(_folder / "town.atlas"),
              "page town-0.qoi 64 48\nsprite props/Pane 0 4 4 60 30 0 0 54 30 -10 0 40 20 1 2 3 4 0 0 0 0 0\n");
    // An opacity of 0.4 is 102 of 255, or 0x66. Red is multiplied by it too, hence 0x66 in both
    // the alpha and the red byte.
    EXPECT_EQ(PixelAt("town-0.qoi", 10, 10), 0x66000066u);
    // The sprite starts at 4, 4, so this pixel lies outside it and holds the colour of its corner,
    // repeated outwards.
    EXPECT_EQ(PixelAt("town-0.qoi", 0, 0), 0x66000066u);
    EXPECT_EQ(PixelAt("town-0.qoi", 30, 10), 0u);
    // The line is at x = 20 in a viewBox that starts at -10: 30 units are 45 pixels, and the
    // sprite's offset of 4 makes 49.
    EXPECT_EQ(PixelAt("town-0.qoi", 49, 10), 0xFF2E3A5Bu) << "the inherited outline";
    // The half-size level, 32 by 24, in two bands of 12 rows; then the quarter-size one in four bands of 3.
    EXPECT_EQ(PixelAt("town-0.qoi", 5, 48 + 5), 0x66000066u) << "the first band of the half-size level";
    // Row 1 of the second band is row 13 of the level, so this is pixel 10, 26 of the full page,
    // still within the glass.
    EXPECT_EQ(PixelAt("town-0.qoi", 32 + 5, 48 + 1), 0x66000066u) << "its second band, from its 13th row";
    EXPECT_EQ(PixelAt("town-0.qoi", 32 + 25, 48 + 11), 0u) << "below the sprite";
    EXPECT_EQ(PixelAt("town-0.qoi", 2, 48 + 12 + 2), 0x66000066u) << "the quarter-size level";
}

TEST_F(AtlasBake, KeepsOnlyWhatIsDrawnWithAMarginOnTheGridOfTheSmallestLevel) {
    // 150 pixels square, drawn from 60 to 90 each way, and opaque where no sample reaches past that; and one with
    // nothing in it.
    ASSERT_TRUE(
        Bake("<symbol id='Dot' viewBox='0 0 100 100'><rect x='40' y='40' width='20' height='20' fill='red' "
             "stroke='none'/></symbol><symbol id='Clear' viewBox='0 0 100 100'/>"));
    // A margin of 6 round 60 to 90 gives 54 to 96, and widening that to multiples of 4, one pixel
    // of the quarter-size level, gives 52 to 96: hence 52 and 44. The position is -48 because the
    // part kept is stored at 4, and 4 - 52 = -48. The empty symbol keeps its size of 150 but has
    // nothing drawn.
    EXPECT_EQ(
        ReadFile(_folder / "town.atlas"),
        "page town-0.qoi 64 64\nsprite props/Dot 0 -48 -48 150 150 52 52 44 44 0 0 100 100 0 0 0 0 66 66 16 16 0\n"
        "sprite props/Clear 0 56 4 150 150 0 0 0 0 0 0 100 100 0 0 0 0 0 0 0 0 0\n");
    EXPECT_EQ(PixelAt("town-0.qoi", 4 + 7, 4 + 7), 0u) << "the margin";
    EXPECT_EQ(PixelAt("town-0.qoi", 4 + 8, 4 + 8), 0xFF0000FFu) << "where the drawing starts";
}

TEST_F(AtlasBake, AFrameThatIsClearInsideIsDrawnInPiecesThatHoldAllItDraws) {
    ASSERT_TRUE(
        Bake("<symbol id='Ring' viewBox='0 0 200 200'><rect x='10' y='10' width='180' height='180' "
             "fill='none' stroke='red' stroke-width='4'/></symbol>"));
    const std::string index = ReadFile(_folder / "town.atlas");
    std::istringstream line(index.substr(index.find("sprite")));
    std::string word;
    int x = 0;
    int y = 0;
    int drawn[4];
    double skip = 0;
    // Skips the word sprite, the name and the page number, then reads the position and passes over
    // the full size.
    line >> word >> word >> word >> x >> y >> skip >> skip;
    for (int& number : drawn) line >> number;
    // Twelve numbers: four each for the viewBox, the slice and the opaque part. The number of
    // pieces follows them.
    for (int i = 0; i < 12; ++i) line >> skip;
    std::size_t count = 0;
    line >> count;
    std::vector<std::array<int, 4>> pieces(count);
    for (auto& piece : pieces) line >> piece[0] >> piece[1] >> piece[2] >> piece[3];
    ASSERT_TRUE(line);
    ASSERT_GE(pieces.size(), 4u);

    long area = 0;
    for (const auto& piece : pieces) area += long{piece[2]} * piece[3];
    // The line is 6 pixels wide, 18 with its margins, so four sides of about 270 take up some
    // 20,000 of roughly 83,000 pixels.
    EXPECT_LT(area, long{drawn[2]} * drawn[3] / 2);
    // Every pixel that is not clear, and all within the margin round it, lies in a piece.
    const auto inPiece = [&](int px, int py) {
        return std::ranges::any_of(pieces, [&](const auto& piece) {
            return px >= piece[0] && px < piece[0] + piece[2] && py >= piece[1] && py < piece[1] + piece[3];
        });
    };
    const std::shared_ptr<SDL_Surface> page(IMG_Load((_folder / "town-0.qoi").c_str()), SDL_FreeSurface);
    ASSERT_TRUE(page);
    const auto alpha = [&](int px, int py) {
        return static_cast<const std::uint8_t*>(page->pixels)[(py * page->w + px) * 4 + 3];
    };
    int missed = 0;
    for (int py = drawn[1]; py < drawn[1] + drawn[3]; ++py) {
        for (int px = drawn[0]; px < drawn[0] + drawn[2]; ++px) {
            // Pieces and the drawn rectangle are measured from the sprite's own corner; x and y
            // are added only to look at the page.
            if (alpha(x + px, y + py) == 0) continue;
            for (int dy = -6; dy <= 6; ++dy) {
                for (int dx = -6; dx <= 6; ++dx) {
                    // Where the margin would leave the drawn rectangle, the neighbour is moved
                    // back onto its edge, as no piece has to reach further.
                    const int qx = std::clamp(px + dx, drawn[0], drawn[0] + drawn[2] - 1);
                    const int qy = std::clamp(py + dy, drawn[1], drawn[1] + drawn[3] - 1);
                    missed += !inPiece(qx, qy);
                }
            }
        }
    }
    EXPECT_EQ(missed, 0);
}

TEST_F(AtlasBake, SpillsOntoANewPageAndRemovesItWhenNoLongerNeeded) {
    const auto square = [](const char* id, int width) {
        return fmt::format("<symbol id='{}' viewBox='0 0 {} 800'><rect width='{}' height='800'/></symbol>", id, width,
                           width);
    };
    // Two squares of 1200 pixels need a second page, while 1200 and 600 fit side by side on one.
    // The second bake finds town-1.qoi left by the first and has to delete it.
    ASSERT_TRUE(Bake(square("A", 800) + square("B", 800)));
    EXPECT_NE(ReadFile(_folder / "town.atlas").find("sprite props/B 1 "), std::string::npos);
    ASSERT_TRUE(Bake(square("A", 800) + square("B", 400)));
    EXPECT_FALSE(fs::exists(_folder / "town-1.qoi"));
}

TEST_F(AtlasBake, MistakesNameTheirFileAndLine) {
    for (const char* mistake : {"\n<symbol id='A'/>", "\n<symbol id='A' viewBox='0 0 2000 9'/>",
                                "<symbol id='A' viewBox='0 0 9 9'>\n<use href='#gone'/></symbol>",
                                "<g id='A'/>\n<g id='A'/>", "<g>\n</path>"}) {
        EXPECT_FALSE(Bake(mistake)) << mistake;
        EXPECT_TRUE(ReadFile(_folder / "errors").starts_with("town/props.svg:3: ")) << mistake;
    }
}

}  // namespace
