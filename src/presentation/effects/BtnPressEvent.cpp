#include "presentation/effects/BtnPressEvent.h"

#include <array>

#include "engine/scene/Binder.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

namespace {

/// The wait before each repeat: so many at each pace, and the last from then on.
constexpr std::array INTERVALS{0.2, 0.15, 0.1, 0.05};
constexpr size_t REPEATS_PER_INTERVAL = 5;

}  // namespace

void BtnPressEvent::Bind(Binder& bind) {
    BIND_HANDLER(OnPointerDown);
    BIND_HANDLER(OnPointerUp);
}

void BtnPressEvent::OnPointerDown() {
    if (DataMgr::Instance().InGame->IsTutorialClear()) Restart(cor_onPointerDown, Repeat());
}

Routine BtnPressEvent::Repeat() {
    for (size_t repeats = 0;; ++repeats) {
        const double interval = INTERVALS[std::min(repeats / REPEATS_PER_INTERVAL, INTERVALS.size() - 1)];
        co_await Seconds(interval);
        PressEvent();
    }
}
