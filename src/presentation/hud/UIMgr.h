#pragma once

#include "engine/core/Event.h"
#include "foundation/objects/Singleton.h"

/// Starts the screen's layers in order, and clears the screen for a mini-game or a picture.
class UIMgr final : public Singleton<UIMgr> {
public:
    /// Every SecretGroup listens.
    Event<bool> OnShowUI;

    void Init();
    void OnLoadCompleteEvent();
    void HideUI() const { OnShowUI.Raise(false); }
    void ShowUI() const { OnShowUI.Raise(true); }
};
