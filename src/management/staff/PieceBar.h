#pragma once

#include <string>

#include "engine/scene/Component.h"

class CostumeData;
class Image;
class Slider;
class Text;

/// A costume's picture, dark until it is made, and the bar of its pieces towards the next level.
class PieceBar final : public Component {
public:
    /// `textAtTop` stands for the count at the top level.
    void Show(const CostumeData& costume, const std::string& textAtTop);

private:
    void Bind(Binder& bind) override;

    Image* img_icon{};
    Slider* slider_cnt{};
    Image* fill{};
    Text* txt_cnt{};
};
