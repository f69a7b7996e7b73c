/*
 * Works out the game's settings: defaults from the user's environment, then options that write
 * straight into the fields of a SettingValues. ForDesktop makes the defaults, and the Add methods
 * bind fields to a CLI::App, which fills them when it parses. The bound object must therefore stay
 * in place until parsing is over.
 */
#include "platform/settings/Settings.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/core/Strings.h"
#include "platform/device/Device.h"

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : ".";
}

// A variable that is set but empty counts as not set.
std::filesystem::path XdgFolder(const char* variable, const char* usual) {
    const char* folder = std::getenv(variable);
    return folder && *folder ? folder : HomeFolder() / usual;
}

SettingValues SettingValues::ForDesktop() {
    // There may be no entry for this user; the name is then empty, which means playing
    // anonymously.
    const passwd* user = getpwuid(getuid());
    return {.DataDir = XdgFolder("XDG_DATA_HOME", ".local/share") / "brindlemoor",
            .Player = user ? user->pw_name : "",
            .Language = Device::Language() == "ko" ? "ko" : "en"};
}

void SettingValues::AddSharedFlags(CLI::App& app) {
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        // The library's own words for a misspelt setting speak of INI files.
        constexpr std::string_view EXTRA = "INI was not able to parse ";
        const std::string_view what = error.what();
        // Only a settings file error that begins with these words is reworded; what follows them
        // is the name of the setting. Every other error keeps its own text.
        if (dynamic_cast<const CLI::ConfigError*>(&error) && what.starts_with(EXTRA)) {
            return "The settings file has no setting called " + std::string(what.substr(EXTRA.size())) + '\n';
        }
        return std::string(what) + '\n';
    });
    app.add_option("--data-dir", DataDir, "Where the town is kept");
    app.add_option("--database-url", DatabaseUrl, "The cloud: a file, or an https address");
    app.add_option("--player", Player, "The name to sign in with; empty plays anonymously");
    app.add_option("--language", Language)->check(CLI::IsMember({"en", "ko"}));
    app.add_flag("--developer", Developer, "Offer the debug panel");
    const auto setSize = [this](const std::string& size) {
        constexpr int LEAST = 200;
        constexpr int MOST = 8192;
        const auto sides = Split(size, 'x');
        // Text that is not two numbers gives 0, which the range check below refuses, so one error
        // serves for "wide", "1920" and "100x100" alike. Each side must be from 200 to 8192.
        Width = sides.size() == 2 ? ParseNumber<int>(sides[0]).value_or(0) : 0;
        Height = sides.size() == 2 ? ParseNumber<int>(sides[1]).value_or(0) : 0;
        if (std::min(Width, Height) < LEAST || std::max(Width, Height) > MOST) {
            throw CLI::ValidationError("--size", "expected something like 1920x1080");
        }
    };
    app.add_option_function<std::string>("--size", setSize, "Of the window, as WxH");
    AddHostedCloudFlags(app);
}

void SettingValues::AddHostedCloudFlags(CLI::App& app) {
    app.add_option("--identity-url", IdentityUrl, "Where a hosted cloud signs players in");
    app.add_option("--token-url", TokenUrl, "Where a hosted cloud renews their tokens");
    app.add_option("--api-key", ApiKey);
    app.add_option("--id-provider", IdProvider, "Who vouches for the player");
    app.add_option("--id-token-file", IdTokenFile, "Holds that provider's identity token");
}

void SettingValues::AddDesktopFlags(CLI::App& app) {
    // The file may be missing, and a flag on the command line wins over the same setting in it.
    app.set_config("--settings", XdgFolder("XDG_CONFIG_HOME", ".config") / "brindlemoor/settings.toml");
    // Makes an unknown name in the file an error instead of passing over it; AddSharedFlags words
    // that error for the player.
    app.allow_config_extras(CLI::config_extras_mode::error);
    app.add_option("--time-server", TimeServer, "An SNTP server, as HOST or HOST:PORT");
    app.add_option("--store-url", StoreUrl, "Where an update is got");
    app.add_option("--terms-url", TermsUrl);
    app.add_option("--privacy-url", PrivacyUrl);
    app.add_option("--support-mail", SupportMail);
    app.add_option("--shared-email", SharedEmail);
    app.add_option("--shared-password", SharedPassword);
}
