#include "engine/app/application.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/frames.h"

namespace engine {
namespace {

struct Diary : Component {
    explicit Diary(std::string& entries) : entries(entries) {}
    void OnFrame() override { entries += "frame "; }
    void OnAppPause(bool paused) override { entries += paused ? "away " : "back "; }
    void OnAppQuit() override { entries += "quit"; }
    std::string& entries;
};

TEST(Application, NoFrameRunsInTheBackground) {
    std::string entries;
    Node::Create("Diary").Add<Diary>(entries);
    for (const bool paused : {false, true, true, false}) {
        Application::SetPaused(paused);
        test::RunFrames();
    }
    Application::Shutdown();
    EXPECT_EQ(entries, "frame away back frame quit");
}

TEST(Application, DrawsTheRightWayUpAndFollowsAnEditedTexture) {
    constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
    Screen::SetSize(90, 160);
    const auto texture = std::make_shared<Texture>(2, 2, kRed);
    Node& node = Node::Create("UpperLeft");
    node.SetPosition(Vec2(-1.8f, 3.2f));
    node.Add<SpriteRenderer>(std::make_shared<Sprite>(texture)).SetSize({3.6f, 6.4f});

    auto screen = Application::ReadScreen();
    EXPECT_EQ(std::pair(screen->Width(), screen->Height()), std::pair(90, 160));
    EXPECT_EQ(screen->At(2, 2), kRed);
    EXPECT_EQ(screen->At(2, 157), kBlack);
    EXPECT_EQ(screen->At(87, 2), kBlack);

    texture->Edit({1, 1, 1, 1})[3] = kBlue;
    screen = Application::ReadScreen();
    EXPECT_EQ(screen->At(2, 2), kRed);
    EXPECT_EQ(screen->At(42, 77), kBlue);
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

using Blocks = std::vector<std::unique_ptr<char[]>>;

// Small blocks, as a scene's nodes and texts are, among a few that stay (in `stay`): once the others are freed, the
// allocator keeps their pages.
Blocks SmallBlocks(std::size_t bytes, Blocks& stay) {
    constexpr std::size_t kBlock = 4000;
    Blocks blocks;
    for (std::size_t i = 0; i < bytes / kBlock; ++i) {
        blocks.emplace_back(new char[kBlock]);
        std::memset(blocks.back().get(), 1, kBlock);
        if (i % 64 == 0) stay.push_back(std::move(blocks.back()));
    }
    return blocks;
}

TEST(Application, GivesTheMemoryThatAClosedSceneFreedBackToTheSystem) {
    const TemplateRegistration scene{"Test/Scenes/Next.scene", [](Node&) {}};
    constexpr std::size_t kFreed = 64 << 20;
    Blocks stay;
    SmallBlocks(kFreed, stay);
    const std::size_t freed = ResidentBytes();

    Scenes::LoadNow("Next");
    // Held for a second, they stood beside the next scene's first pictures.
    test::RunFrames(1);
    EXPECT_LT(ResidentBytes(), freed - kFreed / 2) << "after the change's frame";
    test::RunFrames(90);
    EXPECT_LT(ResidentBytes(), freed - kFreed / 2);
}

// The next scene starts with the room that the closed one freed given back: kept until the change's frame ended, it
// stood beside the pictures that the next scene's start decodes.
TEST(Application, GivesBackWhatAClosedSceneFreedBeforeTheNextStarts) {
    static std::size_t atStart = 0;
    struct Starter : Component {
        void OnStart() override { atStart = ResidentBytes(); }
    };
    const TemplateRegistration scene{"Test/Scenes/Started.scene", [](Node& root) { root.Add<Starter>(); }};
    constexpr std::size_t kFreed = 64 << 20;
    Blocks stay, blocks = SmallBlocks(kFreed, stay);
    test::RunFrames(1);
    blocks.clear();
    const std::size_t freed = ResidentBytes();
    Scenes::LoadNow("Started");
    test::RunFrames(1);
    ASSERT_NE(atStart, 0u);
    EXPECT_LT(atStart, freed - kFreed / 2);
}

// A song that ends frees 5 to 7 MB of its play within the scene; held free, they stood beside the result's pictures.
TEST(Application, GivesBackWhatAFewMegabytesFreedWithinASceneLeave) {
    constexpr std::size_t kFreed = 5 << 20;
    Blocks stay, blocks = SmallBlocks(kFreed, stay);
    // The heap at its highest, as a look sees it.
    test::RunSeconds(1.5);
    blocks.clear();
    const std::size_t freed = ResidentBytes();
    test::RunSeconds(2.5);
    EXPECT_LT(ResidentBytes(), freed - kFreed / 2);
}

} // namespace
} // namespace engine
