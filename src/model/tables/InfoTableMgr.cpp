/*
 * Loads the content tables from a folder of TOML files into vectors that stay constant afterwards.
 * For each table a list of names fixes the expected rows, and a small reader function turns each
 * row into its record. Readers check what the row format alone cannot express and report mistakes
 * through the row. Lookups elsewhere go by position, so the order of the names matters as much as
 * the names themselves.
 */
#include "model/tables/InfoTableMgr.h"

#include <fmt/format.h>

#include "model/tables/TableRow.h"

namespace {

// Expansion rows begin at Site2, so ExpandInfos[0] belongs to Site2, not to the first site.
constexpr int FIRST_WOODED_SITE = 2;
constexpr int LAST_SITE = 5;
constexpr int TRACK_CNT = 9;

using Names = std::vector<std::string>;

// Joins the names of several enums in the order of the template arguments; the comma fold runs
// from left to right.
template <NamedEnum... E>
Names NamesOf() {
    Names names;
    const auto append = [&names](const auto& values) {
        for (const auto value : values) names.push_back(EnumName(value));
    };
    (append(EnumValues<E>()), ...);
    return names;
}

// Both ends are included: "Site", 2 and 5 give Site2 to Site5.
Names Numbered(std::string_view stem, int first, int last) {
    Names names;
    for (int number = first; number <= last; ++number) names.push_back(fmt::format("{}{}", stem, number));
    return names;
}

template <class Info>
std::vector<Info> Load(const std::filesystem::path& file, const Names& names, Info (*read)(TableRow&)) {
    std::vector<Info> infos;
    TableRow::ReadAll(file, names, [&](TableRow& row) { infos.push_back(read(row)); });
    return infos;
}

ExpandInfo ReadExpansion(TableRow& row) {
    ExpandInfo info{row.Conditions()};
    // Emptiness is tested first, because front() on an empty vector is undefined.
    if (info.OpenConditions.empty() || info.OpenConditions.front().ConditionType != eCondition::TownLevel) {
        row.Fail("the first condition must be a town level");
    }
    return info;
}

StoreInfo ReadStore(TableRow& row) {
    const auto type = row.Key<eStoreType>();
    // The group is derived from the type, so the table has no say in it.
    return {Util::GetStoreGroup(type), type, row.Conditions()};
}

FacilityInfo ReadFacility(TableRow& row) {
    FacilityInfo info{.Type = row.Key<eFacility>(), .OpenConditions = row.Conditions()};
    // The enum name decides which fields are read, so renaming a stall member changes how its row
    // loads. Other facilities keep the defaults for both fields.
    if (EnumName(info.Type).starts_with("Stall")) {
        // A fraction rounds up: 2.2 visitors become 3.
        info.VisitableCustomerCnt = static_cast<int>(std::ceil(row.Number("visitors")));
        info.UsingTime = static_cast<float>(row.Number("seconds"));
    }
    return info;
}

std::vector<double> ReadBands(TableRow& row, std::string_view field) {
    std::vector<double> bands = row.Numbers(field);
    // None, one or exactly BAND_CNT entries pass.
    if (bands.size() > 1 && bands.size() != CustomerBuffInfo::BAND_CNT) {
        row.Fail(fmt::format("'{}' takes one entry or {}", field, CustomerBuffInfo::BAND_CNT));
    }
    return bands;
}

CustomerInfo ReadCustomer(TableRow& row) {
    std::vector<double> times = ReadBands(row, "times");
    std::vector<double> chance = ReadBands(row, "chance");
    // Only emptiness is compared: a single time may stand beside a full set of chances.
    if (times.empty() != chance.empty()) row.Fail("'times' and 'chance' go together");
    return {row.Key<eCustomer>(), row.Conditions(), {std::move(times), std::move(chance)}};
}

GuestInfo ReadGuest(TableRow& row) {
    GuestInfo info{row.Key<eGuest>(), row.Conditions()};
    for (const OpenCondition& condition : info.OpenConditions) {
        // Each condition must point to a site or a facility; one that gives neither fails the row.
        if (!condition.SiteIdx() && !condition.Facility()) row.Fail("a guest can only wait for buildings");
    }
    return info;
}

BGMInfo ReadTrack(TableRow& row) {
    return {row.Conditions()};
}

StaffCostumeInfo ReadCostume(TableRow& row) {
    // An unknown name becomes None and then meets the same check as a buff of the wrong kind.
    const eBuff buff = ParseEnum<eBuff>(row.Text("buff")).value_or(eBuff::None);
    if (!BuffedSiteIdx(buff) && !BuffedStallIdx(buff)) row.Fail("'buff' must be the fee bonus of a site or a stall");
    return {buff, row.Number("percent")};
}

}  // namespace

// The members are const, so all loading happens in this initializer list. The order of eHat,
// eScarf and eApron must match the numbering of eCostumeType, as GetCostumeInfo computes positions
// from it.
InfoTableMgr::InfoTableMgr(const std::filesystem::path& folder)
    : ExpandInfos(Load(folder / "expansions.toml", Numbered("Site", FIRST_WOODED_SITE, LAST_SITE), ReadExpansion)),
      StoreInfos(Load(folder / "stores.toml", NamesOf<eStoreType>(), ReadStore)),
      FacilityInfos(Load(folder / "facilities.toml", NamesOf<eFacility>(), ReadFacility)),
      CustomerInfos(Load(folder / "customers.toml", NamesOf<eCustomer>(), ReadCustomer)),
      GuestInfos(Load(folder / "guests.toml", NamesOf<eGuest>(), ReadGuest)),
      BGMInfos(Load(folder / "tracks.toml", Numbered("Track", 1, TRACK_CNT), ReadTrack)),
      _costumeInfos(Load(folder / "costumes.toml", NamesOf<eHat, eScarf, eApron>(), ReadCostume)) {}

const StaffCostumeInfo& InfoTableMgr::GetCostumeInfo(eCostumeType type, int idx) const {
    // Each costume type fills one block of COSTUMES_PER_TYPE entries. Keep idx below that number:
    // at() checks only the end of the whole vector, and a larger idx would land in the next type's
    // block.
    return _costumeInfos.at(ToInt(type) * COSTUMES_PER_TYPE + idx);
}
