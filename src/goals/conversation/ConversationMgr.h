#pragma once

#include "engine/scene/Component.h"
#include "presentation/links/ConversationLink.h"

class Conversation;

/// Shows a conversation over everything else, and runs what was to follow it.
class ConversationMgr final : public Component, public ConversationLink {
public:
    /// One that is open is replaced, along with its end action.
    void ShowConversation(eConversation conversation, Action endEvent) override;
    void OnClickEnd() override;
    bool IsConversing() const override;
    bool IsShowingConversation() const override { return IsConversing(); }

private:
    void Bind(Binder& bind) override;
    void SetEndPage(bool isEndPage);

    Conversation* _conversation{};
    Node* btn_skip{};
    Node* btn_end{};
    Action _endEvent;
};
