/*
 * Reads commands from standard input and writes one answer line for each until the input ends or
 * the game quits. Errors that Obey does not answer itself, such as a failed launch or a scene that
 * does not load, end the program with status 1 and a message on standard error.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/driver/Commands.h"
#include "app/driver/Harness.h"

int main(int argc, char** argv) try {
    Harness::Options options;
    options.Settings.Player = SettingValues::ForDesktop().Player;
    CLI::App flags("Plays Brindlemoor with no window, one command a line");
    options.Settings.AddSharedFlags(flags);
    flags.add_option("--seed", options.Seed);
    flags.add_option("--town", options.Town, "A player document to start from")->check(CLI::ExistingFile);
    flags.add_option_function<std::string>("--now", [&](const std::string& text) {
        options.Now = DateTime::Parse(text);
        if (!options.Now) throw CLI::ValidationError("--now", "expected MM/dd/yyyy HH:mm:ss");
    });
    CLI11_PARSE(flags, argc, argv);

    Harness harness;
    harness.Launch(options);
    for (std::string line; !harness.HasQuit() && std::getline(std::cin, line);) {
        // Each answer goes out at once: whoever drives the game waits for it.
        std::cout << Obey(harness, line) << '\n' << std::flush;
    }
    // Reached after a quit too, when Frame may have closed the game already; Game::Close ignores
    // the second call.
    harness.Close();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
