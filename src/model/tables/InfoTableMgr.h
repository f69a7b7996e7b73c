#pragma once

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Services.h"
#include "model/costumes/CostumeType.h"
#include "model/tables/Infos.h"

/// The content tables, each in the order of its enumeration. The records need them from their construction on.
class InfoTableMgr final : public Service<InfoTableMgr> {
public:
    /// Throws LoadError on any mistake in the folder's files.
    explicit InfoTableMgr(const std::filesystem::path& folder = AssetPath("tables"));

    const std::vector<ExpandInfo> ExpandInfos;
    const std::vector<StoreInfo> StoreInfos;
    const std::vector<FacilityInfo> FacilityInfos;
    const std::vector<CustomerInfo> CustomerInfos;
    const std::vector<GuestInfo> GuestInfos;
    const std::vector<BGMInfo> BGMInfos;

    const StaffCostumeInfo& GetCostumeInfo(eCostumeType type, int idx) const;

private:
    /// The hats, then the scarves, then the aprons.
    const std::vector<StaffCostumeInfo> _costumeInfos;
};
