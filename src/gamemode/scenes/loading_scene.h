#pragma once

#include <future>

#include "gamemode/scenes/play_scene_base.h"

namespace engine {
class Image;
}
namespace KVRT::UI {
class CommonText;
}

namespace KVRT {

// Names the coming song while its chart and all its samples load, so that nothing has to load during play.
class LoadingScene : public PlaySceneBase {
public:
    LoadingScene() : PlaySceneBase("Loading", SceneType::Loading) {}

    void PrevSceneProc() {}
    void NextSceneProc();
    void LoadInGameSound();
    void LoadNativeSound();
    void LoadNextScene();

    void OnStart() override;
    void OnDestroy() override;

    Ref<Image> _floorImg;
    Ref<CommonText> _musicTitle, _artist;
    float _minSceneLoadingTime = 1;
    Ref<CommonText> _cheerUpTxt;
    Ref<Image> _msgBoxImg;
    // The tip's box is this high for a text of this height, and grows in proportion.
    float _defaultTextHeight = 1, _defaultImgHeight = 0;
    Vec2 _defaultSize{216, 114};

private:
    Routine Load();
    Routine Prepare();
    void ShowSong();
    void ShowTowerIcon();
    void ShowTip();
    void FadeMusicAndLeave();

    bool _floorImgLoadCompelte = false;
    bool _noteSkillLoadComplete = false;
    bool _prepared = true;
    // The song's samples, decoding on other threads while the scene's frames go on.
    std::future<void> _samplesDecoded;

    WIRED(_floorImg, _musicTitle, _artist, _cheerUpTxt, _msgBoxImg)
};

} // namespace KVRT
