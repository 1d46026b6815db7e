#pragma once

#include "lobby/scene/lobby_scene.h"
#include "support/game.h"

namespace test {

// Until the lobby's start sequence is over.
inline bool RunUntilLobbyIsOpen() {
    return RunUntilScene("Lobby") &&
           RunUntil([] { return !KVRT::LobbyScene::Current()->_inputBlocker->IsActiveSelf(); }, 20);
}

inline void StartInOpenLobby() {
    StartInLobby();
    ASSERT_TRUE(RunUntilLobbyIsOpen());
}

// Taps a node and lets whatever it opens arrive.
inline void TapAndSettle(std::string_view path) {
    const auto node = FindShown(path);
    ASSERT_TRUE(node) << path;
    Tap(node);
    RunSeconds(0.4);
}

} // namespace test
