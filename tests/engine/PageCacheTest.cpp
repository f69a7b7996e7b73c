/*
 * Checks which pages a PageCache lets go at the end of a frame and how many bytes it counts as
 * held. Each step feeds EndFrame a list of drawn pages and looks at what it releases. The steps
 * build on each other, so their order matters.
 */
#include "engine/render/PageCache.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

/// A frame that draws these pages, one call each.
DrawList Drawing(std::initializer_list<Texture*> pages) {
    DrawList list;
    // Only the textures of the calls are filled in: the cache learns from them what was drawn,
    // without any quads.
    for (Texture* page : pages) list.Calls.push_back({.Textures = {page}});
    return list;
}

TEST(PageCache, LetsTheLeastRecentlyDrawnPagesGoOnlyOverTheBudgetAndNeverOneDrawnNow) {
    std::deque<Texture> pages;
    for (int i = 0; i < 8; ++i) pages.push_back({.Size = {2048, 2048}, .File = "page.qoi"});
    const std::size_t page = PageCache::Bytes(pages[0]);
    ASSERT_EQ(page, std::size_t{2048 * 2048 * 4 * 21 / 16});
    const std::size_t fit = PageCache::BUDGET / page;
    ASSERT_LT(fit, pages.size()) << "the test needs more pages than fit";

    PageCache cache;
    Texture font{.Size = {512, 512}, .Channels = 1};
    // One page a frame gives each its own age, with the first page the oldest.
    for (std::size_t i = 0; i < fit; ++i) EXPECT_TRUE(cache.EndFrame(Drawing({&pages[i], &font})).empty());
    EXPECT_EQ(cache.Held(), fit * page) << "a texture from memory is not a page";

    // The first page is drawn again, so the second is now the oldest.
    EXPECT_TRUE(cache.EndFrame(Drawing({&pages[0]})).empty());
    EXPECT_EQ(cache.EndFrame(Drawing({&pages[fit]})), std::vector<Texture*>{&pages[1]});
    EXPECT_EQ(cache.Held(), fit * page);

    // A frame that draws more than the budget keeps all it draws.
    std::vector<Texture*> released = cache.EndFrame(
        Drawing({&pages[2], &pages[3], &pages[4], &pages[5], &pages[6], &pages[7], &pages[fit], &pages[0]}));
    // Every page but the second is drawn here, and `pages[fit]` is named twice but must count
    // once: seven pages are held.
    EXPECT_TRUE(released.empty());
    EXPECT_GT(cache.Held(), PageCache::BUDGET);
    cache.Hold(pages[0]);
    released = cache.EndFrame({});
    // With nothing drawn, the seven held pages shrink to the `fit` that the budget allows, so 7 -
    // fit go.
    EXPECT_EQ(released.size(), pages.size() - 1 - fit);
    EXPECT_EQ(std::ranges::count(released, &pages[0]), 0) << "held for this frame";
    EXPECT_LE(cache.Held(), PageCache::BUDGET);

    const std::size_t held = cache.Held();
    EXPECT_TRUE(cache.Drop(pages[0]));
    EXPECT_FALSE(cache.Drop(pages[0])) << "a second time";
    EXPECT_EQ(cache.Held(), held - page);
}

}  // namespace
