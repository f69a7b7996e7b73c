#include "tools/bake/AtlasBaker.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "tools/bake/Files.h"
#include "tools/bake/PagePacker.h"
#include "tools/bake/QoiEncoder.h"
#include "tools/bake/Rasteriser.h"
#include "tools/bake/SvgSheet.h"

namespace fs = std::filesystem;

namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int PAGE_STEP = 16;
/// The smaller mip levels baked under each page, as many as the renderer samples, so the driver need not make them
/// when the page is first drawn.
constexpr int MIP_LEVELS = 2;
// Each sprite's edge is repeated this far out, and cells lie on a grid of it, so the first mipmaps do not bleed.
constexpr int PADDING = 4;
constexpr int LARGEST_SPRITE = PAGE_SIZE - 2 * PADDING;
/// A pixel of the smallest level covers this many of the page's each way.
constexpr int GRID = 1 << MIP_LEVELS;
static_assert(PADDING % GRID == 0, "cells must lie on the smallest level's grid");
/// How far a sample of the smallest level reaches, in pixels of the page. A sprite keeps this much of its clear margin
/// round what it draws, so that where its quad ends, nothing would have been drawn anyway.
constexpr int MARGIN = GRID * 3 / 2;
/// A picture that is mostly clear inside is drawn as the rectangles, on a grid of this many pixels, that hold what it
/// draws, if they leave out enough of it and are few enough.
constexpr int PIECE_CELL = 16;
constexpr int MOST_PIECES = 24;
constexpr double MOST_OF_THE_AREA = 0.75;

/// A sprite's pixels, cut to the part of it that is drawn.
struct Picture {
    const SpriteSource* sprite;
    /// In the sprite's pixels; its left and top stay on the grid of the smallest level, so each level's pixels come
    /// out as they would uncut.
    PageRect drawn;
    Bitmap pixels;
    /// In the cut's pixels; none when the whole cut is drawn as one.
    std::vector<PageRect> pieces;
    /// In the cut's pixels, where every level samples only opaque pixels; empty when there is no such place.
    PageRect opaque;
};

struct Cell {
    const Picture* picture;
    PageRect rect;
};

struct Page {
    PagePacker packer{PAGE_SIZE};
    std::vector<Cell> cells;
};

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

std::vector<SpriteSource> ReadSprites(const fs::path& folder) {
    std::optional<SvgSheet> shared;
    if (const fs::path path = folder.parent_path() / "shared.svg"; fs::exists(path)) shared.emplace(path);

    std::vector<SpriteSource> sprites;
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (file.extension() != ".svg") continue;
        std::ranges::move(SvgSheet(file, shared ? &*shared : nullptr).Sprites(), std::back_inserter(sprites));
    }
    return sprites;
}

/// Which cells of a grid over the cut hold a pixel within MARGIN of something drawn.
struct Cells {
    Cells(const Bitmap& cut, int cell)
        : columns((cut.width + cell - 1) / cell),
          rows((cut.height + cell - 1) / cell),
          used(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        for (int y = 0; y < cut.height; ++y) {
            for (int x = 0; x < cut.width; ++x) {
                if (cut.At(x, y).a != 0) Mark(cut, cell, x, y);
            }
        }
    }

    bool IsUsed(int row, int column) const { return used[Index(row, column)]; }

    int columns;
    int rows;

private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }

    void Mark(const Bitmap& cut, int cell, int x, int y) {
        for (int row = std::max(y - MARGIN, 0) / cell; row <= std::min(y + MARGIN, cut.height - 1) / cell; ++row) {
            for (int column = std::max(x - MARGIN, 0) / cell; column <= std::min(x + MARGIN, cut.width - 1) / cell;
                 ++column)
                used[Index(row, column)] = true;
        }
    }

    std::vector<bool> used;
};

/// The used cells of a row, as runs of cells one row high.
std::vector<PageRect> Runs(const Cells& cells, int row) {
    std::vector<PageRect> runs;
    for (int column = 0; column < cells.columns;) {
        if (!cells.IsUsed(row, column)) {
            ++column;
            continue;
        }
        const int first = column;
        while (column < cells.columns && cells.IsUsed(row, column)) ++column;
        runs.push_back({first, row, column - first, 1});
    }
    return runs;
}

/// The used cells of a grid, as rows of runs, each run grown down over the rows below that have the same run.
std::vector<PageRect> Pieces(const Bitmap& cut, int cell) {
    const Cells cells(cut, cell);
    std::vector<PageRect> pieces;
    std::vector<PageRect> open;
    for (int row = 0; row < cells.rows; ++row) {
        std::vector<PageRect> next;
        for (PageRect run : Runs(cells, row)) {
            const auto above = std::ranges::find_if(
                open, [&](const PageRect& piece) { return piece.x == run.x && piece.width == run.width; });
            if (above != open.end()) {
                run = {above->x, above->y, above->width, above->height + 1};
                open.erase(above);
            }
            next.push_back(run);
        }
        std::ranges::move(open, std::back_inserter(pieces));
        open = std::move(next);
    }
    std::ranges::move(open, std::back_inserter(pieces));
    for (PageRect& piece : pieces) {
        piece = {piece.x * cell, piece.y * cell, std::min(piece.width * cell, cut.width - piece.x * cell),
                 std::min(piece.height * cell, cut.height - piece.y * cell)};
    }
    return pieces;
}

/// The largest rectangle of opaque pixels, shrunk so that no sample of any level taken inside it reaches a pixel
/// outside: to whole pixels of the smallest level, then by as far as such a sample reaches.
PageRect Opaque(const Bitmap& cut) {
    std::vector<int> heights(static_cast<std::size_t>(cut.width) + 1);
    PageRect best;
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x)
            heights[static_cast<std::size_t>(x)] = cut.At(x, y).a == 255 ? heights[static_cast<std::size_t>(x)] + 1 : 0;
        // Each column's run of opaque pixels up to this row, widened while its neighbours are as tall.
        std::vector<int> rising;
        for (int x = 0; x <= cut.width; ++x) {
            while (!rising.empty() &&
                   heights[static_cast<std::size_t>(rising.back())] >= heights[static_cast<std::size_t>(x)]) {
                const int height = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if ((x - left) * height > best.width * best.height) best = {left, y + 1 - height, x - left, height};
            }
            rising.push_back(x);
        }
    }
    const auto inset = [](int low, int high) {
        return std::pair{RoundUp(low, GRID) + MARGIN, high / GRID * GRID - MARGIN};
    };
    const auto [left, right] = inset(best.x, best.Right());
    const auto [top, bottom] = inset(best.y, best.Bottom());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

/// Pieces for a picture that is worth drawing in them.
std::vector<PageRect> ChoosePieces(const Bitmap& cut) {
    const double whole = static_cast<double>(cut.width) * cut.height;
    for (int cell = PIECE_CELL; cell < std::max(cut.width, cut.height); cell *= 2) {
        std::vector<PageRect> pieces = Pieces(cut, cell);
        double area = 0;
        for (const PageRect& piece : pieces) area += static_cast<double>(piece.width) * piece.height;
        if (area > MOST_OF_THE_AREA * whole) return {};
        if (pieces.size() <= MOST_PIECES) return pieces;
    }
    return {};
}

Picture Cut(const SpriteSource& sprite) {
    Bitmap whole = Rasterise(sprite);
    int left = whole.width;
    int top = whole.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) return {&sprite, {}, Bitmap(0, 0), {}, {}};
    left = std::max(left - MARGIN, 0) / GRID * GRID;
    top = std::max(top - MARGIN, 0) / GRID * GRID;
    right = std::min(right + MARGIN, whole.width);
    bottom = std::min(bottom + MARGIN, whole.height);
    const PageRect drawn{left, top, right - left, bottom - top};
    Bitmap cut(drawn.width, drawn.height);
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) cut.At(x, y) = whole.At(left + x, top + y);
    }
    std::vector<PageRect> pieces = ChoosePieces(cut);
    const PageRect opaque = Opaque(cut);
    return {&sprite, drawn, std::move(cut), std::move(pieces), opaque};
}

void Place(const Picture& picture, std::vector<Page>& pages) {
    const SpriteSource& sprite = *picture.sprite;
    if (std::max(sprite.pixelWidth, sprite.pixelHeight) > LARGEST_SPRITE) {
        throw std::runtime_error(sprite.origin + ": " + sprite.name + " is over " + std::to_string(LARGEST_SPRITE) +
                                 " pixels; lower its data-scale");
    }
    const int width = RoundUp(picture.drawn.width + 2 * PADDING, PADDING);
    const int height = RoundUp(picture.drawn.height + 2 * PADDING, PADDING);
    for (std::size_t page = 0;; ++page) {
        if (page == pages.size()) pages.emplace_back();
        if (const auto rect = pages[page].packer.Place(width, height)) {
            pages[page].cells.push_back({&picture, *rect});
            return;
        }
    }
}

void DrawExtruded(const Cell& cell, Bitmap& page) {
    const Bitmap& picture = cell.picture->pixels;
    if (picture.pixels.empty()) return;
    for (int y = 0; y < cell.rect.height; ++y) {
        for (int x = 0; x < cell.rect.width; ++x) {
            page.At(cell.rect.x + x, cell.rect.y + y) = picture.At(std::clamp(x - PADDING, 0, picture.width - 1),
                                                                   std::clamp(y - PADDING, 0, picture.height - 1));
        }
    }
}

Bitmap Draw(const Page& page) {
    int width = 0;
    int height = 0;
    for (const Cell& cell : page.cells) {
        width = std::max(width, cell.rect.Right());
        height = std::max(height, cell.rect.Bottom());
    }
    Bitmap bitmap(RoundUp(width, PAGE_STEP), RoundUp(height, PAGE_STEP));
    for (const Cell& cell : page.cells) DrawExtruded(cell, bitmap);
    return bitmap;
}

/// Half the size: the sizes are multiples of PAGE_STEP, so every pixel is the mean of four, which is right for
/// premultiplied alpha.
Bitmap Halved(const Bitmap& above) {
    Bitmap half(above.width / 2, above.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::array<const Pixel*, 4> quad{&above.At(2 * x, 2 * y), &above.At(2 * x + 1, 2 * y),
                                                   &above.At(2 * x, 2 * y + 1), &above.At(2 * x + 1, 2 * y + 1)};
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                int sum = 2;
                for (const Pixel* pixel : quad) sum += pixel->*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

/// The page with its smaller levels below it. Level n is cut into 2^n bands of rows, laid side by side across the
/// page's width, so the file holds no empty pixels that would cost time to read.
Bitmap WithMipLevels(const Bitmap& page) {
    int height = page.height;
    for (int level = 1; level <= MIP_LEVELS; ++level) height += page.height >> (2 * level);
    Bitmap stack(page.width, height);
    std::ranges::copy(page.pixels, stack.pixels.begin());
    Bitmap smaller = page;
    for (int level = 1, top = page.height; level <= MIP_LEVELS; top += page.height >> (2 * level), ++level) {
        smaller = Halved(smaller);
        const int rows = page.height >> (2 * level);
        for (int y = 0; y < smaller.height; ++y) {
            for (int x = 0; x < smaller.width; ++x)
                stack.At(y / rows * smaller.width + x, top + y % rows) = smaller.At(x, y);
        }
    }
    return stack;
}

/// The page rectangle is where the whole sprite would lie, so it may reach past its cell: only the drawn part, given
/// next within the sprite, is on the page. After the slices come the opaque part and the pieces, also within the
/// sprite.
void Describe(const Cell& cell, std::size_t page, std::ostream& index) {
    const SpriteSource& sprite = *cell.picture->sprite;
    const PageRect& drawn = cell.picture->drawn;
    index << "sprite " << sprite.name << ' ' << page << ' ' << cell.rect.x + PADDING - drawn.x << ' '
          << cell.rect.y + PADDING - drawn.y << ' ' << sprite.pixelWidth << ' ' << sprite.pixelHeight << ' ' << drawn.x
          << ' ' << drawn.y << ' ' << drawn.width << ' ' << drawn.height;
    for (const double number : sprite.viewBox) index << ' ' << number;
    for (const double number : sprite.slices) index << ' ' << number;
    const PageRect& opaque = cell.picture->opaque;
    if (opaque.width == 0) {
        index << " 0 0 0 0";
    } else {
        index << ' ' << drawn.x + opaque.x << ' ' << drawn.y + opaque.y << ' ' << opaque.width << ' ' << opaque.height;
    }
    index << ' ' << cell.picture->pieces.size();
    for (const PageRect& piece : cell.picture->pieces)
        index << ' ' << drawn.x + piece.x << ' ' << drawn.y + piece.y << ' ' << piece.width << ' ' << piece.height;
    index << '\n';
}

}  // namespace

void BakeAtlas(const fs::path& folder, const fs::path& outputFolder) {
    const std::vector<SpriteSource> sprites = ReadSprites(folder);
    std::vector<Picture> pictures;
    pictures.reserve(sprites.size());
    for (const SpriteSource& sprite : sprites) pictures.push_back(Cut(sprite));
    std::ranges::stable_sort(pictures, std::greater{}, [](const Picture& picture) { return picture.drawn.height; });
    std::vector<Page> pages;
    for (const Picture& picture : pictures) Place(picture, pages);

    fs::create_directories(outputFolder);
    const std::string atlas = folder.filename().string();
    const auto pageFile = [&](std::size_t page) { return atlas + "-" + std::to_string(page) + ".qoi"; };
    std::ostringstream pageLines;
    std::ostringstream spriteLines;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const Bitmap bitmap = Draw(pages[page]);
        WriteWholeFile(outputFolder / pageFile(page), EncodeQoi(WithMipLevels(bitmap)));
        pageLines << "page " << pageFile(page) << ' ' << bitmap.width << ' ' << bitmap.height << '\n';
        for (const Cell& cell : pages[page].cells) Describe(cell, page, spriteLines);
    }
    for (std::size_t stale = pages.size(); fs::remove(outputFolder / pageFile(stale));) ++stale;
    WriteWholeFile(outputFolder / (atlas + ".atlas"), pageLines.str() + spriteLines.str());
}
