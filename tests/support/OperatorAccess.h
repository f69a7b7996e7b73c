/*
 * Gives a test direct reads and writes on the cloud data behind a running game. Construction picks
 * the cloud's form from the live Settings and signs in as the operator, so those Settings must
 * exist first and Set and Get work at once. Home gives the current player's path to build on.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "model/account/AccountMgr.h"
#include "model/account/CloudPaths.h"
#include "platform/cloud/embedded/EmbeddedCloud.h"
#include "platform/cloud/hosted/HostedCloud.h"
#include "platform/settings/Settings.h"
#include "support/CloudServer.h"
#include "support/Eventually.h"

/// A second connection to the running game's cloud, of either form, which may touch anything.
class OperatorAccess {
public:
    OperatorAccess() : _cloud(Connect()) {
        _cloud->SignInAsOperator(CloudServer::OPERATOR_EMAIL, CloudServer::OPERATOR_PASSWORD, {});
    }

    static std::string Home() { return CloudPaths::User(AccountMgr::UserID()); }

    void Set(const std::string& path, const nlohmann::json& value) { _cloud->Set(path, value.dump()); }

    /// Takes a frame.
    nlohmann::json Get(const std::string& path) {
        std::optional<std::string> json;
        _cloud->Get(path, [&](const CloudResult& result) { json = result.Json; });
        // The callback writes to a local by reference, so the wait belongs here. If no answer
        // arrives in time, value() below throws.
        Eventually([&] { return json.has_value(); });
        return nlohmann::json::parse(json.value());
    }

private:
    static std::unique_ptr<Cloud> Connect() {
        const Settings& settings = Settings::Instance();
        if (settings.IsCloudHosted()) return std::make_unique<HostedCloud>(settings);
        return std::make_unique<EmbeddedCloud>(settings.DatabaseAddress(), std::filesystem::path{});
    }

    std::unique_ptr<Cloud> _cloud;
};
