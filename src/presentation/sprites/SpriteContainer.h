#pragma once

#include <vector>

#include "engine/scene/Node.h"

struct Sprite;

/// A list of pictures that its node's code picks among by index: `<SpriteContainer sprites="a b c"/>`.
class SpriteContainer final : public Component {
public:
    const Sprite* GetSprite(int index) const { return _sprs.at(index); }
    int Count() const { return static_cast<int>(_sprs.size()); }

private:
    void Bind(Binder& bind) override;

    std::vector<const Sprite*> _sprs;
};
