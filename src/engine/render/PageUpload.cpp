/*
 * Cuts an atlas page's pixels into pieces and copies them in order into a texture, as far as each
 * call's byte budget goes. The first Send runs Begin, which takes the pixels, checks their shape,
 * makes the texture and lists the pieces; later ones go on from `_next`. The pixels are let go
 * after the last piece.
 */
#include "engine/render/PageUpload.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>

#include "engine/core/Files.h"
#include "engine/render/Atlases.h"

namespace {

/// Level 0 goes in bands of this many rows: 2 MiB of a full-width page.
constexpr int BAND_ROWS = 256;

}  // namespace

bool PageUpload::IsRead() const {
    return _pixels ||
           (_page->Reading.valid() && _page->Reading.wait_for(std::chrono::seconds{0}) == std::future_status::ready);
}

void PageUpload::Begin() {
    _pixels = Atlases::Pixels(*_page);
    _page->Reading = {};
    const glm::ivec2 size = _page->Size;
    int rows = size.y;
    for (int level = 1; level < Texture::PAGE_LEVELS; ++level) rows += size.y >> (2 * level);
    // The offsets below count on this shape and on rows without padding. Throwing here leaves no
    // texture made.
    if (!_pixels || _pixels->w != size.x || _pixels->h != rows || _pixels->pitch != _pixels->w * 4)
        throw LoadError(_page->File, 0, "not this atlas page");

    glGenTextures(1, &_page->Id);
    glBindTexture(GL_TEXTURE_2D, _page->Id);
    glTexStorage2D(GL_TEXTURE_2D, Texture::PAGE_LEVELS, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const std::ptrdiff_t pitch = _pixels->pitch;
    for (int top = 0; top < size.y; top += BAND_ROWS)
        _pieces.push_back({0, top, {size.x, std::min(BAND_ROWS, size.y - top)}, top * pitch});
    for (int level = 1, top = size.y; level < Texture::PAGE_LEVELS; top += size.y >> (2 * level), ++level) {
        const int width = size.x >> level;
        const int bandRows = size.y >> (2 * level);
        // In a 2048 by 2048 page, band 1 of level 1 fills that level from row 512, and its pixels
        // start 4096 bytes into the surface's row 2048.
        for (int band = 0; band < 1 << level; ++band)
            _pieces.push_back(
                {level, band * bandRows, {width, bandRows}, top * pitch + std::ptrdiff_t{band} * width * 4});
    }
}

std::size_t PageUpload::Send(std::size_t bytes) {
    if (IsDone()) return 0;
    if (!_pixels) Begin();
    glBindTexture(GL_TEXTURE_2D, _page->Id);
    // A smaller level's band is narrower than the surface, so GL must be told how far apart its
    // rows lie; 0 afterwards restores tight packing for other uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, _pixels->w);
    const auto* pixels = static_cast<const std::uint8_t*>(_pixels->pixels);
    std::size_t sent = 0;
    // The budget is checked before each piece, so the last may overshoot it.
    for (; _next < _pieces.size() && sent < bytes; ++_next) {
        const Piece& piece = _pieces[_next];
        glTexSubImage2D(GL_TEXTURE_2D, piece.Level, 0, piece.Top, piece.Size.x, piece.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels + piece.From);
        sent += std::size_t(piece.Size.x) * std::size_t(piece.Size.y) * 4;
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (IsDone()) _pixels.reset();
    return sent;
}
