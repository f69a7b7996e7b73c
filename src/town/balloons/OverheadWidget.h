#pragma once

#include <vector>

#include "foundation/objects/ObjectPool.h"

/// A widget on the screen that stays over a point of the town, and grows a little as the camera closes in.
class OverheadWidget : public PoolingObj {
public:
    /// Over its point, or moved up or down as little as keeps it clear of the screen rectangles `covered` and of the
    /// widgets `placed` before it, which it then joins. It goes up from what is in the lower half of the screen, and
    /// down from what is in the upper.
    void Place(const std::vector<Rect>& covered, std::vector<Rect>& placed);

protected:
    /// Reads `min-scale` and `max-scale`.
    void Bind(Binder& bind) override;
    void Follow(const Node& anchor);

private:
    void OnCreate() override;
    void SetScaleToOrthographicSize();
    /// What it draws, on the screen; empty before its first layout.
    Rect Drawn() const;
    static void AddDrawn(const Node& node, Rect& drawn, bool& any);

    const Node* trs_balloonPos{};
    float _minScale = 1;
    float _maxScale = 1;
};
