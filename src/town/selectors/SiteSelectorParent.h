#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"

class Prefab;
class SiteSelector;

/// Holds a selector for each site, and knows which one is selected.
class SiteSelectorParent final : public Singleton<SiteSelectorParent> {
public:
    void Init();
    /// Null clears the selection.
    void ChangeSelected(SiteSelector* selected);
    void SetSelectedNull() { ChangeSelected(nullptr); }
    /// Lets go of a site that has gone under construction.
    void CheckSelected();

    std::vector<SiteSelector*> _selectors;

private:
    void Bind(Binder& bind) override;

    Prefab* _template{};
    SiteSelector* _selectedSite{};
};
