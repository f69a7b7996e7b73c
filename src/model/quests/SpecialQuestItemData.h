#pragma once

#include "model/customers/CustomerKind.h"
#include "model/quests/QuestItemData.h"

/// One slot of the request board, and the customer's request in it.
class SpecialQuestItemData final : public QuestItemData {
public:
    static constexpr int SPEECH_CNT = 3;

    eCustomer Client = eCustomer::None;
    int SpeechIdx = 0;
    /// Until the popup has shown it once.
    bool IsNew = false;

    void Fields(Archive& a) override;

    bool IsActive() const { return QuestType != eQuest::None; }
    /// Draws a request for this client, and starts counting.
    void Accept(eCustomer client);
    void SetNotNew() { IsNew = false; }
    void CleanQuest();

private:
    void Empty();
};
