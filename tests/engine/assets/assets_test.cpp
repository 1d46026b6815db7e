/*
 * Tests how assets are loaded, shared and released, at once or over frames, and how templates are
 * prepared ahead. Assets::Override stands in for files by giving bytes to a path, and a loader
 * registered for a made-up extension counts the real loads. Asynchronous results arrive only when
 * frames are run, so those tests look both before and after RunFrames.
 */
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

    // The load handle in the group was one holder; the asset must outlive it through onScreen.
    group.clear();
    EXPECT_EQ(Assets::Load("settings.json"), onScreen);
    onScreen.reset();
    // Shows that the asset system itself keeps no owning reference: the last holder's release
    // frees the asset.
    EXPECT_TRUE(watch.expired());
}

TEST(Assets, WhatCannotBeLoadedIsNull) {
    EXPECT_FALSE(Assets::Load("missing.png"));
    // The file exists and loads as text, but asking for another type gives null.
    EXPECT_FALSE(Assets::Load<AudioClip>("settings.json"));
    EXPECT_FALSE(Assets::Load("Resources/../../CMakeCache.txt"));
    // An absolute path gives null even for a file that loads by its relative name.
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
    // The last entry comes from the handler added after the load was done. No frame runs after
    // that, so it was called at once.
    EXPECT_EQ(results, (std::vector{true, false, true}));
    EXPECT_EQ(load.Result<Template>()->Name(), "Thing");
}

// A template prepared ahead loads what it needs a few assets a step and holds them, so that building it loads nothing.
TEST(TemplatePreparation, LoadsWhatATemplateNeedsAFewAStepSoThatBuildingItLoadsNothing) {
    int loads = 0;
    Assets::RegisterLoader(".part", [&loads](const std::string&, std::string bytes) {
        ++loads;
        return std::make_shared<TextAsset>(std::move(bytes));
    });
    // Two more than one step takes, so the first step must leave some over and the second finishes
    // them.
    constexpr int kNeeds = TemplatePreparation::kLoadsAStep + 2;
    std::vector<std::string> needs;
    for (int need = 0; need < kNeeds; ++need) {
        needs.push_back(fmt::format("Parts/{}.part", need));
        Assets::Override(needs.back(), "bytes");
    }
    std::vector<std::shared_ptr<Asset>> built;
    const TemplateRegistration registration(
        "Prefabs/Room.prefab",
        [&needs, &built](Node&) {
            for (const auto& need : needs) built.push_back(Assets::Load(need));
        },
        needs);
    TemplatePreparation preparation(Template::Find("Prefabs/Room.prefab"));
    EXPECT_FALSE(preparation.Step());
    EXPECT_EQ(loads, TemplatePreparation::kLoadsAStep);
    EXPECT_TRUE(preparation.Step());
    EXPECT_EQ(preparation.Steps(), 2);
    EXPECT_EQ(loads, kNeeds);

    // The preparation still holds the parts here, so the builder's loads find them and the count
    // stays.
    preparation.Design().Instantiate().Destroy();
    EXPECT_EQ(loads, kNeeds);
    // Proves that the builder did run, without which an unchanged count would say nothing.
    EXPECT_EQ(built.size(), std::size_t(kNeeds));
}

TEST(Resources, AreFoundWithoutTheirExtension) {
    // Overridden by its full path, yet found below without the "Resources/" folder and the ".csv".
    Assets::Override("Resources/Tables/Songs.csv", "a,b");
    EXPECT_EQ(Resources::Text("Tables/Songs"), "a,b");
    // An empty optional makes the resource absent, in spite of the bytes given above.
    Resources::Override("Tables/Songs", std::nullopt);
    EXPECT_FALSE(Resources::Text("Tables/Songs"));
    Resources::Override("Tables/New", "c");
    EXPECT_EQ(Resources::Load<TextAsset>("Tables/New")->Text(), "c");
}

} // namespace
} // namespace engine
