#pragma once

#include <functional>

#include "engine/base/time.h"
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

// The frames while something moves by itself, from the first in which it does, and how many of them the lobby asked
// to come slower than the full rate.
struct FramesWhileMoving {
    int frames = 0, slow = 0;
};
inline FramesWhileMoving WatchTheRateWhile(const std::function<bool()>& moving) {
    FramesWhileMoving seen;
    EXPECT_TRUE(RunUntil(
        [&] {
            if (!moving()) return seen.frames > 0;
            ++seen.frames;
            seen.slow += engine::Time::IdleFrameRate() != 0;
            return false;
        },
        30));
    return seen;
}

} // namespace test
