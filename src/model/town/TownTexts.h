#pragma once

#include "foundation/amounts/BigValue.h"
#include "foundation/text/StrUtil.h"
#include "model/conditions/OpenCondition.h"
#include "model/costumes/Buff.h"
#include "model/stores/StoreType.h"
#include "model/wealth/Asset.h"

enum class eGuideQuestList;
enum class eQuest;

/// The texts that name and describe things of the town.
namespace StrUtil {

std::string GetStoreName(eStoreType type);
std::string GetStoreGroupName(eStoreGroup type);
std::string GetFoodName(eStaffFood food);
std::string GetAssetName(eAsset type);

/// What a reward comes to: cash and leaves are counted in average fees.
std::string GetAssetValueTxt(eAsset type, const BigValue& rewardCnt);
/// The same after its icon and, with `useInsertIcon`, after a footprint too.
std::string GetAssetIconValueTxt(eAsset type, const BigValue& rewardCnt, bool useInsertIcon = false);
/// The reward line of a mail.
std::string GetAssetNameAndCntStr(eAsset type, const BigValue& cnt);

std::string GetConditionStr(const OpenCondition& condition);
/// A bulleted line for each.
std::string GetConditionStrs(const std::vector<OpenCondition>& conditions);
std::string GetQuestDescription(eQuest type, std::int64_t needCount);
std::string GetGuideQuestStr(eGuideQuestList step);

std::string GetBuffDescription(eBuff type, double value);
std::string GetCustomerBuffDescription(eCustomer type, double probability, double value);

}  // namespace StrUtil
