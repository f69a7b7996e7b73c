#pragma once

#include <array>

#include "foundation/save/BaseData.h"
#include "model/facilities/FacilityType.h"
#include "model/save/NoticeState.h"

/// The steps that lead through the whole town, in order.
NAMED_ENUM(eGuideQuestList, None = -1, Build_S1F2, KillFlyingCash, Build_QueueSign, Build_BonusCashBar, Build_S1F3,
           Build_PrepIngredientsGame, Build_S2F1, Build_Stall1, Build_S1F4, Build_EntranceSign, Build_S2F2,
           Build_SpecialQuestBoard, Build_S2F3, Build_TipObj, Build_Stall2, Build_S3F1, Build_TouristAttraction,
           Build_S2F4, Build_FirstFloorRoad, Build_S3F2, Build_BGM, Build_S3F3, Build_Stall3, Build_Stairs1, Build_S4F1,
           Build_Streetlamp1, Build_S3F4, Build_Farm1, Build_S4F2, Build_Stall4, Build_S4F3, Build_SecondFloorRoad,
           Build_S5F1, Build_Fence, Build_S4F4, Build_Farm2, Build_S5F2, Build_Stall5, Build_S5F3, Build_Streetlamp2,
           Build_S5F4, Max);

/// What a step asks for: a floor, a facility or, with neither, the flying cash.
struct GuideTarget {
    int SiteIdx = -1;
    int FloorIdx = -1;
    eFacility Facility = eFacility::None;

    static GuideTarget Of(eGuideQuestList step);
    bool IsFloor() const { return SiteIdx >= 0; }
    bool IsFacility() const { return Facility != eFacility::None; }
};

/// How far one step has come.
struct GuideQuestInfoData {
    eGuideQuestList QuestType = eGuideQuestList::None;
    int Progress = 0;
    bool IsCleared = false;

    void Fields(Archive& a);
};

/// The guide quest, which offers one step at a time.
class GuideQuestData final : public BaseData {
public:
    static constexpr int NEED_COUNT = 1;

    GuideQuestData();

    std::array<GuideQuestInfoData, ToInt(eGuideQuestList::Max)> QuestList;
    /// Null before load completion, and once every step is claimed.
    GuideQuestInfoData* CurrentQuest{};

    Event<> OnUpdateProgress;
    /// For the guide widget's badge: on while the current step can be claimed.
    NoticeState Notice;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent() { SetQuest(); }

    bool IsAllClear() const;
    bool IsCompleteCondition() const { return CurrentQuest && CurrentQuest->Progress >= NEED_COUNT; }
    /// True when the current step is now met.
    bool AddProgress(int cnt);
    /// Moves on from a step that is met. The caller pays.
    void ClearQuest();

private:
    void SetQuest();
    void Arm(GuideTarget target);
    void OnKillFlyingCash();
};
