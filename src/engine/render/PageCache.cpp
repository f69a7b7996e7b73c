/*
 * Stamps pages with the frame that last used them, beside a running total of their bytes. EndFrame
 * stamps what the list drew before it evicts, so this frame's pages carry the newest stamp.
 */
#include "engine/render/PageCache.h"

#include <algorithm>

std::size_t PageCache::Bytes(const Texture& page) {
    std::size_t bytes = 0;
    // At 4 bytes a texel, a 2048 by 1024 page takes 8 MiB at level 0 and 2 MiB at level 1.
    for (int level = 0; level < Texture::PAGE_LEVELS; ++level)
        bytes += std::size_t(std::max(page.Size.x >> level, 1)) * std::size_t(std::max(page.Size.y >> level, 1)) * 4;
    return bytes;
}

void PageCache::Hold(Texture& page) {
    const auto held = std::ranges::find(_held, &page, &Entry::Page);
    if (held != _held.end()) {
        held->Frame = _frame;
        return;
    }
    _held.push_back({&page, _frame});
    _bytes += Bytes(page);
}

bool PageCache::Drop(const Texture& page) {
    const auto held = std::ranges::find(_held, &page, &Entry::Page);
    if (held == _held.end()) return false;
    _bytes -= Bytes(page);
    _held.erase(held);
    return true;
}

std::vector<Texture*> PageCache::EndFrame(const DrawList& list) {
    for (const DrawList::Call& call : list.Calls) {
        for (Texture* texture : call.Textures)
            if (texture && !texture->File.empty()) Hold(*texture);
    }
    std::vector<Texture*> released;
    while (_bytes > BUDGET) {
        const auto oldest = std::ranges::min_element(_held, {}, &Entry::Frame);
        // Once the oldest page bears this frame's stamp, so do all the rest, and the total stays
        // over the budget.
        if (oldest == _held.end() || oldest->Frame == _frame) break;
        _bytes -= Bytes(*oldest->Page);
        released.push_back(oldest->Page);
        _held.erase(oldest);
    }
    ++_frame;
    return released;
}
