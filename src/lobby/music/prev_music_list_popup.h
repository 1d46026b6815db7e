#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/music/music_list_type.h"
#include "lobby/music/song_previews.h"
#include "services/ads/ad_result_queue.h"
#include "ui/list/table_view_controller.h"
#include "ui/popup/popup_window.h"
#include "ui/widgets/common_text.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace KVRT {

struct MusicInfoCSVData;

struct PrevMusicScrollItemInfo {
    enum class GroupPositionType { Top, Center, Bottom };

    const MusicInfoCSVData* musicInfo = nullptr; // none for the line that ends the group
    std::string towerName;
    MusicListType Type = MusicListType::Normal;
    GroupPositionType PositionType = GroupPositionType::Center;
    bool isPrevPlay = false;
};

// The songs of the tower chosen in the lobby, each to listen to; a special one may be played once for a video.
class PrevMusicListScrollController : public SongPreviews<TableViewController<PrevMusicScrollItemInfo>> {
public:
    void LoadData(float verticalPosition);
    PrevMusicListScrollController() { _previewFromBundle = true; }
    // Stops the clip.
    void Close() { StopPrevMusic(); }
    float CellHeightAtIndex(int index) const override;

    float _baseActiveMusicItemHeight = 120, _baseSpecialMusicItemHeight = 120, _baseLineHeight = 30;
    float _groupTitleHeight = 56; // above the first song

private:
    Routine PlaceAfterLayout(float verticalPosition);
};

class PrevMusicListScrollItem : public TableViewCell<PrevMusicScrollItemInfo> {
public:
    WIRED(_list, _topGroupObject, _grouptxt, _uiObject, _MusicIndextxt, _MusicIndextxt_Normal, _MusicTitletxt,
          _MusicSingertxt, _instrumentIcon, _adButton, _playingMark)

    void UpdateContent(const PrevMusicScrollItemInfo& itemData) override;
    void RefreshContent() override { SetUI(); }
    void SelectContent(int index) override;
    void OnClickPreviewMusicPlay();
    void OnClickPlayAD();
    void UpdatePlayMusic() {}

    void OnFrame() override;
    void OnDestroy() override { _adResultQueue.Clear(); }

    Ref<PrevMusicListScrollController> _list;
    Ref<Node> _topGroupObject, _uiObject, _adButton, _playingMark;
    Ref<Text> _grouptxt, _MusicIndextxt, _MusicIndextxt_Normal, _MusicTitletxt, _MusicSingertxt;
    Ref<Image> _instrumentIcon;
    std::vector<std::shared_ptr<Sprite>> _instrumentIconArray, _instrumentSpecialIconArray;
    Color _guitarSinger, _pianoSinger, _normalIndexGuitarColor, _normalIndexPianoColor, _specialIndexColor;
    // A title that would shrink below `_twoLineSize` on one line takes two lines at that size.
    float _titleSize = 28, _twoLineSize = 24;

private:
    void SetUI();
    void PlayHighlight();

    PrevMusicScrollItemInfo _currentData;
    AdResultQueue _adResultQueue;
};

class PrevMusicListPopup : public PopupWindow {
public:
    WIRED(_group, _bg, _prevMusicListScrollController, _hint)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/PrevMusicListPopup.prefab";

    void OpenPop();
    void Close();
    void ClosePopUp(bool isUnconditional) override { Close(); }
    float GetScrollVerticalPos() const;

    Ref<PrevMusicListScrollController> _prevMusicListScrollController;
    Ref<UI::CommonText> _hint; // how the special song is played in full
};

} // namespace KVRT
