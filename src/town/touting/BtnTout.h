#pragma once

#include "engine/core/Services.h"
#include "presentation/hud/HudWidget.h"

class Image;
class Text;
class ToutData;

/// The megaphone: taps fill its gauge, and a full gauge spends one energy to call customers in.
class BtnTout final : public HudWidget, public Service<BtnTout> {
public:
    void Init() override;
    void OnClickBtn();
    void UpdateUI();
    void ForceShowHand();
    void ForceHideHand();
    /// Another hint's hand has come: this one goes, and comes back once that one has gone.
    void GiveWayToHint();

    /// Runs after every call.
    Action _tutorialAction;

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnPointerDown() { Restart(cor_onPointerDown, Repeat()); }
    void OnPointerUp() { cor_onPointerDown.Stop(); }
    Routine Repeat();

    void AddToutGage();
    void SetAddToutValue();
    void CallIn();

    void CheckEnergy();
    void DecreaseTimePerFrame(float deltaTime);
    void StartHand();
    Routine ShowHandImg();

    Image* img_fill{};
    Node* img_speaker{};
    Text* txt_energy{};
    Text* txt_remainingChargeTime{};
    Node* _hand{};
    ToutData* _data{};
    float _toutGage = 0;
    float _addToutValue = 0;
    int _willSpawnedCnt = 0;
    float _remainingRechargeTime = 0;
    TaskHandle cor_onPointerDown;
    TaskHandle cor_showHandImg;
};
