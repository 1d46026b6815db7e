#pragma once

#include "core/assets/addressable_loader.h"
#include "core/scene/scene_base.h"
#include "core/scene/scene_controll_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "layouts/core/scene_change_layout.h"
#include "support/game.h"

namespace test {

// The real start-up, after which every managed scene is an empty one: the framework without any screen's own rules.
class PlainScenes : public testing::Test {
protected:
    void SetUp() override {
        using namespace KVRT;
        for (const SceneType type : {SceneType::Lobby, SceneType::Loading, SceneType::Ingame}) {
            const std::string name = SceneControllManager::GetSceneName(type);
            TemplateRegistration(AddressableLoader::GetScenePath(name), [name, type](Node& root) {
                root.Add<SceneBase>(name, type);
                AddSceneChange(root).fade._fadeImage->SetEnabled(false);
            });
        }
        StartInLobby();
    }
};

} // namespace test
