#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

#include "engine/core/Files.h"
#include "platform/cloud/hosted/HttpClient.h"
#include "platform/settings/Settings.h"
#include "platform/store/TemporaryFolder.h"
#include "support/ChildProcess.h"

/// Runs cloud_server.py, the stand-in for a hosted cloud.
class CloudServer {
public:
    static constexpr const char* OPERATOR_EMAIL = "operator@example.org";
    static constexpr const char* OPERATOR_PASSWORD = "operator-secret";

    explicit CloudServer(const std::string& scheme = "http")
        : _process({"python3", SharePath("source/tests/support/cloud_server.py"), _folder.Path() / "port", scheme}) {
        std::string port;
        for (int tries = 0; !(std::ifstream(_folder.Path() / "port") >> port); ++tries) {
            if (tries == 3000) throw std::runtime_error("the test server did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
        _address = scheme + "://127.0.0.1:" + port;
        std::ofstream(_folder.Path() / "id-token") << "a-player";
    }

    void PointAt(SettingValues& settings) const {
        settings.DatabaseUrl = settings.IdentityUrl = settings.TokenUrl = _address;
        settings.ApiKey = "test-key";
        settings.IdTokenFile = _folder.Path() / "id-token";
    }

    /// "expire", "cut-streams", "refuse-renewals", "accept-renewals", "refuse-writes" (but the operator's) and
    /// "accept-writes" act now; "drop", "quote" (refused, quoting its
    /// credentials), "rubbish", "empty", "busy", "unstreamed" and "stray" spoil the next request; "lose/PATH" does the
    /// next request that is not a read and whose path begins so, and loses its answer.
    void Cause(const std::string& fault) const { HttpClient({}).Send({.Url = _address + "/control/" + fault}); }

    /// Each request since the last time asked, as "POST /v1/token", without its query.
    std::vector<std::string> Calls() const {
        const std::string body = HttpClient({}).Send({.Url = _address + "/control/calls"}).Body;
        return nlohmann::json::parse(body).get<std::vector<std::string>>();
    }

private:
    TemporaryFolder _folder;
    ChildProcess _process;
    std::string _address;
};
