// Any value at the cloud's two mail nodes must load into the mail box, show, and be taken, and a taken mail must
// never come again: not on the next read, and not after a restart.
// The input is the node's JSON, put at both; what is not JSON is put there as a string, as the cloud would hold it.

#include <spdlog/logger.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "foundation/text/StrUtil.h"
#include "model/account/AccountMgr.h"
#include "model/account/CloudMail.h"
#include "model/account/CloudPaths.h"
#include "model/mail/PostBoxData.h"
#include "model/town/TownTexts.h"
#include "platform/cloud/JsonTree.h"
#include "platform/cloud/embedded/EmbeddedCloud.h"
#include "support/Eventually.h"
#include "support/RulesRun.h"

namespace {

using Json = nlohmann::json;

class Run : public RulesRun {
public:
    Run() {
        std::optional<bool> signedIn;
        AccountMgr::Instance().SignIn([&] { signedIn = true; }, [&] { signedIn = false; });
        if (!Eventually([&] { return signedIn.has_value(); }) || !*signedIn) std::abort();
        _operator.SignInAsOperator({}, {}, {});
        // A new town past its intro: the mail needs no more, and the less there is to load, the more runs.
        _town = Json::parse(std::ifstream(SharePath("source/tests/towns/empty.json")));
        Load(true);
        _town = Json::parse(Data().GetUserData());
    }

    /// As the operator's program puts it.
    void PutMail(const std::string& json) {
        _operator.Set(CloudPaths::OFFICIAL_MAIL, json);
        _operator.Set(CloudPaths::PersonalMail(AccountMgr::UserID()), json);
        Wait(0.1);
    }

    /// From the stored town, or from what the last run saved; the mail box reads both nodes.
    void Load(bool fromStoredTown) {
        if (fromStoredTown) {
            for (const auto& [name, record] : _town.items()) {
                PreferenceStore::Instance().SetString(name + "Data", record.dump());
            }
            PreferenceStore::Instance().Flush();
        }
        TimeMgr::Instance().CurrentTime = DateTime(2026, 6, 1, 13);
        Data().Init();
        CloudMail::Instance().Init();
        Data().LocalLoad();
        Data().OnLoadCompleteEvent();
        Wait(0.2);
    }

private:
    Json _town;
    EmbeddedCloud _operator{Settings::Instance().DatabaseAddress(), {}};
};

size_t Waiting() {
    const PostBoxData& box = *RulesRun::Data().PostBox;
    return box.OfficialPostBox.size() + box.PersonalPostBox.size();
}

/// As the mail box screen shows it, and then taken one by one.
void ShowAndTake() {
    PostBoxData& box = *RulesRun::Data().PostBox;
    for (const auto* mails : {&box.OfficialPostBox, &box.PersonalPostBox}) {
        std::vector<std::string> keys;
        for (const auto& [key, mail] : *mails) {
            StrUtil::GetAssetNameAndCntStr(mail.Asset(), mail.Count());
            StrUtil::GetRemainingTimeToDayHour(mail.EndTime);
            keys.push_back(key);
        }
        for (const std::string& key : keys) box.ReceiveMail(key, {});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static Run run;
    Log::Logger().set_level(spdlog::level::off);
    const std::string input(data, data + size);
    const JsonTree::Json node = JsonTree::Parse(input);
    run.PutMail(JsonTree::Dump(node.is_discarded() ? JsonTree::Json(input) : node));

    run.Load(true);
    ShowAndTake();
    if (Waiting() != 0) std::abort();
    RulesRun::Data().PostBox->LoadAllPostBoxMail();
    RulesRun::Wait(0.2);
    if (Waiting() != 0) std::abort();

    RulesRun::Data().LocalSave();
    run.Load(false);
    if (Waiting() != 0) std::abort();
    return 0;
}
