#pragma once

#include "foundation/objects/Singleton.h"

class Image;
struct Sprite;

/// Pops an item's icon up in the middle of the screen.
class GetItemEffect final : public Singleton<GetItemEffect> {
public:
    void ShowEffect(const Sprite* icon);

private:
    void Bind(Binder& bind) override;
    void HideEffect();

    Node* _content{};
    Node* _icon{};
    Image* img_icon{};
};
