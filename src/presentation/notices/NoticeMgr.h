#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/objects/Singleton.h"
#include "presentation/notices/Badge.h"

/// Keeps the state of every badge, and the watchers that follow the records to switch them.
class NoticeMgr final : public Singleton<NoticeMgr> {
public:
    /// Raised whenever a badge is decided, changed or not.
    Event<eBadge> OnUpdateNotice;
    /// The quest popup raises this after each claim, and the quest badges are decided afresh.
    Event<> OnQuestClaimed;

    void Init();
    bool IsOn(eBadge badge) const { return _badges[ToInt(badge)].IsOn; }
    /// The menu's and the quest button's badges follow those of what lies behind them.
    void Set(eBadge badge, bool on);
    /// Shows and hides this node with the badge from now on.
    void AddDot(eBadge badge, Node& dot);

private:
    struct Badge {
        bool IsOn = false;
        std::vector<Handle<Node>> Dots;
    };

    std::array<Badge, ToInt(eBadge::Max)> _badges;
    std::unique_ptr<Tracked> _watchers;
};
