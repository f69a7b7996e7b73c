#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// A rank's badge, number and name.
class RankPlate final : public Component {
public:
    Image* img_rank{};

    void Show(int townLevel);
    /// How far the town has come towards its next rank, from 0 to 1.
    static float HonorShare();

private:
    void Bind(Binder& bind) override;

    Text* txt_rank{};
    Text* txt_rankName{};
};
