/*
 * Answers the mail box's requests to read by fetching a cloud node and splitting it into its
 * children. Init must run before the first request, as it makes the subscription.
 */
#include "model/account/CloudMail.h"

#include <nlohmann/json.hpp>

#include "model/account/AccountMgr.h"
#include "model/account/CloudPaths.h"
#include "model/save/DataMgr.h"
#include "platform/cloud/JsonTree.h"

namespace {

PostBoxData::Children ChildrenOf(const std::string& json) {
    PostBoxData::Children children;
    const JsonTree::Json node = JsonTree::Parse(json);
    // A missing node or a bare value gives no mail. Without this, a bare number would be listed as
    // one child with an empty key.
    if (!node.is_structured()) return children;
    for (const auto& child : node.items()) children.emplace_back(child.key(), JsonTree::Dump(child.value()));
    return children;
}

}  // namespace

void CloudMail::Init() {
    DataMgr::Instance().PostBox->OnReadWanted.AddOnce(this, &CloudMail::Read);
}

void CloudMail::Read(eMailBox box, PostBoxData::ReadAnswer answer) {
    const std::string path =
        box == eMailBox::Official ? CloudPaths::OFFICIAL_MAIL : CloudPaths::PersonalMail(AccountMgr::UserID());
    Cloud::Instance().Get(path, [answer = std::move(answer)](const CloudResult& result) {
        // A failed read answers with no value, which the receiver can tell from an empty box.
        answer(result.IsOk() ? std::optional(ChildrenOf(result.Json)) : std::nullopt);
    });
}
