#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "model/customers/GuestData.h"

/// Every kind of customer and guest, and which of them may come to town.
class CustomersData final : public BaseData {
public:
    CustomersData();

    /// By eCustomer and by eGuest.
    std::deque<CustomerData> BaseCustomers;
    std::deque<GuestData> Guests;
    /// The kinds that have come, in the order in which they joined.
    std::vector<eCustomer> OpendBaseCustomers;
    std::vector<eGuest> OpendGuestCustomers;
    /// Unlocked, and yet to come.
    std::vector<eCustomer> NewSpawnableCustomers;
    std::vector<eCustomer> BaseCustomersGettableReward;
    /// Whether the Cat and the Ostrich have had today's roll for a gift.
    std::array<bool, 2> IsDailyCustomerFlag{};

    /// With the number of kinds that have a story reward waiting.
    Event<int> OnBaseCustomersGettableReward;
    /// Quests count this.
    Event<std::int64_t> OnClikedSpeechBalloon;
    /// A customer or guest has come for the first time. The new-customer popup listens, and shows itself.
    Event<CustomerData&> OnNewCustomer;
    /// A text, its seconds and its delay. UIMessages listens: ShowDefaultMessage. Raised at load completion too.
    Event<const std::string&, float, float> OnMessage;

    void Fields(Archive& a) override;
    void OnLoadCompleteEvent();
    void OnDailyReset() { IsDailyCustomerFlag = {}; }

    CustomerData& GetCustomer(eCustomer type) { return BaseCustomers.at(ToInt(type)); }
    GuestData& GetGuest(eGuest type) { return Guests.at(ToInt(type)); }
    bool IsAnyCustomerSpawnable() const { return !OpendBaseCustomers.empty(); }
    /// Who comes next, or null. Only touting brings a kind that has not come before.
    CustomerData* GetRandomOpendCustomer(bool isAuto);
    std::uint64_t GetCustomersHonor() const;

    void CheckOpenConditionAllBaseCustomer();
    void CheckOpenConditionAllGuest();
    void OnClikedExpBalloon(eCustomer type);
    void TestOpenBaseCustomer();

    /// The seconds until a customer comes unasked.
    static float GetAutoToutDelay();
    /// The least (x) and the most (y) of that, after so many more levels of the town ability.
    static Vec2 GetAutoToutDelayVector(int addTownAbilityLevel);

    // For the kinds' own records.
    void RegisterOpendBaseCustomer(eCustomer type, int level);
    void RegisterOpendGuest(eGuest type);
    void SetRewardWaiting(eCustomer type, bool bWaiting);

private:
    void Admit(eCustomer type);
};
