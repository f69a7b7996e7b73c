#include <optional>

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "presentation/effects/Hop.h"
#include "presentation/notices/NoticeMgr.h"

namespace {

constexpr float PUNCH = 0.35f;
constexpr float PUNCH_SECONDS = 0.7f;
constexpr float PERIOD = 1.5f;

}  // namespace

/// A red dot that bounces while it shows, or with `hop` hops. With a `badge` it follows that; without, its screen
/// switches it.
class ImgNotice final : public Component {
    void Bind(Binder& bind) override {
        if (eBadge badge{}; bind.Attribute("badge", badge)) NoticeMgr::Instance().AddDot(badge, GetNode());
        bind.Attribute("hop", _bHop);
    }

    void OnEnable() override {
        if (!_bHop) {
            Run(Bounce());
            return;
        }
        if (!_startPos) _startPos = GetNode().Position;
        Hop::Start(GetNode(), *_startPos);
    }
    void OnDisable() override {
        Tween::Kill(GetNode());
        if (_startPos) GetNode().Position = *_startPos;
    }

    Routine Bounce() {
        GetNode().Scale = Vec2{1};
        while (true) {
            Tween::PunchScale(GetNode(), Vec2{PUNCH}, PUNCH_SECONDS, 1);
            co_await Seconds(PERIOD);
        }
    }

    bool _bHop = false;
    /// Where it stood when it was first shown.
    std::optional<Vec2> _startPos;
};

REGISTER_COMPONENT(ImgNotice);
