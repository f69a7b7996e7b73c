#pragma once

#include "engine/scene/Component.h"

/// The grove that covers a site until the town expands there.
class TreeGroup final : public Component {
public:
    /// The trees fade one after another.
    void ShowDirect();
};
