#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "ui/popup/popup_window.h"

namespace engine {
class Canvas;
class Image;
class Sprite;
class Text;
class Texture;
} // namespace engine

namespace KVRT {

// A picture of the tower to share. The first few shares pay rubies.
class ScreenShotSharePopup : public PopupWindow {
public:
    WIRED(_group, _bg, panel, _panelImage, shareButtons, _shareRewardObj, _shareTxt, _msgBoxImg)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/ScreenShotSharePopup.prefab";

    // `onClose` runs once as it closes.
    void Open(Ref<Canvas> screenCanvas, Action<> onClose);
    void Close();
    void ClosePopUp(bool isUnconditional) override { Close(); }
    void OnClickShare();
    void BlinkUI();
    // The shutter a screen sounds as it opens this: a white veil over it that fades away and hides.
    static Tween Flash(Ref<Image> veil);

    void OnFrame() override;

    Ref<Node> panel, shareButtons, _shareRewardObj;
    Ref<Image> _panelImage, blink; // the flash of the picture being taken
    Ref<Text> _shareTxt;
    // The notice's frame grows in step with its text, once the text is taller than `_defaultTextHeight`.
    Ref<Image> _msgBoxImg;
    float _defaultTextHeight = 0, _defaultImgHeight = 0;
    Vec2 _defaultSize{216, 114};
    std::string fileName;
    std::string albumName = "TuneGala";

    void SizeNoticeFrame();

private:
    Routine Capture();
    void OnShared(std::string path);
    void RestoreScreen();

    std::shared_ptr<Texture> _texture;
    std::shared_ptr<Sprite> _sp;
    int _shareCount = 0, _limitCount = 0;
    bool _isVaildReward = false, _oneTimeShareClick = false;
    Action<> _onClose;
    Task _capture;
    Tween _blink;
    // It outlives scenes, so one that leaves while it is open takes its closing along.
    Ref<Object> _scene;
};

} // namespace KVRT
