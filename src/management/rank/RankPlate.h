#pragma once

#include "engine/scene/Component.h"
#include "model/wealth/WealthData.h"

class Image;
class Text;

/// A rank's badge, number and name.
class RankPlate final : public Component {
public:
    Image* img_rank{};

    void Show(int townLevel);
    /// How far the town has come towards its next rank, from 0 to 1.
    static float HonorShare();
    static float HonorShare(const WealthData::Rank& rank);

private:
    void Bind(Binder& bind) override;

    Text* txt_rank{};
    Text* txt_rankName{};
};
