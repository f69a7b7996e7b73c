/*
 * Turns the town's enums, conditions, quests and rewards into localized text. Names are mostly
 * looked up under the enum member's own name, and sentences come from terms whose marks are filled
 * in: "@" for a number and "#" for a name. The functions build on one another: quests and guide
 * steps that amount to a condition are worded by GetConditionStr, and reward lines take their
 * amounts from GetAssetValueTxt. Cash and leaves use the average fees of the moment, so the same
 * reward can read differently later. Types without a text give an empty string or a placeholder.
 */
#include "model/town/TownTexts.h"

#include <fmt/format.h>

#include "model/customers/CustomerBonus.h"
#include "model/facilities/FacilitiesData.h"
#include "model/quests/GuideQuestData.h"
#include "model/quests/QuestType.h"
#include "model/save/DataMgr.h"
#include "model/town/InGameData.h"

namespace StrUtil {
namespace {

constexpr const char* NO_NAME = "에러";
constexpr int HALF_FULL_PERCENT = 50;
constexpr std::string_view CHANCE_COLOR = "#F3620B";
constexpr std::string_view VALUE_COLOR = "#FF1200";

std::string NameOf(NamedEnum auto member) {
    // The member's name is the lookup key, so renaming a member also needs a renamed text.
    return ToI2(EnumName(member));
}

/// The term with a name for "#" and a number for "@".
std::string Fill(std::string_view term, std::string_view name, std::string_view number) {
    // The number goes in first, so an "@" inside the name is left alone.
    return Replace(ToI2(term, number), "#", name);
}

bool IsItem(eAsset type) {
    // The range also takes in the reward foods and reward tickets; StaffFood8 lies inside it but
    // has no eStaffFood of its name.
    return IndexIn(type, eAsset::StaffFood1, eAsset::AdsSkipTicket) && type != eAsset::StaffFood8;
}

std::optional<eIconTxt> IconOf(eAsset type) {
    if (type == eAsset::PureHonor) return eIconTxt::Honor;
    if (IndexIn(type, eAsset::RewardStaffFood1, eAsset::RewardStaffFood3)) return eIconTxt::Heart;
    // The others use the icon named like the asset, or none if there is no such icon.
    return ParseEnum<eIconTxt>(EnumName(type));
}

std::string_view TermOf(eCondition type) {
    switch (type) {
        case eCondition::EnoughCash: return "@Condition_EnoughCash";
        case eCondition::EnoughHonor: return "@Condition_EnoughHonor";
        case eCondition::TownLevel: return "@Condition_TownLevel";
        case eCondition::AttendanceCnt: return "@Condition_AttendanceCnt";
        case eCondition::PlayTime_Minutes: return "@Condition_PlayTime_Minutes";
        case eCondition::BaseCustomerKind: return "@Condition_BaseCustomerKind";
        case eCondition::PrepIngredientsClearCnt: return "@Condition_PrepIngredientsClearCnt";
        case eCondition::WhackAMoleClearCnt: return "@Condition_#WhackAMoleClearCnt";
        case eCondition::CardGameAWinCnt:
        // Both games share this term, so only the name put in for "#" can tell them apart.
        case eCondition::CardGameBWinCnt: return "@Condition_#CardGameAWinCnt";
        case eCondition::TownExpansionStep: return "@Condition_TownExpansionStep";
        case eCondition::KillDisrupter: return "@Condition_#KillDisrupter";
        case eCondition::SnakesLadderPlayCnt: return "@Condition_#SnakesLadderPlayCnt";
        case eCondition::IdenticalFoodGroupCnt: return "@Condition_IdenticalFoodGroupCnt";
        case eCondition::PickedUpCash: return "@Quest_PickUpNotPickedUpCash";
        case eCondition::SpecialQuestClearCnt: return "@Quest_ClearSpecialQuest";
        default: return {};
    }
}

}  // namespace

std::string GetStoreName(eStoreType type) {
    return NameOf(type);
}

std::string GetStoreGroupName(eStoreGroup type) {
    const auto idx = IndexIn(type, eStoreGroup::Group1_Snack, eStoreGroup::Group5_Food);
    // The index starts at 0 and the texts at 1, so Group1_Snack gives "Thema1".
    return idx ? ToI2(fmt::format("Thema{}", *idx + 1)) : "Error";
}

std::string GetFoodName(eStaffFood food) {
    return IndexIn(food, eStaffFood::StaffFood1, eStaffFood::RewardStaffFood3) ? NameOf(food) : NO_NAME;
}

std::string GetAssetName(eAsset type) {
    // This and the next asset are looked up under names other than their own, so they are handled
    // before NameOf.
    if (type == eAsset::Cash) return ToI2("Gold");
    if (type == eAsset::AutoToutTicket) return ToI2("TooMuchToutTicket");
    return type == eAsset::Gem || type == eAsset::Leaf || IsItem(type) ? NameOf(type) : NO_NAME;
}

std::string GetAssetValueTxt(eAsset type, const BigValue& rewardCnt) {
    const InGameData& town = *DataMgr::Instance().InGame;
    // With an average fee of 200, a count of 5 stands for 1000 in cash.
    if (type == eAsset::Cash) return ConvertUnit::ToCash(town.AverageAllSiteFee * rewardCnt);
    if (type == eAsset::Leaf) return ConvertUnit::ToCash(town.Facility->AverageStallFee * rewardCnt);
    return std::to_string(rewardCnt.ToInt64());
}

std::string GetAssetIconValueTxt(eAsset type, const BigValue& rewardCnt, bool useInsertIcon) {
    std::string text = useInsertIcon ? std::string(FootIcon) + " " : "";
    if (const auto icon = IconOf(type)) text += GetIconText(*icon);
    if (type != eAsset::Cash && type != eAsset::Gem) text += " ";
    return text + GetAssetValueTxt(type, rewardCnt);
}

std::string GetAssetNameAndCntStr(eAsset type, const BigValue& cnt) {
    const bool bAmount = type == eAsset::Cash || type == eAsset::Leaf;
    // Refused here too, because GetAssetName's placeholder would otherwise be followed by a count.
    if (!bAmount && type != eAsset::Gem && !IsItem(type)) return NO_NAME;
    // One blank before the amount, or the " x" of a count, never both.
    return GetAssetName(type) + (bAmount ? " " : " x") + GetAssetValueTxt(type, cnt);
}

std::string GetConditionStr(const OpenCondition& condition) {
    // Sites and facilities are sorted out first, since their terms are chosen here and not in
    // TermOf.
    if (const auto site = condition.SiteIdx()) {
        return ToI2("Construction") + " -> " +
               Fill("Condition_#Site@BuiltNum", SiteTable::GetSiteName(*site), condition.Value);
    }
    if (const auto facility = condition.Facility()) {
        return ToI2("Facility") + " -> " + ToI2("@Condition_FacilityBuilt", NameOf(*facility));
    }
    if (condition.ConditionType == eCondition::GetTipObjCash_Up50Percent) {
        // The number belongs to the condition's type, so it comes from the constant and not from
        // Value.
        return ToI2("@Condition_GetTipObjCash_UpPercent", HALF_FULL_PERCENT);
    }
    const std::string_view term = TermOf(condition.ConditionType);
    // Value may already be grouped when GetQuestDescription passes it, so GroupedIfWhole must let
    // such text through.
    if (const auto guest = condition.Guest()) return Fill(term, NameOf(*guest), GroupedIfWhole(condition.Value));
    return term.empty() ? "" : ToI2(term, GroupedIfWhole(condition.Value));
}

std::string GetConditionStrs(const std::vector<OpenCondition>& conditions) {
    std::string lines;
    for (const OpenCondition& condition : conditions) lines += "• " + GetConditionStr(condition) + "\n";
    return lines;
}

std::string GetQuestDescription(eQuest type, std::int64_t needCount) {
    const std::string count = Grouped(needCount);
    if (const auto group = IndexIn(type, eQuest::Group1Customer, eQuest::Group5Customer)) {
        // The quest's place in its row becomes the store group's value: Group1Customer has index 0
        // and stands for the group whose value is 0. Both enums must keep the same order.
        return Fill("@Quest_#GroupCustomer", GetStoreGroupName(eStoreGroup{*group}), count);
    }
    switch (type) {
        case eQuest::AutoTout: return Fill("@Quest_TooMuchTout", NameOf(eFacility::AutoTout), count);
        case eQuest::PlayPrepIngredients:
            return Fill("@Quest_PlayPrepIngredients", NameOf(eFacility::PrepIngredients), count);
        case eQuest::Attendance: return GetConditionStr({eCondition::AttendanceCnt, count});
        case eQuest::PlaySnakesLadders: return GetConditionStr({eCondition::SnakesLadderPlayCnt, count});
        case eQuest::WinCardGameA: return GetConditionStr({eCondition::CardGameAWinCnt, count});
        case eQuest::WinCardGameB: return GetConditionStr({eCondition::CardGameBWinCnt, count});
        case eQuest::ClearWhackAMole: return GetConditionStr({eCondition::WhackAMoleClearCnt, count});
        case eQuest::KillDisrupter: return GetConditionStr({eCondition::KillDisrupter, count});
        case eQuest::GiveWaterToCustomer: return ToI2("@Quest_ResolveCustomersRequest", count);
        case eQuest::StoreTypeLevelUp: return ToI2("@Quest_StoreResearchLevelUp", count);
        case eQuest::None:
        case eQuest::Max: return {};
        // A new quest needs a term called "@Quest_" plus its name, or a case of its own above.
        default: return ToI2("@Quest_" + EnumName(type), count);
    }
}

std::string GetGuideQuestStr(eGuideQuestList step) {
    if (step == eGuideQuestList::KillFlyingCash)
        return GetQuestDescription(eQuest::KillFlyingCash, GuideQuestData::NEED_COUNT);
    const GuideTarget target = GuideTarget::Of(step);
    // FloorIdx starts at 0 and the condition counts floors, so index 2 asks for 3 floors.
    if (target.IsFloor()) return GetConditionStr(OpenCondition::FloorsBuilt(target.SiteIdx, target.FloorIdx + 1));
    return GetConditionStr(OpenCondition::FacilityBuilt(target.Facility));
}

std::string GetBuffDescription(eBuff type, double value) {
    // Rounded to a whole percent, halves away from zero: 12.5 shows as 13.
    const std::string percent = Grouped(std::llround(value));
    if (const auto site = BuffedSiteIdx(type)) return Fill("Site#FeeBonus@", SiteTable::GetSiteName(*site), percent);
    if (const auto stall = BuffedStallIdx(type)) {
        return Fill("Stall#FeeBonus@", NameOf(FacilitiesData::GetStallEnumFromIdx(*stall)), percent);
    }
    return {};
}

std::string GetCustomerBuffDescription(eCustomer type, double probability, double value) {
    if (type <= eCustomer::None || type >= eCustomer::Max) return {};
    const CustomerBonus bonus = CustomerBonus::Of(type);
    if (bonus.Term.empty()) return ToI2("CustomerBonusNone");
    // The chance goes in for "@", and its colour brings a "#" along. The value's mark is therefore
    // "##", and Fill, which replaces a single "#", cannot be used here.
    const std::string text = ToI2(bonus.Term, GetColorStr(CHANCE_COLOR, fmt::to_string(probability)));
    return Replace(Replace(text, "$", GetStoreGroupName(bonus.Group)), "##",
                   GetColorStr(VALUE_COLOR, fmt::to_string(value)));
}

}  // namespace StrUtil
