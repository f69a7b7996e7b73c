#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"

class Prefab;
class SiteConstruction;
class SiteData;

/// Holds a construction board for each site.
class SiteConstructionParent final : public Singleton<SiteConstructionParent> {
public:
    /// Once the town has loaded: shows the boards of the sites being built.
    void CheckConstruction();
    void PlayConstruction(SiteData& site);

    std::vector<SiteConstruction*> _constructions;

private:
    void Bind(Binder& bind) override;
    void OnCreate() override;

    Prefab* _template{};
};
