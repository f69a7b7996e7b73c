/*
 * Looks sprites up by name in the atlases, differing in how a missing one is reported.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include "engine/render/Atlases.h"

const Sprite* Sprite::Get(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (!sprite) throw std::out_of_range("There is no sprite \"" + std::string(name) + '"');
    return sprite;
}

const Sprite* Sprite::Find(std::string_view name) {
    return Atlases::Instance().Find(name);
}

bool ParseAttribute(std::string_view text, const Sprite*& sprite) {
    sprite = Sprite::Find(text);
    // Empty text is a valid way to say no sprite; an unknown name fails.
    return sprite != nullptr || text.empty();
}
