#pragma once

#include "engine/core/Services.h"

/// What the screens and the town need of conversations. Their manager implements it.
class ConversationLink : public Service<ConversationLink> {
public:
    virtual ~ConversationLink() = default;

    static bool IsRunning() { return Find() && Find()->IsConversing(); }
    static bool IsShowing() { return Find() && Find()->IsShowingConversation(); }

    virtual bool IsConversing() const = 0;
    virtual bool IsShowingConversation() const = 0;
    virtual void OnClickEnd() = 0;
};
