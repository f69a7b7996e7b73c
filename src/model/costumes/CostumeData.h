#pragma once

#include <array>

#include "foundation/save/BaseData.h"
#include "model/costumes/CostumeType.h"
#include "model/staff/StaffType.h"
#include "model/tables/Infos.h"

class CostumesData;

/// One hat, scarf or apron. Pieces make and improve it, and its fee bonus counts whether it is worn or not.
class CostumeData final : public BaseData {
public:
    static constexpr unsigned MAX_LEVEL = 10;
    static constexpr std::array<unsigned, MAX_LEVEL> NeedPieceCnts{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    static constexpr unsigned TotalNeedPieceCnt = 550;

    CostumeData(eCostumeType type, int idx, CostumesData& parent);

    const eCostumeType CostumeType;
    const int Idx;
    /// Its name in eHat, eScarf or eApron: its term and sprite.
    const std::string CostumeKey;
    const StaffCostumeInfo& BuffInfo;
    unsigned TotalPieceCnt = 0;
    /// 0 until made.
    unsigned Level = 0;
    eStaffType MatchedStaff = eStaffType::None;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();

    std::string Name() const;
    bool IsEquipAble() const { return Level > 0; }
    bool IsMaxLevel() const { return Level >= MAX_LEVEL; }
    bool IsMaxCnt() const { return TotalPieceCnt >= TotalNeedPieceCnt; }
    bool IsLevelUpAble() const { return !IsMaxLevel() && CurrentPieceCnt() >= GetLevelUpCost(0); }
    /// The pieces not yet spent on levels.
    unsigned CurrentPieceCnt() const { return TotalPieceCnt - SpentPieceCnt(); }
    /// 0 beyond the top level.
    unsigned GetLevelUpCost(int addLv) const;
    /// In percent.
    double BuffValue() const { return BuffInfo.Value * Level; }

    // The caller saves.
    void AddPiece(unsigned cnt);
    void LevelUp();
    /// Moves it to this member, who takes off what was worn there; `None` only takes it off.
    void ChangeStaff(eStaffType staff);
    void EmptyMatchedStaff();

private:
    unsigned SpentPieceCnt() const;

    CostumesData& _parent;
};
