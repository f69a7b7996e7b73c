#pragma once

#include <deque>

#include "engine/core/Services.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

/// Knows where every sprite lies. The pages themselves are not read until they are drawn.
class Atlases final : public Service<Atlases> {
public:
    Atlases();

    const Sprite* Find(std::string_view name) const;
    std::vector<Texture*> PagesOf(std::string_view atlas);
    /// Starts reading the pages of an atlas that are not uploaded, each on a thread of its own.
    void ReadAhead(std::string_view atlas);
    /// Starts reading one page on a thread of its own, unless it is read or being read.
    static void ReadAhead(Texture& page);
    /// A page's pixels, as read ahead or else read now; null if the file cannot be read.
    static std::shared_ptr<SDL_Surface> Pixels(const Texture& page);

private:
    void ReadIndex(const std::filesystem::path& file);

    std::deque<Texture> _pages;
    StringMap<Sprite> _sprites;
};
