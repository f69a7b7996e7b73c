#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct Sprite;

/// One of the five cards: it shines while it may be picked, and turns over to show its number.
class DrawCardGame_Card final : public Component {
public:
    /// Face down, a little askew, and not to be tapped yet.
    void Init(int number, Action onSelect);
    void PlayShineEffect();
    void StopShineEffect();
    /// Turns over, showing who picked it.
    void PlayFadeEffect(const Sprite* picker);

private:
    void Bind(Binder& bind) override;
    void OnClickCard() { Invoke(_onSelect); }
    Routine Shine();
    Routine Turn(const Sprite* picker);

    Image* img_card{};
    Node* btn_card{};
    Text* txt_num{};
    Image* img_character{};
    int _number = 0;
    Action _onSelect;
    TaskHandle cor_shineProcess;
};
