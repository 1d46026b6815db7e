/*
 * Fills a song's row from the song table and the player's record of that song. Show picks which of
 * the three groups is visible, sets the texts and icons, and then hands the star count to
 * ShowStars. Stars are drawn at once in their resting state and then animated by a task that loops
 * until StopStars or the next ShowStars ends it. Rows are reused for other songs, so a call to
 * Show has to replace what the last song left behind.
 */
#include "lobby/music/song_row_view.h"

#include "core/app/game_manager.h"
#include "core/tasks/wait_second.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "engine/canvas/text.h"
#include "gamemode/popups/play_cost.h"
#include "lobby/scene/lobby_scene.h"
#include "ui/util/spine_utility.h"

namespace KVRT {

void SongRowView::Show(const MusicInfoCSVData& song, bool isUnLock) {
    const MusicInfo* played = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(song.Index);
    // A song without a record gets a default one, so nothing below has to test for null.
    const MusicInfo record = played ? *played : MusicInfo{};
    const GameModeType mode = DataManager::PlayerInfo.CurrGameMode;
    // A secret song in an open group with 2 videos left gives wantsVideos true and playable false:
    // the secret lock shows, the play group hides and no stars are lit. In a closed group both of
    // those hide.
    const bool wantsVideos = ListTypeOf(song) == MusicListType::Secreat && record.RemainAdCount > 0;
    const bool playable = isUnLock && !wantsVideos;

    ShowIdentity(song);
    _unlockGroup->SetActive(playable);
    _secretLockGroup->SetActive(isUnLock && wantsVideos);
    if (_lockGroup) _lockGroup->SetActive(!isUnLock);
    ShowLike(record.IsLike);
    _themaObj->SetActive(record.ThemaIndex != 0);
    _noteSkinObj->SetActive(record.NoteSkinIndex != 0);

    for (const ModeButtonLook& button : _playButtons) button.Show(mode);
    _adIcons.Show();
    _costTxt->SetText(std::to_string(CurrentPlayCost()));
    _remainAdTxt->SetText(LanguageUtility::GetDescriptionFormat("SECRET_MUSIC_REMAIN", record.RemainAdCount));

    const int stars = mode == GameModeType::ClearMode ? record.GetStar : record.GetChallengeStar;
    ShowStars(_starLooks.at(int(mode)), playable ? stars : 0);

    for (const auto& spine : _syncSpineObjects) {
        // Comes after the group switches above, which can decide whether a spine is active;
        // inactive ones are left alone.
        if (!spine->GetNode().IsActive()) continue;
        SpineUtility::SetAnimation(spine, 0, "Idle", true, {.isBlend = true});
        SpineUtility::AnimationSync(spine);
    }
}

void SongRowView::ShowIdentity(const MusicInfoCSVData& song) {
    const MusicListType type = ListTypeOf(song);
    const KindLook& kind = _kinds.at(int(type));
    for (const KindLook& look : _kinds) look.group->SetActive(&look == &kind);

    // Clamped so that the remainder below can't be negative. With 3 sleeves, stage 7 takes sleeve
    // 1, and stage -1 is shown as 0 with sleeve 0. Each kind needs at least one sleeve, as the
    // remainder divides by their number.
    const int number = std::max(song.StageNum, 0);
    _sleeveImg->SetSprite(kind.sleeves[number % kind.sleeves.size()]);
    _MusicIndextxt->SetText(fmt::format("{}{}", type == MusicListType::Special ? "S" : "", number));
    _MusicTitletxt->SetText(song.Title());
    _MusicSingertxt->SetText(song.Artist());

    // A number outside the table hides the icon and returns before the table is indexed.
    const bool knownInstrument = song.instrumentType >= 0 && song.instrumentType < std::ssize(_instruments);
    _instrumentImg->SetActive(knownInstrument);
    if (!knownInstrument) return;
    const InstrumentLook& instrument = _instruments[song.instrumentType];
    _instrumentImg->SetSprite(instrument.icon);
    _MusicSingertxt->SetColor(instrument.singer);
    _MusicIndextxt->SetColor(type == MusicListType::Normal ? instrument.index : _specialIndexColor);
}

void SongRowView::ShowLike(bool isLike) {
    _likeOnBtnObject->SetActive(isLike);
    _likeOffBtnObject->SetActive(!isLike);
}

// Lights the first count images and empties the rest: 3 images with a count of 2 show point,
// point, empty. A count above the number of images lights them all.
void SongRowView::SetPointUI(std::span<const Ref<Image>> images, const std::shared_ptr<Sprite>& emptySprite,
                             const std::shared_ptr<Sprite>& pointSprite, int count) {
    for (int i = 0; i < std::ssize(images); ++i) images[i]->SetSprite(i < count ? pointSprite : emptySprite);
}

void SongRowView::ShowStars(const StarLook& look, int count) {
    // Stopped before anything else, or two loops would write to the same images.
    StopStars();
    if (look.frames.empty()) return;
    // At once, or a recycled row would show the stars of its last song for a frame.
    SetPointUI(_starIconImg, look.empty, look.frames.back(), count);
    if (count > 0) _spriteAnimCoroutine = GameManager::Instance().StartTask(SpriteAnimation(look, count));
}

// The look is taken by value, because the coroutine goes on running after the caller's reference
// may be gone.
Routine SongRowView::SpriteAnimation(StarLook look, int count) {
    co_await Wait::Frame();
    for (;;) {
        for (const auto& frame : look.frames) {
            SetPointUI(_starIconImg, look.empty, frame, count);
            co_await WaitSecond::Get(_spriteChangeTime);
        }
        // The last frame stays during this pause. With the default times, 8 frames run for 0.6
        // seconds and then rest for 0.5.
        co_await WaitSecond::Get(_spriteAnimationWaitTime);
    }
}

void OpenSongLooks(int musicIndex) {
    if (const auto lobby = LobbyScene::Current()) lobby->OpenCollectionPopup(CollectionOpenType::Custom, musicIndex, 0);
}

} // namespace KVRT
