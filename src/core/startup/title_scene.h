#pragma once

#include <memory>
#include <vector>

#include "core/scene/scene_base.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace KVRT {

// Plays the title music, runs the audio check and the start-up sequence behind a gauge, and moves on to the lobby.
class TitleScene : public SceneBase {
public:
    TitleScene() : SceneBase("Title", SceneType::Title) {}

    void OnLoadingStart();
    void OnLoadingProgress(float downloadRate);
    void OnLoadingComplete();
    void UpdateVersionText();

    void OnStart() override;
    void OnDestroy() override;
    void EscapeInput() override {}

    Ref<Node> _loadingGaugeObj;
    Ref<Text> _textLoadingPercent;
    Ref<Image> _loadingGaugeImg;
    std::vector<Ref<Image>> _titleImg;
    std::vector<std::shared_ptr<Sprite>> _defaultSprites; // one for each title image
    std::vector<std::shared_ptr<Sprite>> _premiumSprites; // not shown in this edition
    std::vector<Ref<Image>> _fadeImgs;
    Ref<Text> _versionText;

private:
    void Init();
    void Subscribe();
    Routine Run();
    Routine StartScene();
    Routine Appear();
    Routine GoToLobby();

    WIRED(_loadingGaugeObj, _textLoadingPercent, _loadingGaugeImg, _titleImg, _fadeImgs, _versionText)
};

} // namespace KVRT
