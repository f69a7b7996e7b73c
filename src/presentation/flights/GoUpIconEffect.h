#pragma once

#include "engine/core/Action.h"
#include "foundation/objects/Singleton.h"

class Image;
struct Sprite;

/// Flies one icon between two points of the screen, given in pixels.
class GoUpIconEffect final : public Singleton<GoUpIconEffect> {
public:
    void ShowMovingIcon(const Sprite* spr, Vec2 startPos, Vec2 endPos, Action endEvent = {});

private:
    void Bind(Binder& bind) override;

    Image* img_icon{};
};
