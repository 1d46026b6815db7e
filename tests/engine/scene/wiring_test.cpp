/*
 * Checks that the members a component declares as wired are reported while they are empty, both by
 * a search through a node's tree and when a template is instantiated.
 */
#include "engine/scene/wiring.h"

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace engine {
namespace {

struct Panel : Component {
    WIRED(_title, _icons, _art)

    Ref<Node> _title;
    std::vector<Ref<Node>> _icons;
    std::shared_ptr<Template> _art;
    // Not listed in WIRED, so it stays empty throughout without being reported.
    Ref<Node> _optional;
};

TEST(Wiring, NamesEachDeclaredMemberLeftEmptyAndNoOther) {
    Node& root = Node::Create("Root");
    auto& panel = root.AddChild("Inner").Add<Panel>();
    EXPECT_THAT(UnwiredMembers(root), testing::ElementsAre("Panel::_title", "Panel::_icons", "Panel::_art"));

    panel._title = root;
    // A list with one empty entry counts as unwired, just as an empty list does.
    panel._icons = {root, {}};
    panel._art = std::make_shared<Template>("Art.prefab", [](Node&) {});
    EXPECT_THAT(UnwiredMembers(root), testing::ElementsAre("Panel::_icons"));
    panel._icons.pop_back();
    EXPECT_THAT(UnwiredMembers(root), testing::IsEmpty());
}

TEST(Wiring, ATemplateThatLeavesOneEmptyLogsItsAddress) {
    const Template half("Test/Half.prefab", [](Node& root) {
        auto& panel = root.Add<Panel>();
        // Fills the title and the list in one go, leaving only the art.
        panel._title = panel._icons.emplace_back(root);
    });
    const test::ExpectedError error("Test/Half.prefab: Panel::_art is not wired");
    half.Instantiate();
}

} // namespace
} // namespace engine
