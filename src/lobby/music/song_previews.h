#pragma once

#include <algorithm>

#include "core/tasks/wait_second.h"
#include "engine/routine/routine.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/music/music_preview_button.h"

namespace KVRT {

// A song list whose rows play previews: one clip at a time, marked on its row, with the lobby's music faded under it
// until the clip ends or is stopped. `List` is a `TableViewController` of rows with `isPrevPlay`.
template <class List>
class SongPreviews : public List {
public:
    void PlayPrevMusic(int dataIndex, int musicIndex) {
        MusicPreviewButton::OnPreviewStarted(nullptr);
        _prevMusicCheckCoroutine.Stop();
        _ownsPreview = true;
        SoundManager::Instance().PlayPrevMusic(musicIndex, _previewFromBundle, false,
                                               Bind(this, &SongPreviews::OnPreviewBegan, dataIndex));
    }

    // A hidden list could neither mark its clip nor bring the music back after it.
    void OnDisable() override { StopPrevMusic(); }

    void StopPrevMusic() {
        if (!std::exchange(_ownsPreview, false) || !SoundManager::Exists()) return;
        _prevMusicCheckCoroutine.Stop();
        SoundManager::Instance().StopPrevMusic();
        // A clip stopped before it began faded nothing.
        if (std::ranges::none_of(this->_tableData, [](const auto& row) { return row.isPrevPlay; })) return;
        MarkPreviewRow(-1);
        MusicPreviewButton::FadeMusic(true);
    }

protected:
    bool _previewFromBundle = false;

private:
    static constexpr float kPreviewCheckSeconds = 0.2f;

    void OnPreviewBegan(int dataIndex) {
        MusicPreviewButton::FadeMusic(false);
        MarkPreviewRow(dataIndex);
        _prevMusicCheckCoroutine = this->StartTask(CheckPrevMusic());
    }

    Routine CheckPrevMusic() {
        const Ref<AudioSource> channel = SoundManager::Instance().PreviewBGM();
        while (channel->Clip() && channel->IsPlaying()) co_await WaitSecond::Get(kPreviewCheckSeconds);
        StopPrevMusic();
    }

    void MarkPreviewRow(int dataIndex) {
        for (int index = 0; this->HasRecord(index); ++index) this->_tableData[index].isPrevPlay = index == dataIndex;
        this->SelectContent(dataIndex);
    }

    bool _ownsPreview = false;
    Task _prevMusicCheckCoroutine;
};

} // namespace KVRT
