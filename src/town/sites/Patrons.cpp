/*
 * Tracks customers by count and by remaining time. The assigned count covers those on the way and
 * those served: Expect raises it, Serve leaves it alone, and TurnAway or CountDown lowers it.
 */
#include "town/sites/Patrons.h"

#include <limits>
#include <numeric>

#include "engine/core/Random.h"

void Patrons::Open(int places, float usingTime) {
    _usingTime = usingTime;
    _places.resize(places);
    std::iota(_places.begin(), _places.end(), 0);
    Random::Shuffle(_places);
}

int Patrons::NextPlace() {
    // Turns {2, 0, 1} into {0, 1, 2} and hands out 2. The list must not be empty.
    std::ranges::rotate(_places, _places.begin() + 1);
    return _places.back();
}

std::vector<BaseCustomer*> Patrons::Served() const {
    std::vector<BaseCustomer*> customers;
    customers.reserve(_served.size());
    for (const CustomerUsingInfo& info : _served) customers.push_back(info.Customer);
    return customers;
}

std::vector<BaseCustomer*> Patrons::CountDown(float seconds) {
    std::vector<BaseCustomer*> finished;
    for (CustomerUsingInfo& info : _served) {
        info.RemainingTime -= seconds;
        if (info.RemainingTime < 0) finished.push_back(info.Customer);
    }
    // The test matches the loop's, so a customer with exactly 0 left is still served.
    _assignedCnt -= static_cast<int>(std::erase_if(_served, [](const auto& info) { return info.RemainingTime < 0; }));
    return finished;
}

std::vector<BaseCustomer*> Patrons::DismissAll() {
    // Subtracting infinity makes each remaining time negative, so everyone served is released,
    // while those on the way stay counted.
    return CountDown(std::numeric_limits<float>::infinity());
}
