#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

/// One tab on top of a window: `<button style="tab" term="…" on-click="…"/>`.
class TabBtn final : public Component {
public:
    void SetSelected(bool selected);

    Button* _btn{};
    Image* img_BG{};
    Text* txt_name{};

private:
    void Bind(Binder& bind) override;
};
