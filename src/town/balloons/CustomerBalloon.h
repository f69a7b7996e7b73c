#pragma once

#include "engine/scene/Component.h"
#include "presentation/sprites/CustomerBalloonKind.h"

class Image;

/// The mood that shows over a visitor's head for a moment.
class CustomerBalloon final : public Component {
public:
    /// Ignored while one is showing.
    void ShowBalloon(eCustomerBalloon balloon, float delay);

private:
    void Bind(Binder& bind) override;
    void OnDisable() override;

    Image* sr_icon{};
};
