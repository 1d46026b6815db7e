// Starts the real game inside a test of `game_tests`.
#pragma once

#include <gtest/gtest.h>

#include "app/start_game.h"
#include "core/scene/fade_in_out.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"

namespace test {

// Until that scene is open and no fade runs.
inline bool RunUntilScene(std::string_view name) {
    return RunUntil([name] { return engine::Scenes::ActiveName() == name && !KVRT::IsSceneInTransition(); });
}

inline void StartInLobby() {
    KVRT::StartGame();
    ASSERT_TRUE(RunUntilScene("Lobby"));
    RunFrames();
}

} // namespace test
