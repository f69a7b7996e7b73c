/*
 * Opens and closes the conversation panel, swaps the skip button for the end button on the last
 * line, and runs the stored end action on closing.
 */
#include "goals/conversation/ConversationMgr.h"

#include "engine/scene/Binder.h"
#include "goals/conversation/Conversation.h"
#include "model/customers/Conversations.h"
#include "presentation/popups/UIPopups.h"

REGISTER_COMPONENT(ConversationMgr);

void ConversationMgr::Bind(Binder& bind) {
    BIND(btn_skip, btn_end);
    bind.ByClass(_conversation);
    BIND_HANDLER(OnClickEnd);
    _conversation->OnEndPage.Add(this, [this] { SetEndPage(true); });
}

void ConversationMgr::ShowConversation(eConversation conversation, Action endEvent) {
    _endEvent = std::move(endEvent);
    // The end action is stored first, so that having no conversation still runs it.
    if (conversation == eConversation::None) return OnClickEnd();
    // Must come before SetConversation, which can raise OnEndPage straight away; afterwards it
    // would bring the skip button back.
    SetEndPage(false);
    _conversation->SetActive(true);
    _conversation->SetConversation(conversation);
}

void ConversationMgr::OnClickEnd() {
    // The panel is hidden and the action taken out before it runs, so the action may open another
    // conversation without having it closed or its own end action lost.
    _conversation->SetActive(false);
    Invoke(std::exchange(_endEvent, {}));
    UIPopups::Instance().CheckWaitingPopup();
}

bool ConversationMgr::IsConversing() const {
    return _conversation->IsActive();
}

void ConversationMgr::SetEndPage(bool isEndPage) {
    btn_skip->SetActive(!isEndPage);
    btn_end->SetActive(isEndPage);
}
