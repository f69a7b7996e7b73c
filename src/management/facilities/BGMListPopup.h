/*
 * Declares a popup that owns no playback state: it spawns the rows and tells them when to repaint.
 */
#pragma once

#include <vector>

#include "presentation/popups/Popup.h"

class BGMListPopupItem;
class Prefab;

/// The music box's list of tracks.
class BGMListPopup final : public Popup {
private:
    void Bind(Binder& bind) override;
    void OnShown() override;
    void OnHidden() override;
    void OnBGMChange();

    Prefab* _template{};
    Node* rt_parent{};
    std::vector<BGMListPopupItem*> _items;
};
