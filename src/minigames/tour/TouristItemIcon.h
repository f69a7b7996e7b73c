#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
enum class eTouristItem;

/// A tour item's picture and value, on the board and in the result.
class TouristItemIcon final : public Component {
public:
    eTouristItem Item{};

    /// Pops up after the delay.
    void Show(eTouristItem item, float delay, Action onShown = {});
    /// As Show, all bright until it is collected.
    void ShowOnBoard(eTouristItem item, float delay);
    /// Fades from bright, and keeps a glow.
    void Collect();

private:
    void Bind(Binder& bind) override;

    Image* img_icon{};
    Text* txt_value{};
    Node* _shine{};
};
