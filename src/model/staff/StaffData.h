#pragma once

#include "engine/core/Event.h"
#include "foundation/save/BaseData.h"
#include "model/conditions/OpenCondition.h"
#include "model/costumes/CostumeType.h"
#include "model/customers/Conversations.h"
#include "model/customers/Stories.h"
#include "model/staff/StaffTable.h"
#include "model/staff/StaffType.h"

class CostumeData;
class SiteData;

/// One staff member: hired once, then fed for hearts. A boosts the two lower floors' fees; B gathers the cash.
class StaffData final : public BaseData {
public:
    static constexpr int NOT_HIRED = -1;

    /// Takes its place among the site's staff.
    StaffData(eStaffType type, SiteData& siteData);

    const eStaffType StaffType;
    /// 0 for staff A, 1 for staff B.
    const int StaffIntIdx;
    SiteData& MatchedSite;
    int HeartExp = NOT_HIRED;
    int HeartLevel = 0;
    bool IsOnBurning = false;
    /// The fee bonus in force, in percent.
    double BurningFeeBuff = 0;
    std::array<bool, STORY_CNT> IsStoryGotReward{};

    /// SiteStaff listens, and shows what is now worn there.
    Event<eCostumeType> OnCostumeChanged;

    void Fields(Archive& a) override;

    std::string Name() const;
    bool IsStaffA() const { return StaffIntIdx == 0; }
    bool IsMaxLevel() const { return HeartLevel >= StaffTable::MAX_LEVEL; }
    bool IsOpend() const { return HeartExp != NOT_HIRED; }
    bool IsOpenable() const;
    /// The floor whose building lets this member be hired.
    int OpenConditionFSIdx() const;
    OpenCondition GetOpenCondition() const;
    /// The indexes of the floors served.
    std::array<int, 2> MatchedFSNum() const { return {OpenConditionFSIdx(), OpenConditionFSIdx() + 1}; }

    void OnEmploy();
    /// True when the level rose.
    bool AddExp(int exp);
    void SetBurning(bool on);
    /// The seconds of one turn of work, and between two, after so many more levels.
    float GetBurningTime(int addLv = 0) const;
    float GetRestTime(int addLv = 0) const;

    bool IsStoryShow(int idx) const { return HeartLevel >= StoryLevel(idx); }
    bool IsStoryGettableReward(int idx) const { return IsStoryShow(idx) && !IsStoryGotReward.at(idx); }
    bool IsAnyStoryGettableReward() const;
    /// The caller grants the reward, and saves.
    void GetStoryReward(int idx);
    eConversation GetConversation(int idx) const;

    /// Null when nothing of the kind is worn.
    CostumeData* Equiped(eCostumeType type) const { return _equiped.at(ToInt(type)); }
    /// For CostumeData, which also keeps its wearer.
    void SetCostume(eCostumeType type, CostumeData* costume);

private:
    void SetLevel();
    int LevelAfter(int addLv) const;
    void RefreshStoryNotice() const;

    std::array<CostumeData*, ToInt(eCostumeType::Max)> _equiped{};
};
