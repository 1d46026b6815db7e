#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/platform/files.h"
#include "engine/scene/template.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace engine {
namespace {

TEST(Assets, AnAssetLivesAsLongAsAnyoneHoldsIt) {
    std::vector group{Assets::LoadNow("settings.json")};
    auto onScreen = Assets::Load<TextAsset>("settings.json");
    const std::weak_ptr watch = onScreen;
    EXPECT_EQ(group[0].Result(), onScreen);

    group.clear();
    EXPECT_EQ(Assets::Load("settings.json"), onScreen);
    onScreen.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(Assets, WhatCannotBeLoadedIsNull) {
    EXPECT_FALSE(Assets::Load("missing.png"));
    EXPECT_FALSE(Assets::Load<AudioClip>("settings.json"));
    EXPECT_FALSE(Assets::Load("Resources/../../CMakeCache.txt"));
    EXPECT_FALSE(Assets::Load((Files::ContentFolder() / "settings.json").string()));

    const test::ExpectedError error("broken.ogg");
    Assets::Override("broken.ogg", "not a sound");
    EXPECT_FALSE(Assets::Load("broken.ogg"));
}

TEST(Assets, AnAsynchronousLoadEndsInTheNextFrame) {
    const TemplateRegistration registration("Prefabs/Thing.prefab", [](Node&) {});
    std::vector<bool> results;
    const auto note = [&results](const AssetLoad& load) { results.push_back(load.Succeeded()); };
    const auto load = Assets::LoadAsync("Prefabs/Thing.prefab");
    load.OnDone(note);
    Assets::LoadAsync("missing").OnDone(note);
    EXPECT_FALSE(load.IsDone());

    test::RunFrames();
    load.OnDone(note);
    EXPECT_EQ(results, (std::vector{true, false, true}));
    EXPECT_EQ(load.Result<Template>()->Name(), "Thing");
}

TEST(Resources, AreFoundWithoutTheirExtension) {
    Assets::Override("Resources/Tables/Songs.csv", "a,b");
    EXPECT_EQ(Resources::Text("Tables/Songs"), "a,b");
    Resources::Override("Tables/Songs", std::nullopt);
    EXPECT_FALSE(Resources::Text("Tables/Songs"));
    Resources::Override("Tables/New", "c");
    EXPECT_EQ(Resources::Load<TextAsset>("Tables/New")->Text(), "c");
}

} // namespace
} // namespace engine
