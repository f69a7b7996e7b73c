#pragma once

#include "engine/scene/Component.h"

/// Base of the games played over the town. MiniGameMgr opens and closes them.
class MiniGame : public Component {
public:
    /// Starts a fresh game, once it has been shown.
    virtual void Init() = 0;
    /// Whether its result is known, so that quitting should close it and pay.
    virtual bool IsDecided() const { return false; }

protected:
    /// Offers `OnClickCloseMiniGame` to the layout.
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickCloseMiniGame();
};
