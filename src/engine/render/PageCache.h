#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

/// Which atlas pages the graphics driver holds. A page stays once drawn, as loading it again leaves it out of a few
/// frames; only when they pass the budget do those drawn longest ago go, and never one that the frame drew.
class PageCache {
public:
    /// The town's own pages (121 MiB) and the loading screen's (12), which must all stay through the loading wait, with
    /// a little room besides.
    static constexpr std::size_t BUDGET = std::size_t{136} << 20;

    /// What a page takes with its smaller levels.
    static std::size_t Bytes(const Texture& page);

    /// Holds a page loaded ahead of the next frame, as if that frame drew it.
    void Hold(Texture& page);
    /// Stops holding a page, and says whether it held it.
    bool Drop(const Texture& page);
    /// Holds what the frame drew and ends it; returns the pages that should go, which it no longer holds.
    std::vector<Texture*> EndFrame(const DrawList& list);
    std::size_t Held() const { return _bytes; }

private:
    struct Entry {
        Texture* Page;
        std::uint64_t Frame;
    };

    std::vector<Entry> _held;
    std::uint64_t _frame = 0;
    std::size_t _bytes = 0;
};
