#pragma once

#include "engine/core/Event.h"
#include "foundation/amounts/BigValue.h"
#include "foundation/save/BaseData.h"
#include "model/facilities/FacilityType.h"

struct FacilityInfo;

/// A facility: bought once, at a fixed price. The queue sign and the decorations are no more than this.
class FacilityData : public BaseData {
public:
    explicit FacilityData(eFacility type);

    const eFacility Type;
    const FacilityInfo& Info;
    const BigValue PurchaseCost;
    /// 0 until it is built.
    int Level = 0;
    int UsingSkinNum = 0;
    bool IsSkin1Open = false;

    /// First thing after a level change: the building list's badge refreshes, and the town's facility checks whether
    /// it is open.
    Event<> OnLevelChanged;
    /// After each level change, with whether it is built.
    Event<bool> OnFacilityBuild;

    void Fields(Archive& a) override;
    /// Saves nothing: the buyer does.
    virtual void LevelUp(int addLv);

    bool IsBuilt() const { return Level > 0; }
    std::string Name() const;
    std::uint64_t GetHonor() const;

    virtual int GetSkinCnt() const { return 1; }
    bool GetSkinState(int num) const { return num == 0 || (num == 1 && IsSkin1Open); }
    void SetUsingSkin(int num) { UsingSkinNum = num; }

    /// The guide quest is told once this is built, which may be now.
    void OnSetGuideQuest();

protected:
    void SkinFields(Archive& a);

private:
    void CheckGuideQuest();

    bool _bGuideQuestArmed = false;
};
