#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"

class DateTime;
class Light2DObj;

enum class eExpressTime { Afternoon, Night };

/// Turns the town to night for the last four minutes of every half hour.
class LightMgr final : public Singleton<LightMgr> {
public:
    /// The debug panel's switches, which force a look.
    bool _bAfternoon = false;
    bool _bNight = false;

    void Init();
    void CheckExpressTime(DateTime cur);
    /// Day always comes at once.
    void ChangeExpressTime(eExpressTime time, bool immediately);
    eExpressTime CurrentExpressTime() const { return _currentExpressTime; }
    void RegisterLight(Light2DObj& light);

private:
    void Bind(Binder& bind) override;
    Routine FadeToNight();

    Color _nightColor;
    Node* _particleLeaf{};
    Node* _particleFireflyLight{};
    std::vector<Handle<Light2DObj>> _lights;
    eExpressTime _currentExpressTime = eExpressTime::Afternoon;
    TaskHandle cor_nightFade;
};
