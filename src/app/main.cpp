#include <malloc.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Game.h"
#include "engine/loop/WindowLoop.h"
#include "engine/render/GlWindow.h"

namespace {

constexpr int MMAP_THRESHOLD = 1 << 20;

}  // namespace

int main(int argc, char** argv) try {
    // Pages read on other threads, and the driver's textures, are freed long after they were made. A fixed threshold
    // gives each back to the system when it goes, where the default's rising one keeps it in the heap for good.
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD);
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
