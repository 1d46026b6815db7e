#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace KVRT::Initializer {

class GameDataDownloader;

class TitleSceneLoader : public Component {
public:
    Routine Load();
};

// Loads the texts and the options, then opens the title.
class InitializerScene : public Component {
public:
    void OnStart() override { StartTask(Run()); }

    Ref<GameDataDownloader> downloader; // not run: all content ships with the game
    Ref<TitleSceneLoader> loader;

private:
    Routine Run();

    WIRED(downloader, loader)
};

} // namespace KVRT::Initializer
