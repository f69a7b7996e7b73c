#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "foundation/objects/ObjectPool.h"

class Image;
class Text;
struct RewardItemInfo;
struct Sprite;

/// A reward's icon and amount, which sparkles when it appears. Its layout is `screens/parts/reward-item.xml`.
class RewardItem final : public PoolingObj {
public:
    void SetInfo(const RewardItemInfo& info);
    void SetInfo(const Sprite* spr, std::string str);

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    Routine Sparkle();

    Image* img_icon{};
    Text* txt_value{};
    bool _bPlayOnTweenScale = true;
    bool _bWorldScreen = false;
    float _tweenScaleDelay = 0.5f;
    Tween _punch;
};
