/*
 * Runs one named experiment, either on the console or inside a live town. The path experiment
 * called "dijkstra" prints its result and ends the program; the others need a Game and its window
 * loop. For those, a routine is started before the loop runs, waits frame by frame until nothing
 * covers the town, and then instantiates the lab scene and calls the matching method on it.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Game.h"
#include "app/GameMgr.h"
#include "app/driver/StoreTown.h"
#include "engine/core/Files.h"
#include "engine/loop/WindowLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "model/quests/AdditionalData.h"
#include "model/save/DataMgr.h"
#include "platform/settings/Settings.h"
#include "platform/store/PreferenceStore.h"
#include "presentation/popups/PopupMgr.h"
#include "tools/developer/PathFinderOfTown.h"
#include "tools/developer/Test.h"
#include "tools/developer/TestDijkstra.h"
#include "town/root/TycoonMgr.h"

namespace {

/// The daily gift and the offline reward would cover the experiment.
bool IsTownInView() {
    return GameMgr::Instance().IsInitFinish && PopupMgr::Instance().IsStackClean() &&
           DataMgr::Instance().Additional->OfflineReward.IsGetOfflineReward;
}

// Takes the name by value, so that the coroutine's frame keeps its own copy through the waits.
Routine ShowInTown(std::string experiment) {
    while (!IsTownInView()) co_await NextFrame();
    Node& lab = Instantiate("scenes/developer/lab.xml", TycoonMgr::Instance().GetNode());
    lab.SetActive(true);

    // The name was checked against the flag's list in main, so one of these branches matches.
    Test& test = *lab.GetBelow<Test>();
    if (experiment == "conversation") test.ShowConversation();
    if (experiment == "camera") test.InvokeCameraMove();
    if (experiment == "construction") test.Run(test.InvokeCameraZoomOut());
    if (experiment == "hexagon") test.DrawHexagon();
    if (experiment == "path") {
        PathFinderOfTown& finder = *lab.GetBelow<PathFinderOfTown>();
        finder.PathFinding();
        finder.DrawPath();
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // A town of its own, so that no experiment touches the developer's real one.
    SettingValues settings = SettingValues::ForDesktop();
    settings.DataDir /= "lab";
    std::string experiment;
    CLI::App flags("Brindlemoor's experiments, for developers");
    flags.add_option("experiment", experiment)
        ->required()
        ->check(CLI::IsMember({"dijkstra", "path", "conversation", "camera", "construction", "hexagon"}));
    settings.AddSharedFlags(flags);
    CLI11_PARSE(flags, argc, argv);

    // Returns before a Game is made, so this experiment neither opens nor fills the lab's data.
    if (experiment == "dijkstra") {
        Dijkstra222::TestDijkstra(std::cout);
        return 0;
    }
    Game game(settings);
    // In a new town the intro would have the camera and the conversation to itself.
    if (!PreferenceStore::Instance().HasKey("InGameData"))
        StoreTown(SharePath("source/tests/towns/after-tutorial.json"));
    // Declared after the game, so it is destroyed first, while the game that its routine uses
    // still exists.
    Behaviour director;
    director.Run(ShowInTown(experiment));
    WindowLoop().Run();
    game.Close();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
