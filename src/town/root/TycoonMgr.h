#pragma once

#include "foundation/objects/Singleton.h"

class Main;

/// The way into the town for the rest of the game.
class TycoonMgr final : public Singleton<TycoonMgr> {
public:
    void Init();
    void OnLoadCompleteEvent();

    Main& GetMain() const { return *_main; }

private:
    void Bind(Binder& bind) override;

    Main* _main{};
};
