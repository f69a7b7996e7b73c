/*
 * Reads the flags and the settings file, brings up the services in order, opens the desk and runs
 * the window loop. An exception that escapes any step is printed and turned into exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/WindowLoop.h"
#include "engine/render/Display.h"
#include "platform/device/DesktopDevice.h"
#include "platform/settings/Settings.h"
#include "tools/operator/OperatorDesk.h"

int main(int argc, char** argv) try {
    // The options below write straight into these fields, so a setting that is not given keeps its
    // desktop default.
    SettingValues settings = SettingValues::ForDesktop();
    std::string email;
    std::string password;

    CLI::App flags("Brindlemoor's operator: sends mail to players, and wipes the cloud");
    flags.set_config("--settings", XdgFolder("XDG_CONFIG_HOME", ".config") / "brindlemoor/operator.toml");
    // A misspelt key in the settings file stops the program instead of being ignored.
    flags.allow_config_extras(CLI::config_extras_mode::error);
    flags.add_option("--data-dir", settings.DataDir, "A game's folder, whose cloud.db is the default cloud");
    flags.add_option("--database-url", settings.DatabaseUrl, "The cloud: a file, or an https address");
    settings.AddHostedCloudFlags(flags);
    flags.add_option("--operator-email", email, "The operator's account in a hosted cloud");
    flags.add_option("--operator-password", password, "Better given in the environment than as a flag")
        ->envname("BRINDLEMOOR_OPERATOR_PASSWORD");
    // Returns from main on a bad flag or a request for help, before any window or folder is made.
    CLI11_PARSE(flags, argc, argv);

    Services services;
    AddEngineServices(services, {1440, 810}, Audio::eOutput::Silent);
    Display::Instance().OpenWindow("Brindlemoor operator");
    std::filesystem::create_directories(settings.DataDir);
    services.Add<Settings>(settings);
    services.Add<DesktopDevice>(settings.DataDir, settings.IsCloudHosted());
    OperatorDesk::Open(services, email, password);
    WindowLoop().Run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
