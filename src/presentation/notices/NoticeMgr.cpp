/*
 * Stores each badge's state, shows or hides the nodes attached to it, and then works out the badge
 * above it from its children. Set runs in that order and may recurse upward, while Init brings in
 * the watchers that call it.
 */
#include "presentation/notices/NoticeMgr.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "presentation/notices/NoticeWatchers.h"

REGISTER_COMPONENT(NoticeMgr);

namespace {

/// The badge of the button that leads to this one's place.
std::optional<eBadge> Parent(eBadge badge) {
    using enum eBadge;
    // The range tests here depend on the order in which eBadge declares its values.
    if (badge >= PostBox && badge <= TouristAttraction) return Function;
    if (badge == DailyQuest || badge == Achievement) return Quest;
    if (badge == Site || badge == Facility) return BuildingList;
    if (badge >= StoreGroup0 && badge <= StoreGroup4) return StoreUpgrade;
    return std::nullopt;
}

}  // namespace

void NoticeMgr::Init() {
    _watchers = std::make_unique<NoticeWatchers>();
}

void NoticeMgr::AddDot(eBadge badge, Node& dot) {
    _badges[ToInt(badge)].Dots.emplace_back(&dot);
    dot.SetActive(IsOn(badge));
}

void NoticeMgr::Set(eBadge badge, bool on) {
    Badge& state = _badges[ToInt(badge)];
    state.IsOn = on;
    for (const Handle<Node>& dot : state.Dots) {
        if (dot) dot->SetActive(on);
    }
    OnUpdateNotice.Raise(badge);
    // Works because the new state is already stored: with StoreGroup1 just switched off and
    // StoreGroup3 on, StoreUpgrade stays on. The recursion ends at a badge without a parent.
    if (const auto parent = Parent(badge)) {
        const auto wantsAttention = [&](eBadge other) { return Parent(other) == parent && IsOn(other); };
        Set(*parent, std::ranges::any_of(EnumValues<eBadge>(), wantsAttention));
    }
}
