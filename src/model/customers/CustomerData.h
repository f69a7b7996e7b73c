#pragma once

#include <array>

#include "foundation/amounts/BigValue.h"
#include "foundation/save/BaseData.h"
#include "model/customers/Stories.h"
#include "model/tables/Infos.h"

class CustomersData;

/// One kind of visitor: locked, then unlocked, then met and growing fonder of the town.
class CustomerData : public BaseData {
public:
    static constexpr int MAX_LEVEL = 10;
    static constexpr int HONOR_COEF = 20;
    static constexpr std::array<std::int64_t, MAX_LEVEL - 1> IntimacyNeedLevelUpExp{10, 15,  25,  40, 60,
                                                                                    85, 115, 150, 190};
    /// What IntimacyTotalExp holds before the first visit.
    static constexpr std::int64_t LOCKED = -2;
    static constexpr std::int64_t UNLOCKED = -1;

    CustomerData(const CustomerInfo& info, CustomersData& parent);

    /// The kind's name in eCustomer or eGuest: its term, figure and portrait.
    const std::string Key;
    /// A guest's is blank, with the type `None`.
    const CustomerInfo& Info;
    CustomersData& ParentData;
    std::int64_t VisitCnt = 0;
    std::int64_t IntimacyTotalExp = LOCKED;
    /// -1 while locked, 0 until met.
    int IntimacyLevel = -1;
    /// Gathered inside the current level.
    std::int64_t IntimacyRemainingExp = 0;
    std::array<bool, STORY_CNT> IsIntimacyStoryGotReward{};

    void Fields(Archive& a) override;

    bool IsGuest() const { return Info.Type == eCustomer::None; }
    std::string Name() const;
    bool IsOpen() const { return IntimacyLevel > 0; }
    bool IsSpawnAble() const { return IntimacyLevel >= 0; }
    bool IsMaxLevel() const { return IntimacyLevel >= MAX_LEVEL; }
    std::string IntimacyLevelStr() const { return std::to_string(IntimacyLevel); }
    /// 0 before the first visit and at the top level.
    std::int64_t CurrentNeedLvUpExp() const;
    int GetLevelHonor(int addLv) const { return HONOR_COEF * (IntimacyLevel + addLv); }
    void AddIntimacyTotalExp(std::int64_t exp);
    void SetIntimacyLevel();

    bool IsIntimacyStoryShowable(int idx) const { return IntimacyLevel >= StoryLevel(idx); }
    bool IsIntimacyStoryGettableReward(int idx) const;
    bool GetAnyStoryGettableReward() const;
    /// The caller grants the reward, and saves.
    void GetStoryReward(int idx);

    /// What this customer pays, with a roll for its bonus. `visitedFSCnt` counts the floors used at this site.
    BigValue GetCalculateFSFeeWithBuff(const BigValue& fsFee, eStoreGroup group, int visitedFSCnt) const;
    BigValue GetCalculateStallFeeWithBuff(const BigValue& fsFee) const;

    virtual void CheckCondition();
    /// One of this kind has come into the town.
    void OnSpawned();
    virtual void MiniGameResult(bool /*clear*/) {}

protected:
    /// For a guest.
    CustomerData(std::string key, CustomersData& parent);

    void TryUnlock(const std::vector<OpenCondition>& conditions);

private:
    void Meet();
    void RollDailyGift();
    BigValue RollBuff(const BigValue& fee, bool bMayApply) const;

    /// Play never changes these, but saves hold them.
    std::array<bool, ToInt(eTourPlace::Max)> _visitedPlace{};
};
