/*
 * Starts the game by asking for the scene named "Logo".
 */
#include "app/start_game.h"

#include "engine/scene/scenes.h"

namespace KVRT {

void StartGame() {
    engine::Scenes::Load("Logo");
}

} // namespace KVRT
