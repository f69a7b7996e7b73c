#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "model/staff/StaffTable.h"

class Image;

/// A staff member's ten hearts, filled as far as their experience goes.
class HeartRow final : public Component {
public:
    /// The heart being filled.
    struct Progress {
        Node* Heart{};
        int Exp = 0;
        int NeedExp = 0;
    };

    /// All are empty for a negative experience. Returns no heart then, nor when all are full.
    Progress Show(int heartExp);

private:
    void Bind(Binder& bind) override;

    std::array<Image*, StaffTable::MAX_LEVEL> img_heartFills{};
};
