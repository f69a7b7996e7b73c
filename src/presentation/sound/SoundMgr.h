#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Services.h"

enum class eBGM;

NAMED_ENUM(eAudio, BGM, SFX, UI);
NAMED_ENUM(eSFX, CreateObj, CreateSite, ClickSnakesLadders, DisrupterHit, PrepIngredientsHit, CardFlip, CardTouch,
           CardTurn, ClickExpBalloon, CustomerSpawn, GuestSpawn, ClickSeed, ClickRequestBalloon, TouristStart,
           TouristGetItem, TouristClear, TouristResult, CarHoot, PickUpTrash, PrepIngredientsCreateDust, Expand,
           GoUpCoin, TouchFlyingCash, FlyingCashShake);
NAMED_ENUM(eUISFX, OnClickBtn, GetWealth, FloorStoreLevelUp, GetItem, CreateBubble, ClickBubble, TownAbilityLevelUp,
           FruitFinish, ScreenshotCapture, Screenshot, ShowCostumeItem, CostumeChestOpen, ClickFood, EatFood,
           NewCharacter, NewStoreType, RankUp);

/// Plays the music box's tracks one after another, and the effects, each channel at the player's volume.
class SoundMgr final : public Behaviour, public Service<SoundMgr> {
public:
    static constexpr float DEFAULT_INTERVAL = 0.05f;

    /// Raised whenever a track is set; the music box's list follows it.
    Event<> OnBGMChange;

    void Init();

    /// The slider's position, from 0 to 1. It is kept as a preference.
    void SetVolume(eAudio type, float value);
    float GetVolume(eAudio type) const;

    void PlayBGM(eBGM bgm);
    /// In seconds: how long a track is, and how far the one playing has got.
    float GetBGMLength(eBGM bgm) const;
    float GetBGMTime() const;
    /// At once, then every `interval` seconds, `cnt` times in all.
    void PlaySFX(eSFX sfx, int cnt = 1, float interval = DEFAULT_INTERVAL);
    void PlayUISFX(eUISFX ui, int cnt = 1, float interval = DEFAULT_INTERVAL);

    void SoundPause();
    void SoundRestart();

private:
    void CheckBGMFinish();
    Routine Repeat(eAudio type, std::string clip, int cnt, float interval);

    bool _bSoundPlay = false;
};
