#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "support/frames.h"
#include "support/game.h"

namespace KVRT {
namespace {

// Building a template checks what its components declare with `WIRED`; a member left empty is a logged error, and that
// fails the test. The holder stays hidden, so no component's hooks run.
TEST(Templates, EveryOneBuildsWithEveryDeclaredMemberWired) {
    test::StartInLobby();
    Node& holder = Node::Create("Holder");
    holder.SetActive(false);
    int built = 0;
    for (const auto& layout : Template::All()) {
        SCOPED_TRACE(layout->Address());
        layout->Instantiate(holder).DestroyNow();
        ++built;
    }
    EXPECT_GT(built, 50);
}

// A template that names what it needs names every skeleton it loads: else one made ahead would load the rest, whole,
// in the frame that builds it.
TEST(Templates, ThoseThatNameTheirNeedsNameEverySkeletonTheyLoad) {
    test::StartInLobby();
    Node& holder = Node::Create("Holder");
    holder.SetActive(false);
    int named = 0;
    for (const auto& layout : Template::All()) {
        if (layout->Needs().empty()) continue;
        SCOPED_TRACE(layout->Address());
        ++named;
        const auto before = engine::Assets::HeldAddresses();
        Node& built = layout->Instantiate(holder);
        for (const auto& address : engine::Assets::HeldAddresses()) {
            if (!address.ends_with("_SkeletonData.asset") || std::ranges::find(before, address) != before.end())
                continue;
            EXPECT_NE(std::ranges::find(layout->Needs(), address), layout->Needs().end()) << address;
        }
        built.DestroyNow();
    }
    EXPECT_GE(named, 6);
}

} // namespace
} // namespace KVRT
