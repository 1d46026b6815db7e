#pragma once

#include "core/namespaces.h"

namespace KVRTUtility {

enum class AssetFolder { Atlas, AudioMixer, Font, Material, NoteSkillData, Prefabs, Sound, SpineThema, Texture };

// What holds a loaded asset. Leaving a scene releases the group tied to it.
enum class AssetGroup { TitleScene, LobbyScene, GameScene, LoadingScene, Font, Lifetime };

} // namespace KVRTUtility
