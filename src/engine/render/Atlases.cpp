/*
 * Reads the baked atlas indexes once, at construction, into a table of sprites by name and a list
 * of pages, and loads pixels only on request. Sprites point at their pages, so the pages sit in a
 * deque, where adding at the end leaves earlier ones in place. Pixels come from a read started
 * ahead on another thread, or else straight from the file.
 */
#include "engine/render/Atlases.h"

#include <SDL_image.h>

#include <sstream>

#include "engine/core/Files.h"

Atlases::Atlases() {
    for (const auto& index : ListFiles(BakedPath("art"), ".atlas")) ReadIndex(index);
}

void Atlases::ReadIndex(const std::filesystem::path& file) {
    std::istringstream words(ReadFile(file));
    // An index numbers its pages from 0, while `_pages` gathers those of every index: with 3 pages
    // already listed, page 0 of this file is `_pages[3]`.
    const size_t firstPage = _pages.size();
    std::string kind;
    std::string name;
    for (int line = 1; words >> kind >> name; ++line) {
        if (kind == "page") {
            Texture& page = _pages.emplace_back(Texture{.File = file.parent_path() / name});
            words >> page.Size.x >> page.Size.y;
            continue;
        }
        Sprite sprite{name};
        size_t page = 0;
        Vec2 corner;
        Vec2 pixels;
        Vec2 drawnCorner;
        Vec2 drawnPixels;
        Vec2 topLeft;
        Vec2 size;
        Edges& slice = sprite.Slice;
        words >> page >> corner.x >> corner.y >> pixels.x >> pixels.y >> drawnCorner.x >> drawnCorner.y >>
            drawnPixels.x >> drawnPixels.y >> topLeft.x >> topLeft.y >> size.x >> size.y >> slice.Left >> slice.Top >>
            slice.Right >> slice.Bottom;
        // A rectangle within the sprite, in pixels from its top left, as a share from its bottom left.
        const auto share = [&] {
            Vec2 from;
            Vec2 size;
            words >> from.x >> from.y >> size.x >> size.y;
            // In a sprite 100 pixels high, a rectangle 10 from the top and 20 high runs from 0.7
            // to 0.9.
            return Rect{Vec2{from.x, pixels.y - from.y - size.y} / pixels,
                        Vec2{from.x + size.x, pixels.y - from.y} / pixels};
        };
        sprite.Opaque = share();
        std::size_t pieces = 0;
        words >> pieces;
        for (std::size_t i = 0; i < pieces && words; ++i) sprite.Pieces.push_back(share());
        if (!words) throw LoadError(file, line, "not a sprite");

        // A page must be listed before the sprites on it, or `at` throws.
        sprite.Page = &_pages.at(firstPage + page);
        const Vec2 pageSize(sprite.Page->Size);
        // The first corner is the picture's bottom left, which has the larger y since the page
        // counts down from its top. The height of `Uv` is therefore negative.
        sprite.Uv = {(corner + Vec2{0, pixels.y}) / pageSize, (corner + Vec2{pixels.x, 0}) / pageSize};
        sprite.Bounds = {{topLeft.x, -topLeft.y - size.y}, {topLeft.x + size.x, -topLeft.y}};
        // Counted from the top left in pixels; the share is from the bottom left.
        const Vec2 low = drawnCorner + Vec2{0, drawnPixels.y};
        sprite.Drawn = {Vec2{low.x, pixels.y - low.y} / pixels,
                        Vec2{low.x + drawnPixels.x, pixels.y - drawnCorner.y} / pixels};
        if (!_sprites.emplace(name, sprite).second) throw LoadError(file, line, "a second sprite named " + name);
    }
}

const Sprite* Atlases::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

std::vector<Texture*> Atlases::PagesOf(std::string_view atlas) {
    std::vector<Texture*> pages;
    for (Texture& page : _pages) {
        // Only the last dash is cut: "old-town-2" belongs to "old-town". A stem without a dash is
        // kept whole.
        const std::string stem = page.File.stem();
        if (stem.substr(0, stem.rfind('-')) == atlas) pages.push_back(&page);
    }
    return pages;
}

void Atlases::ReadAhead(std::string_view atlas) {
    for (Texture* page : PagesOf(atlas))
        if (page->Id == 0) ReadAhead(*page);
}

void Atlases::ReadAhead(Texture& page) {
    // A shared future stays valid after `get`, so a finished read counts here too.
    if (page.Reading.valid()) return;
    // The thread has its own copy of the path and never touches the texture.
    page.Reading = std::async(std::launch::async, [file = page.File] {
                       return std::shared_ptr<SDL_Surface>(IMG_Load(file.c_str()), SDL_FreeSurface);
                   }).share();
}

std::shared_ptr<SDL_Surface> Atlases::Pixels(const Texture& page) {
    // Waits if the read is still under way.
    if (page.Reading.valid()) return page.Reading.get();
    return {IMG_Load(page.File.c_str()), SDL_FreeSurface};
}
