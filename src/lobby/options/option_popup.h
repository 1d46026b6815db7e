/*
 * Declares the options popup, which holds its pages by reference and remembers the one on show in
 * `_curOptionType`. The buttons for language and sound go straight to TurnTo, while data sync has
 * a handler of its own and a coroutine for opening. The popup also receives play data results: it
 * registers when created, unregisters when destroyed, and names its callbacks through
 * DeclaredCallbacks.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "data/play_data/play_data_callback.h"
#include "engine/tween/tween.h"

namespace engine {
// These types appear below only inside Ref and shared_ptr, so a declaration is enough here; a
// source that calls into one has to include its header.
class Image;
class SkeletonGraphic;
class Sprite;
class Text;
} // namespace engine

namespace KVRT {

class AppearDisappearMoveObject;
class DataSyncUI;
class LanguageChangeUI;
class SoundOptionUI;

// None is where `_curOptionType` starts, before a page has been opened.
enum class OptionType { None, Main, Data, Language, Sound, End };

// The player's settings, on four pages that slide in and out of one frame.
class OptionPopup : public CommonBehaviour, public IPopUp, public IPlayDataCallbackBase {
public:
    WIRED(_bgImage, objMainUIGroup, _dataSyncUI, _languageChangeUI, _soundOptionUI, _curLanguageTxt, _IDTxt,
          _gameVersionTxt, _localPushToggle, _vibrateToggle, _autoSaveIconImg, _noticeIcon, _backBtnObj)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/OptionPopup.prefab";
    // Does nothing when that page is showing already.
    void Open(OptionType type);
    void Close();
    // The flag is dropped: a forced close takes the same way as an ordinary one.
    void ClosePopUp(bool isUnconditional) override { Close(); }

    void OnClickLocalPushAllow();
    void OnClickVibrate();
    void OnClickRestore();
    void OnClickBtn_CustomerCenter();
    void OnClickChangeLanguage() { TurnTo(OptionType::Language); }
    void OnClickChangeVolume() { TurnTo(OptionType::Sound); }
    void OnClickDataSync();
    void OnClickBack();
    void OnClickOpenDailyPop();

    // The notice asks for attention while there are changes that no automatic save will copy.
    void SetOptionNotiIcon(bool isChange);
    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

    // Keep this paired with OnDestroy, or the play data side could be left calling a popup that is
    // gone.
    void OnCreate() override { AddPlayDataBaseCallback(); }
    void OnDestroy() override { RemovePlayDataBaseCallback(); }

    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0;
    Ref<Node> objMainUIGroup;
    Ref<DataSyncUI> _dataSyncUI;
    Ref<LanguageChangeUI> _languageChangeUI;
    Ref<SoundOptionUI> _soundOptionUI;
    // One group for each page, in the order of OptionType from Main to Sound.
    Ref<AppearDisappearMoveObject> _mainMoveGroup, _dataMoveGroup, _languageMoveGroup, _soundMoveGroup;
    Ref<Text> _curLanguageTxt, _IDTxt, _gameVersionTxt;
    Ref<SkeletonGraphic> _localPushToggle, _vibrateToggle;
    Ref<Image> _autoSaveIconImg;
    std::vector<std::shared_ptr<Sprite>> _autoSaveIconSprites; // on, off
    Ref<Node> _noticeIcon, _backBtnObj;

private:
    void Init(OptionType type);
    void LoadData();
    void RefreshAccount();
    void RefreshAutoSave();
    Ref<AppearDisappearMoveObject> GroupOf(OptionType page) const;
    void FinishSlides();
    void TurnTo(OptionType page);
    void ClosePage(OptionType page);
    void OnClosed();
    Routine OpenDataSyncPopCoroutine();
    void OnPurchaseRestored(bool success);

    OptionType _curOptionType = OptionType::None;
    bool _isLocalPushAllow = false;
    // A switch takes no tap while its wait runs.
    Tween _localPushOneTimeClick, _vibrateOneTimeClick;
    bool _oneTimeRestoreBtnClick = false;
    Task _DataSyncPopOpenProcess;
    Tween _closeTween;
};

} // namespace KVRT
