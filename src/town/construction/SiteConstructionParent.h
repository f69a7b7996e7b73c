#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "foundation/objects/Singleton.h"

class Prefab;
class SiteConstruction;
class SiteData;

/// Holds a construction board for each site.
class SiteConstructionParent final : public Singleton<SiteConstructionParent> {
public:
    /// Once the town has loaded: makes the boards, and shows those of the sites being built.
    void CheckConstruction();
    void PlayConstruction(SiteData& site);

    /// The player has opened a finished floor. The fast level-up button listens.
    Event<> OnFloorOpened;
    std::vector<SiteConstruction*> _constructions;

private:
    void Bind(Binder& bind) override;

    Prefab* _template{};
};
