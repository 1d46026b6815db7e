#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/singletons.h"
#include "core/message/message_info.h"
#include "core/scene/pop_up.h"

namespace KVRTUtility {
class PopupTransition;
}

namespace engine {
class Image;
class Outline;
class Text;
} // namespace engine

namespace KVRT {

// The game's one modal box; it shows its messages one after another. Callers go through `MessageBoxUtility`.
class MessageBox : public DontDestroyOnLoadObject<MessageBox>, public IPopUp {
public:
    // The song shown by `Type_SecetMusic`.
    struct SecretMusicCard {
        struct InstrumentLook {
            Color outline, artist;
            std::shared_ptr<Sprite> background;
        };
        struct ModeLook {
            Color outline;
            std::shared_ptr<Sprite> playButton;
        };

        void Show(const MusicInfoCSVData& music) const;

        Ref<Text> number, title, artist;
        Ref<Outline> titleOutline, artistOutline, playOutline;
        Ref<Image> background, playButton;
        std::array<InstrumentLook, 2> instruments; // by `InstrumentType`
        std::array<ModeLook, 2> modes;             // by `GameModeType`
    };

    void MessageBoxPop(MessageInfo message);
    // Hides the box and forgets every message, without any callback, and hands back those that outlive a scene,
    // the shown one first.
    std::vector<MessageInfo> Clear();
    bool IsEmpty() const { return _queue.empty() && !_isShowing; }
    // Where the box stands, its ribbon and close button too, at its full size even while it grows in; none while no
    // message asks.
    std::optional<Rect> OpenRect() const;

    void ClickConfirmBtn();
    void ClickCancelBtn() { Answer(&MessageInfo::Cancel); }
    void ClickExitBtn() { Answer(&MessageInfo::Exit); }
    void ClosePopUp(bool isUnconditional) override;

    // Sample boxes for trying the layout.
    static void TestMessageBox();
    static void Test213213();

    MessageBox();
    ~MessageBox() override;
    void OnCreate() override;
    void OnStart() override;
    // The box outlives the scenes, whose ends kill every tween: a close cut short must still let go of the screen.
    void OnFrame() override;

    float popUpAlphaValue = 0.8f;
    Ref<Image> _backdrop;
    Ref<Node> _messageGroup;
    Ref<Text> _titleText, _messageText, _confirmText, _cancelText, _adText;
    Ref<Node> _confirmGroup, _cancelGroup, _adGroup, _secretGroup, _imageGroup;
    Ref<Image> _image;
    Ref<Node> _prizeGroup;
    Ref<Image> _prizeIcon;
    Ref<Text> _prizeAmount;
    SecretMusicCard _secret;

private:
    void StartMessageBox();
    void ShowGroups(const MessageInfo& message);
    void ShowCaptions(MessageBoxType box, BtnStringType type);
    void Answer(Action<> MessageInfo::*callback);
    void EndMessageBox();
    void OnClosed();

    std::deque<MessageInfo> _queue;
    std::optional<MessageInfo> _current; // until it is answered
    bool _isShowing = false;             // also while it closes
    std::unique_ptr<PopupTransition> _transition;

    WIRED(_backdrop, _messageGroup, _titleText, _messageText, _confirmText, _cancelText, _adText, _confirmGroup,
          _cancelGroup, _adGroup, _secretGroup, _imageGroup, _image, _prizeGroup, _prizeIcon, _prizeAmount)
};

} // namespace KVRT
