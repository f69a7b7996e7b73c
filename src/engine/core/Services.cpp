/*
 * Builds the services that every game has, takes them all down in reverse order, and numbers the
 * slots by which each kind is found.
 */
#include "engine/core/Services.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeName.h"

Services::Services(unsigned seed) {
    if (_current) throw std::logic_error("Only one game can run in a process at a time");
    // Set before the first Add, because a service enters itself in its slot only while there is a
    // current set.
    _current = this;
    Add<Application>();
    Add<FrameClock>();
    Add<Random>(seed);
    Add<Scheduler>();
}

Services::~Services() {
    while (!_owned.empty()) _owned.pop_back();
    // Cleared last, since each service empties its slot through this pointer as it is destroyed.
    _current = nullptr;
}

size_t Services::NextSlot() {
    static size_t count = 0;
    if (count == MAX_KINDS) throw std::logic_error("Too many kinds of service");
    return count++;
}

void Services::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("There is no " + TypeName(type));
}
