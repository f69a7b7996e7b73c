/*
 * Wiping takes two steps: the first click only fills in and opens the question, and the handler
 * that removes the documents closes it again before it asks the cloud. The outcome arrives later
 * in a callback, which logs it and shows it if the text still exists.
 */
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "model/account/CloudPaths.h"
#include "platform/cloud/Cloud.h"
#include "platform/settings/Settings.h"

namespace {

/// Removes every player's document from the cloud, after a question that names the database.
class DataAllDelete final : public Component {
    void Bind(Binder& bind) override {
        BIND(_confirmation, txt_question, txt_result);
        BIND_HANDLER(OnClickWipe);
        BIND_HANDLER(OnClickCancel);
        BIND_HANDLER(DeleteFunc);
    }

    // Leaving the page closes the question, so it is not still open on return.
    void OnDisable() override { OnClickCancel(); }

    void OnClickWipe() {
        // Clears the outcome of an earlier wipe, which could be taken for this one's.
        txt_result->SetText({});
        txt_question->SetText("Remove every player's town from\n" + Settings::Instance().DatabaseAddress() +
                              "\nThis cannot be undone.");
        _confirmation->SetActive(true);
    }

    void OnClickCancel() { _confirmation->SetActive(false); }

    void DeleteFunc() {
        _confirmation->SetActive(false);
        Cloud::Instance().Remove(CloudPaths::USERS, [status = Handle(txt_result)](const CloudResult& result) {
            const char* outcome = result.IsOk() ? "Success" : "Fail";
            Log::Debug("{}", outcome);
            if (status) status->SetText(outcome);
        });
    }

    Node* _confirmation{};
    Text* txt_question{};
    Text* txt_result{};
};

}  // namespace

REGISTER_COMPONENT(DataAllDelete);
