/*
 * Drives one card from face down to face up. Shining and being tappable go together:
 * PlayShineEffect turns both on and StopShineEffect both off, and Init calls the latter so that a
 * new game starts without either. A tap just invokes the callback given to Init; turning the card
 * is left to the owner, through PlayFadeEffect.
 */
#include "minigames/cards/DrawCardGame_Card.h"

#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "presentation/sound/SoundMgr.h"

REGISTER_COMPONENT(DrawCardGame_Card);

namespace {

constexpr float SHINE_PER_SECOND = 0.2f;
constexpr float DEGREES_PER_SECOND = 200;

}  // namespace

void DrawCardGame_Card::Bind(Binder& bind) {
    BIND(img_card, btn_card, txt_num, img_character);
    BIND_HANDLER(OnClickCard);
}

void DrawCardGame_Card::Init(int number, Action onSelect) {
    _number = number;
    _onSelect = std::move(onSelect);
    GetNode().Rotation = Random::Range(-4.f, 4.f);
    GetNode().Scale = Vec2{1};
    StopShineEffect();
    img_card->SetSprite("cards/back");
    txt_num->SetText({});
    img_character->SetSprite(nullptr);
}

void DrawCardGame_Card::PlayShineEffect() {
    btn_card->SetActive(true);
    Restart(cor_shineProcess, Shine());
}

void DrawCardGame_Card::StopShineEffect() {
    btn_card->SetActive(false);
    cor_shineProcess.Stop();
    img_card->Shine = 0;
}

Routine DrawCardGame_Card::Shine() {
    for (;;) {
        // One sweep from 0 to 1 takes 5 seconds at 0.2 per second, and a second's pause follows.
        for (; img_card->Shine < 1; img_card->Shine += SHINE_PER_SECOND * DeltaTime()) co_await NextFrame();
        img_card->Shine = 0;
        co_await Seconds(1);
    }
}

void DrawCardGame_Card::PlayFadeEffect(const Sprite* picker) {
    Run(Turn(picker));
}

Routine DrawCardGame_Card::Turn(const Sprite* picker) {
    SoundMgr::Instance().PlaySFX(eSFX::CardTurn);
    float& width = GetNode().Scale.x;
    // The turn is faked by narrowing the card to the cosine of the angle. It stops at 88 degrees,
    // where the width is about 0.03, so that the back is swapped for the face while the card is
    // almost edge-on.
    for (float angle = 0; angle < 88; angle += DEGREES_PER_SECOND * DeltaTime()) {
        width = std::cos(glm::radians(angle));
        co_await NextFrame();
    }
    txt_num->SetText(std::to_string(_number));
    img_card->SetSprite("cards/face");
    img_character->SetSprite(picker);
    // Resumes at 270 rather than 90 degrees, because the cosine then rises from 0 to 1; from 90 it
    // would be negative and mirror the number.
    for (float angle = 270; angle < 360; angle += DEGREES_PER_SECOND * DeltaTime()) {
        width = std::cos(glm::radians(angle));
        co_await NextFrame();
    }
    // The loop ends before it draws 360 degrees, so the full width is set here.
    width = 1;
}
