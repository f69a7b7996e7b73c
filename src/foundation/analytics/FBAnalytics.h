#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Services.h"

/// Names things that the player did. The cloud listens, and keeps a log of them.
class FBAnalytics final : public Service<FBAnalytics> {
public:
    Event<const std::string&> OnSend;

    static void Send(const std::string& name) { Instance().OnSend.Raise(name); }
};
