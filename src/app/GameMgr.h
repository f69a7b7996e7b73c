#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Services.h"

class Node;

/// Takes the game from its first scene to a playable town, starting every manager in its turn.
class GameMgr final : public Behaviour, public Service<GameMgr> {
public:
    bool IsInitFinish = false;

    /// The clock, the sign-in and the records; then back to the first scene for its checks.
    void LoadSceneInit();
    /// When the sign-in is refused: the device's town, with nothing of it in the cloud.
    void PlaySignedOut() { OnSignedIn(); }
    /// Swaps the first scene for the town, which has been built.
    void EnterTown(Node& town);

private:
    Routine WaitTimeMgrInitProcess();
    void OnSignedIn();
    Routine MainSceneInitProcess(Handle<Node> town);
    void OnLoadCompleteEvent();
};
