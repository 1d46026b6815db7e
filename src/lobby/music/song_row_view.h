#pragma once

#include <span>

#include "core/app/common_behaviour.h"
#include "lobby/music/music_list_type.h"
#include "lobby/music/song_button_looks.h"

namespace engine {
class SkeletonGraphic;
class Text;
} // namespace engine

namespace KVRT {

// The display of one song, the same in every list and for every kind of song. It always reads the player's record anew.
class SongRowView : public CommonBehaviour {
public:
    using Sprites = std::vector<std::shared_ptr<Sprite>>;

    struct KindLook {
        Ref<Node> group;
        Sprites sleeves; // neighbouring songs take turns
    };
    struct InstrumentLook {
        std::shared_ptr<Sprite> icon;
        Color singer, index;
    };
    struct StarLook {
        std::shared_ptr<Sprite> empty;
        Sprites frames; // of a star that is won; it rests on the last
    };

    // `isUnLock` is whether the song's group is open to the player.
    void Show(const MusicInfoCSVData& song, bool isUnLock);
    void ShowLike(bool isLike);
    void StopStars() { _spriteAnimCoroutine.Stop(); }

    static void SetPointUI(std::span<const Ref<Image>> images, const std::shared_ptr<Sprite>& emptySprite,
                           const std::shared_ptr<Sprite>& pointSprite, int count);

    std::array<KindLook, 3> _kinds;           // by `MusicListType`
    std::vector<InstrumentLook> _instruments; // by `InstrumentType`
    Color _specialIndexColor;
    Ref<Image> _sleeveImg, _instrumentImg;
    Ref<Text> _MusicIndextxt, _MusicTitletxt, _MusicSingertxt, _costTxt, _remainAdTxt;
    Ref<Node> _likeOnBtnObject, _likeOffBtnObject, _themaObj, _noteSkinObj;
    std::vector<Ref<SkeletonGraphic>> _syncSpineObjects;

    // One is shown: the song can be played, or still wants its videos, or its group is closed. A list whose songs are
    // never closed has no `_lockGroup`.
    Ref<Node> _unlockGroup, _secretLockGroup, _lockGroup;
    std::vector<ModeButtonLook> _playButtons;
    AdButtonIcons _adIcons;

    std::vector<Ref<Image>> _starIconImg;
    std::array<StarLook, 2> _starLooks; // by `GameModeType`
    float _spriteChangeTime = 0.075f, _spriteAnimationWaitTime = 0.5f;

private:
    void ShowIdentity(const MusicInfoCSVData& song);
    void ShowStars(const StarLook& look, int count);
    Routine SpriteAnimation(StarLook look, int count);

    Task _spriteAnimCoroutine;

    WIRED(_sleeveImg, _instrumentImg, _MusicIndextxt, _MusicTitletxt, _MusicSingertxt, _costTxt, _remainAdTxt,
          _likeOnBtnObject, _likeOffBtnObject, _themaObj, _noteSkinObj, _syncSpineObjects, _unlockGroup,
          _secretLockGroup, _starIconImg)
};

// Opens the collection book to choose the theme and the note skin of one song.
void OpenSongLooks(int musicIndex);

} // namespace KVRT
