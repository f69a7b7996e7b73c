#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Services.h"

namespace CLI {
class App;
}

/// What can be set from outside: in the settings file, or by a flag of the same name, which wins.
struct SettingValues {
    std::filesystem::path DataDir;
    /// A file path for the embedded cloud, or an https address for a hosted one.
    std::string DatabaseUrl;
    /// The games sign-in; empty refuses.
    std::string Player;
    std::string Language = "en";
    int Width = 2360;
    int Height = 1080;
    bool Developer = false;

    /// HOST or HOST:PORT; with none the device clock answers.
    std::string TimeServer;
    std::string StoreUrl;
    std::string TermsUrl;
    std::string PrivacyUrl;
    std::string SupportMail;
    /// The one account of the e-mail sign-in.
    std::string SharedEmail;
    std::string SharedPassword;

    /// Where a hosted cloud's accounts are; see docs/cloud.md.
    std::string IdentityUrl;
    std::string TokenUrl;
    std::string ApiKey;
    std::string IdProvider;
    std::filesystem::path IdTokenFile;

    /// The defaults of a player's desktop: the XDG data folder, the login name and the system's language.
    static SettingValues ForDesktop();
    /// The flags that the game and the driver share.
    void AddSharedFlags(CLI::App& app);
    /// What a hosted cloud needs besides its address. The shared flags include these.
    void AddHostedCloudFlags(CLI::App& app);
    /// The outside addresses, and the settings file.
    void AddDesktopFlags(CLI::App& app);

    bool IsCloudHosted() const { return DatabaseUrl.starts_with("https://") || DatabaseUrl.starts_with("http://"); }
    std::string DatabaseAddress() const { return DatabaseUrl.empty() ? (DataDir / "cloud.db").string() : DatabaseUrl; }
};

/// The settings of the running game.
class Settings final : public SettingValues, public Service<Settings> {
public:
    explicit Settings(SettingValues values) : SettingValues(std::move(values)) {}
};

std::filesystem::path HomeFolder();
/// The folder that this variable names, or its usual place under the home folder.
std::filesystem::path XdgFolder(const char* variable, const char* usual);
