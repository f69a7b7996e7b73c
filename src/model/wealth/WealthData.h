#pragma once

#include <array>

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "foundation/save/BaseData.h"
#include "model/wealth/RewardItemInfo.h"

/// The wallet, and the town level that honor earns. Callers check before they spend; nothing goes below zero.
class WealthData final : public StoredData {
public:
    static constexpr int MAX_TOWN_LEVEL = 10;
    static constexpr int REWARD_ICON_CNT = 5;
    /// What it takes to pass level 1, level 2 and so on.
    static constexpr std::array<std::uint64_t, MAX_TOWN_LEVEL - 1> TOWNLEVEL_NEED_HONOR{300,  1148, 2365, 3468, 4901,
                                                                                        6522, 8073, 9655, 11482};
    static constexpr unsigned MOST_FOODS_SHOWN = 200;
    /// The hearts that each eStaffFood gives.
    static constexpr std::array<int, ToInt(eStaffFood::Max)> FoodValues{1, 2, 3, 4, 5, 6, 7, 10, 12, 15};

    /// Where so much honor stands.
    struct Rank {
        int Level = 1;
        /// The honor gathered inside that level.
        std::uint64_t Remaining = 0;
    };
    static Rank RankOf(std::uint64_t honor);

    WealthData() : StoredData("WealthData") {}

    BigValue Cash = 1000;
    unsigned Gem = 5;
    std::uint64_t AdsPoint = 0;
    BigValue Leaf;
    std::uint64_t PureHonor = 0;
    /// By eStaffFood.
    std::array<unsigned, ToInt(eStaffFood::Max)> StaffFoodStocks{};
    /// The helpings of one food that a list shows: the stock, up to more than anybody scrolls through.
    unsigned StaffFoodsShown(eStaffFood food) const { return std::min(StaffFoodStocks[ToInt(food)], MOST_FOODS_SHOWN); }
    unsigned AutoToutTicket = 0;
    unsigned AdsSkipTicket = 0;
    unsigned CashRewardTicket_A = 0;
    unsigned CashRewardTicket_B = 0;
    unsigned CashRewardTicket_C = 0;
    unsigned LeafRewardTicket_A = 0;
    unsigned LeafRewardTicket_B = 0;
    unsigned LeafRewardTicket_C = 0;

    int TownLevel = 1;
    /// The honor gathered inside the current level.
    std::uint64_t RemainingHonor = 0;
    int TownLevelAutoToutCustomerCnt = 0;
    int TownLevelAutoToutDelay = 0;

    Event<> OnUpdateCash;
    Event<> OnUpdateGem;
    Event<> OnUpdateLeaf;
    Event<> OnUpdateHonor;
    Event<> OnUpdateAdsSkipTicket;
    Event<> OnUpdateAutoToutTicket;
    Event<> OnUpdateCashTicket;
    Event<> OnUpdateLeafTicket;
    /// TownRank listens: it plays its effect, then shows the rank-up popup. OnTownLevelUp follows.
    Event<> OnCelebrateRank;
    Event<> OnTownLevelUp;
    /// A record owes the player an asset and a count, shown as so many icons. The reward flights listen, and pay it
    /// through Util::AddItemShowEffect from the middle of the screen.
    Event<eAsset, unsigned, int> OnRewardEarned;
    /// The same for one that was claimed by a tap: it flies from that position, as REWARD_ICON_CNT icons.
    Event<eAsset, unsigned, Vec2> OnRewardClaimed;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();

    void AddCash(const BigValue& earnedCash);
    void AddCashOfAverageSite(const BigValue& cnt);
    void SubtractCash(const BigValue& consumedCash, Action postProcessingEvent = {});
    void AddGem(unsigned gem);
    void SubtractGem(unsigned gem, Action postProcessingEvent = {});

    // These store the wallet at once.
    void AddLeaf(const BigValue& leaf);
    void AddLeafOfAverageStall(const BigValue& cnt);
    void SubtractLeaf(const BigValue& leaf, Action postProcessingEvent = {});
    void AddPureHonor(std::uint64_t honor);
    /// Cash counts in average site fees. Leaves, honor and tout energy are not items.
    void AddItem(eAsset type, unsigned cnt);
    void ConsumeItem(eAsset type, unsigned cnt);

    bool IsEnoughCash(const BigValue& compareTo) const { return Cash >= compareTo; }
    bool IsEnoughGem(unsigned compareTo) const { return Gem >= compareTo; }
    bool IsEnoughLeaf(const BigValue& compareTo) const { return Leaf >= compareTo; }
    bool IsEnoughHonor(std::uint64_t compareTo) const { return TotalHonor() >= compareTo; }
    /// Of a food or a ticket; 0 for anything else, even gems.
    unsigned GetItemCnt(eAsset type);
    bool IsHaveItem(eAsset type) { return GetItemCnt(type) > 0; }
    std::int64_t TotalFoodStock() const;

    std::uint64_t TotalHonor() const { return PureHonor + _additionalHonor; }
    bool IsTownLevelMax() const { return TownLevel >= MAX_TOWN_LEVEL; }
    /// Sums up the town's honor. With `IsAddedExp` a new level is celebrated.
    void CalculateAdditionalHonor(bool IsAddedExp);
    void SetTownLevel(bool IsAddedExp);

private:
    /// Where one kind of item is counted, and what tells of a change. Either may be null.
    struct Stock {
        unsigned* Count{};
        const Event<>* OnChange{};
    };

    Stock StockOf(eAsset type);
    void ChangeItem(eAsset type, std::int64_t change);
    void SetTownLevelAutoToutInfo();
    void Save();

    std::uint64_t _additionalHonor = 0;
};
