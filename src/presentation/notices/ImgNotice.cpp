#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "presentation/notices/NoticeMgr.h"

namespace {

constexpr float PUNCH = 0.35f;
constexpr float PUNCH_SECONDS = 0.7f;
constexpr float PERIOD = 1.5f;

}  // namespace

/// A red dot that bounces while it shows. With a `badge` it follows that; without, its screen switches it.
class ImgNotice final : public Component {
    void Bind(Binder& bind) override {
        if (eBadge badge{}; bind.Attribute("badge", badge)) NoticeMgr::Instance().AddDot(badge, GetNode());
    }

    void OnEnable() override { Run(Bounce()); }
    void OnDisable() override { Tween::Kill(GetNode()); }

    Routine Bounce() {
        GetNode().Scale = Vec2{1};
        while (true) {
            Tween::PunchScale(GetNode(), Vec2{PUNCH}, PUNCH_SECONDS, 1);
            co_await Seconds(PERIOD);
        }
    }
};

REGISTER_COMPONENT(ImgNotice);
