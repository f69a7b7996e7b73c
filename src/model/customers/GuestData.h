#pragma once

#include "engine/core/Event.h"
#include "model/customers/CustomerData.h"

/// A special guest, and the player's wins at its game.
class GuestData final : public CustomerData {
public:
    GuestData(const ::GuestInfo& info, CustomersData& parent);

    const ::GuestInfo& GuestInfo;
    int MiniGameClearCount = 0;

    /// Quests count this.
    Event<std::int64_t> OnMiniGameClear;

    void Fields(Archive& a) override;
    void CheckCondition() override;
    void MiniGameResult(bool clear) override;
    void TestAddClearCnt(int cnt);
};
