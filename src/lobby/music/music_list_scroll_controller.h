#pragma once

#include "lobby/music/music_list_rows.h"
#include "lobby/music/song_list.h"
#include "lobby/music/song_previews.h"

namespace engine {
class Text;
}

namespace KVRT {

class AppearDisappearMoveObject;
class MusicListShortCutScrollController;

// The song popup's stage list, and in a second copy its special list.
//
// A group's title hangs above its first song, in the line row before it. The first group has no such row, so the
// list's top padding is as high as one.
class MusicListScrollController : public SongPreviews<SongList<MusicScrollItemInfo>> {
public:
    // The list places itself, so `verticalPosition` is not used.
    void LoadData(float verticalPosition, bool isSpecial);
    // Where it was last closed or, the first time, at the player's newest tower.
    void SetScrollRectPos();
    void Close();
    void MoveContents();
    void OnGameModeChange() override;
    void SetStarInfo();

    const std::vector<MusicScrollShortCutItemInfo>& ShortCutInfos() const { return _shortCutInfos; }
    void ShortCutScrollTab(int towerIndex);
    void OnClickShowShortcut();
    void OnClickCloseShortcut();
    void ShortCutAppear(bool isAppear);

    float CellHeightAtIndex(int index) const override;
    void OnScrollPosChanged(Vec2 scrollPos) override;

    void OnCreate() override;

    float _baseActiveMusicItemHeight = 0, _baseSpecialMusicItemHeight = 0, _baseLineHeight = 0;
    Color _clearColor, _challengeColor;
    Ref<Text> _starValueTxt;
    // Only the stage list has these.
    Ref<MusicListShortCutScrollController> _shortCutScroll;
    Ref<Node> _shortcutIconObj;
    std::vector<Ref<AppearDisappearMoveObject>> _shortCutAppearGroup;

private:
    std::optional<int> GroupInView() const;
    void SelectGroup(int towerIndex);
    void FollowList();
    void ScrollToRow(int index);
    bool IsShortCutSliding() const;

    bool _isSpecial = false;
    std::vector<MusicScrollShortCutItemInfo> _shortCutInfos;
    int _preGroup = 0; // the tower whose songs are at the top of the view
};

} // namespace KVRT
