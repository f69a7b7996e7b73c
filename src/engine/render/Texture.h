#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

/// A picture for the renderer, which uploads it when it is first drawn: from a file, or from memory.
struct Texture {
    /// An atlas page's mip levels: any more, and neighbours on a page would bleed across their padding.
    static constexpr int PAGE_LEVELS = 3;

    glm::ivec2 Size{0};
    /// An atlas page with premultiplied alpha.
    std::filesystem::path File;
    /// Its pixels, while another thread reads them ahead of the upload.
    std::shared_future<std::shared_ptr<SDL_Surface>> Reading;
    /// Otherwise the top rows, of 1 or 4 bytes a pixel.
    std::vector<std::uint8_t> Pixels;
    int Channels = 4;
    /// The rows of Pixels that the renderer has not seen.
    int ChangedFrom = 0;
    int ChangedTo = 0;

    /// The renderer's name for it, once uploaded.
    unsigned Id = 0;
};
