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

} // namespace
} // namespace KVRT
