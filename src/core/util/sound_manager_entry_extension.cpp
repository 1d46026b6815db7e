/*
 * Forwards to the one `SoundManager`, testing for `None` first so that the manager is never asked
 * for it, neither to play nor to find a clip.
 */
#include "core/util/sound_manager_entry_extension.h"

#include "gamemode/sound/sound_manager.h"

namespace KVRT {

void SoundManagerEntryExtension::Play(FXSound id, float volume, bool loop, InstrumentType instrumentType) {
    if (id != FXSound::None) SoundManager::Instance().Play(id, volume, loop, instrumentType);
}

std::shared_ptr<AudioClip> SoundManagerEntryExtension::GetAudioClip(FXSound id, InstrumentType instrumentType) {
    return id == FXSound::None ? nullptr : SoundManager::Instance().GetAudioClip(id, instrumentType);
}

} // namespace KVRT
