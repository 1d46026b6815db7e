#pragma once

#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "data/play_data/play_data_callback.h"
#include "ui/util/global_value_utility.h"

namespace engine {
class Image;
}

namespace KVRT {

class MusicLikeScrollController;
class MusicListScrollController;

// The song popup, with its stage, liked and special tabs.
class MusicMenuItem : public CommonBehaviour, public IPopUp, public IPlayDataCallbackBase {
public:
    WIRED(objMainUIGroup, _bgImage, _canvasRect, _scrollCtrlRect, _scrollMaskRect, _tabOnGroups, _tabOffGroups,
          _stageScrollController, _specialScrollController, _likeScrollController, _notyIconGroup)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/MusicMenuItem.prefab";
    using TabMenuType = KVRTUtility::TabMenuType;

    void OpenPop();
    void Close();
    void ClosePopUp(bool isUnconditional) override { Close(); }

    void OnClickTab(TabMenuType menu) { SelectTab(menu, GetScrollVerticalPos(menu)); }
    // The tab that is shown already scrolls to its top.
    void OnClickTabRefresh(TabMenuType menu);
    // Redraws the song and liked lists where they stand, after something changed their rows (a song's look).
    void ReloadLists();
    void SelectTab(TabMenuType menu, float verticalPosition);
    static float GetScrollVerticalPos(TabMenuType menu);

    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;
    // A window resized while the popup is open: the lists take the new height.
    void OnLateFrame() override;

    Ref<Node> objMainUIGroup;
    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0;

    // The lists and the frames behind them hang from the top, and are made as long as the screen less these margins.
    // The second mask is the liked list's.
    Ref<Node> _canvasRect;
    std::vector<Ref<Node>> _scrollCtrlRect, _scrollMaskRect;
    float _ctrRect = 340, _maskRect = 61;

    std::vector<Ref<Node>> _tabOnGroups, _tabOffGroups; // in the order of `TabMenuType`, from `Stage`
    Ref<Node> _stageGroup, _specialGroup, _likeGroup;
    Ref<MusicListScrollController> _stageScrollController, _specialScrollController;
    Ref<MusicLikeScrollController> _likeScrollController;
    Ref<Node> _notyIconGroup;

private:
    void Init();
    void InitTransformFromResolution();
    float FittedHeight(const Node& node, float margin) const;
    void SetTabMenu() { OnClickTab(GlobalValueUtility::gSelectedLobyTabMenu); }
    void UpdateTabUI(TabMenuType menu);
    void UpdateContentsUI(TabMenuType menu, float verticalPosition);
    void UpdateNotyIcon();
    void PlayOpenTween();
    void OnOpened();
    void OnClosed();

    TabMenuType _currentTabMenu = TabMenuType::None;
    bool _isOpen = false;
    float _fittedToHeight = 0; // the canvas's height when the lists were last fitted
};

} // namespace KVRT
