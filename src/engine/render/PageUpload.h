#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

/// An atlas page on its way to the graphics driver a piece at a time, so that no one frame waits for all of it.
///
/// A page file holds the page and, below it, its smaller levels, level n in 2^n bands of rows side by side. Making
/// them here instead, as the driver would, costs a compile on the first page and, on each, time the frame waits for.
class PageUpload {
public:
    explicit PageUpload(Texture& page) : _page(&page) {}

    Texture& Page() const { return *_page; }
    /// Whether the pixels are read, so that sending will not wait for them.
    bool IsRead() const;
    bool IsDone() const { return !_pieces.empty() && _next == _pieces.size(); }
    /// Sends whole pieces while fewer than `bytes` have gone, and says how many went. The first call makes the
    /// texture, waiting for the pixels if they are still being read; it throws if they are not the page's.
    std::size_t Send(std::size_t bytes);

private:
    struct Piece {
        int Level;
        int Top;
        glm::ivec2 Size;
        std::ptrdiff_t From;
    };

    void Begin();

    Texture* _page;
    std::shared_ptr<SDL_Surface> _pixels;
    std::vector<Piece> _pieces;
    std::size_t _next = 0;
};
