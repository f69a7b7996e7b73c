#pragma once

#include "engine/scene/Node.h"

/// Makes its node a lamp, shown only at night: `<include src="scenes/parts/lamp.xml" at="0 2.5" radius="4"/>`.
class Light2DObj final : public Component {
private:
    void OnStart() override;
};
