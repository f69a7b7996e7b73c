#pragma once

#include <vector>

class BaseCustomer;

/// The customers of one store or stall: how many are on their way, where they stand, and how long they have left.
class Patrons {
public:
    /// Shuffles the order in which the standing places are handed out.
    void Open(int places, float usingTime);

    bool HasRoom() const { return _assignedCnt < static_cast<int>(_places.size()); }
    /// One more is on the way.
    void Expect() { ++_assignedCnt; }
    /// One who was expected is not served after all.
    void TurnAway() { --_assignedCnt; }
    int NextPlace();

    void Serve(BaseCustomer& customer) { _served.push_back({&customer, _usingTime}); }
    std::vector<BaseCustomer*> Served() const;
    /// Lets go of those whose time has run out, and returns them in order of arrival.
    std::vector<BaseCustomer*> CountDown(float seconds);
    std::vector<BaseCustomer*> DismissAll();

private:
    struct CustomerUsingInfo {
        BaseCustomer* Customer;
        float RemainingTime;
    };

    std::vector<CustomerUsingInfo> _served;
    std::vector<int> _places;
    float _usingTime = 0;
    int _assignedCnt = 0;
};
