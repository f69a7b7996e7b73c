#pragma once

#include <vector>

#include "foundation/objects/Singleton.h"

class FloorStoreData;
class Site;
enum class ePlaceList;

/// Holds the five sites, and knows which of them have something to sell.
class SiteParent final : public Singleton<SiteParent> {
public:
    void Init();
    void OnLoadCompleteEvent();

    /// Shows the site as its record stands, and opens it to customers once a floor has a store.
    void CheckBuildSite(int siteIdx);
    void ChangeStoreType(const FloorStoreData& data);

    Site& GetSite(int idx) const { return *_sites.at(idx); }
    Site& GetSite(ePlaceList place) const;
    const std::vector<Site*>& GetBuiltSites() const { return _builtSites; }

private:
    void Bind(Binder& bind) override;

    std::vector<Site*> _sites;
    std::vector<Site*> _builtSites;
};
