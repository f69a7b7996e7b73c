#pragma once

#include <functional>
#include <optional>

#include "engine/core/Services.h"
#include "platform/time/LocalTime.h"

/// A clock that the player cannot set.
class NetworkTime : public Service<NetworkTime> {
public:
    /// Empty when the request failed.
    using Answer = std::function<void(std::optional<LocalTime>)>;

    virtual ~NetworkTime() = default;
    /// Answers on a later frame.
    virtual void Request(Answer answer) = 0;
};
