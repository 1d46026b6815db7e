#include "engine/canvas/survey.h"
#include "lobby/lobby_support.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "support/frames.h"

namespace KVRT {
namespace {

// A tutorial step finds a live button by its tag and name and highlights it by copying it. Every pressable node on the
// way through the lobby, its option popup and its song list must carry the tag and copy without an error.
void CloneEveryPressable(const std::string& screen) {
    SCOPED_TRACE(screen);
    Node& holder = Node::Create("Copies");
    int copied = 0;
    for (const Pressable& pressable : PressableNodes()) {
        SCOPED_TRACE(pressable.node->Path());
        EXPECT_EQ(pressable.node->Tag(), TutorialManager::kTag);
        Node& copy = pressable.node->Clone(holder);
        EXPECT_EQ(copy.Name(), pressable.node->Name());
        ++copied;
    }
    test::RunFrames();
    holder.DestroyNow();
    test::RunFrames();
    EXPECT_GT(copied, 0);
}

TEST(Copies, EveryPressableNodeOfTheLobbyAndItsPopupsIsTaggedAndCopies) {
    test::StartInOpenLobby();
    CloneEveryPressable("lobby");
    test::Tap(*FindPressable("Options"));
    test::RunSeconds(1);
    CloneEveryPressable("options");
    test::Tap(*FindPressable("Close"));
    test::RunSeconds(1);
    test::Tap(*FindPressable("Songs"));
    test::RunSeconds(1);
    CloneEveryPressable("songs");
}

} // namespace
} // namespace KVRT
