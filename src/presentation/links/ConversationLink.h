/*
 * Lets callers ask about or start a conversation without knowing its manager, and copes with there
 * being none.
 */
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Services.h"

enum class eConversation;

/// What the screens and the town need of conversations. Their manager implements it.
class ConversationLink : public Service<ConversationLink> {
public:
    virtual ~ConversationLink() = default;

    static bool IsRunning() { return Find() && Find()->IsConversing(); }
    static bool IsShowing() { return Find() && Find()->IsShowingConversation(); }

    // With no manager to run the conversation, endEvent runs at once, so that whatever waits for
    // the end still goes on.
    static void Show(eConversation conversation, Action endEvent = {}) {
        Find() ? Find()->ShowConversation(conversation, std::move(endEvent)) : Invoke(endEvent);
    }

    virtual void ShowConversation(eConversation conversation, Action endEvent) = 0;
    virtual bool IsConversing() const = 0;
    virtual bool IsShowingConversation() const = 0;
    virtual void OnClickEnd() = 0;
};
