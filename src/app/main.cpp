#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Game.h"
#include "engine/loop/WindowLoop.h"
#include "engine/render/GlWindow.h"

int main(int argc, char** argv) try {
    SettingValues settings = SettingValues::ForDesktop();
    CLI::App flags("Brindlemoor: a little town of animal shoppers");
    settings.AddSharedFlags(flags);
    settings.AddDesktopFlags(flags);
    CLI11_PARSE(flags, argc, argv);

    Game game(settings);
    WindowLoop().Run();
    game.Close();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    // A player who opened the game from the desktop sees no standard error.
    GlWindow::ShowError("Brindlemoor", error.what());
    return 1;
}
