#pragma once

#include "core/namespaces.h"

namespace KVRT {

// The ways out of the loading scene and the play scene. Each fades the screen out.
class PlayExit {
public:
    // Gives back the gold that was paid for a song which never started.
    static void ToLobby();
    // To the selected song, by way of the loading scene.
    static void ToNextSong();
};

} // namespace KVRT
