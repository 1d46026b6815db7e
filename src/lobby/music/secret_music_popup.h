#pragma once

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "lobby/music/song_button_looks.h"
#include "services/ads/ad_result_queue.h"
#include "ui/popup/tween_animation_utility.h"

namespace engine {
class SkeletonGraphic;
class Text;
struct SkeletonEvent;
} // namespace engine

namespace KVRT {

struct MusicInfoCSVData;

enum class SecretMusicPopType { None, Play, Icon };

// Reveals a secret song and offers it for a video. It neither pays nor starts the song: that is for whoever opened it.
class SecretMusicPopup : public CommonBehaviour, public IPopUp {
public:
    WIRED(objMainUIGroup, _bgImage, _secretMusicSpine, _musicInfoGroup, _playPrevBtnObj, _title, _singer, _descTxt,
          _btnTxt)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/SecretMusicPopup.prefab";
    // `onClosed` hears whether the song is to be played.
    void Open(int musicidx, SecretMusicPopType type, Action<bool> onClosed);
    void Close(bool result);
    void ClosePopUp(bool isUnconditional) override { Close(false); }
    void UpdateFont();

    void OnClickUnlockMusic();
    // Plays the preview again.
    void OnClickPlay();
    void OnClickClose();

    void OnFrame() override;

    Ref<Node> objMainUIGroup;
    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0;
    float _fadeTime = 0.5f;
    Ref<SkeletonGraphic> _secretMusicSpine;
    Ref<Node> _musicInfoGroup, _playPrevBtnObj;
    Ref<Text> _title, _singer, _descTxt, _btnTxt;
    ModeButtonLook _playBtn;
    AdButtonIcons _adIcons;

private:
    void Reveal();
    void OnRevealEvent(const SkeletonEvent& event);
    void OnRevealed();
    void StartPreview(bool isReplay);
    void OnPreviewBegan(bool isReplay, float length);
    Routine CheckPrevMusic(float time);
    void ClearGuard() { _playBtnOneTimePushCheck = false; }
    void OnVideoError();
    void OnClosed(bool result);

    const MusicInfoCSVData* _musicInfo = nullptr;
    SecretMusicPopType _openType = SecretMusicPopType::None;
    Action<bool> _onClosed;
    bool _isOpen = false;
    bool _isVip = false;
    bool _isDownload = false; // some reveal has got as far as its preview
    bool _playBtnOneTimePushCheck = false;
    Task _prevMusicCheckCoroutine;
    AdResultQueue _adResultQueue;
    PopupTransition _transition;
};

} // namespace KVRT
