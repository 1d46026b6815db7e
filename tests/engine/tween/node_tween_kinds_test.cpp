/*
 * Runs one-second tweens on nodes and checks the value part of the way and at the end. Each case
 * pairs a tween with a reader and a writer for the property it moves, so one loop covers local
 * position, anchored position, scale and turn. The small functions at the top share one signature
 * so that the table can point to them.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "support/frames.h"

namespace engine {
namespace {

using test::RunFrames;

Vec2 Local(const Node& node) {
    return Vec2(node.LocalPosition());
}
void SetLocal(Node& node, Vec2 value) {
    node.SetLocalPosition(value);
}
Vec2 Anchored(const Node& node) {
    return node.AnchoredPosition();
}
void SetAnchored(Node& node, Vec2 value) {
    node.SetAnchoredPosition(value);
}
Vec2 Scale(const Node& node) {
    return node.Scale();
}
void SetScale(Node& node, Vec2 value) {
    node.SetScale(value);
}
Vec2 Turn(const Node& node) {
    // Packs the two angles into one pair, so that turning one can be checked for leaving the other
    // alone.
    return {node.Rotation(), node.RotationY()};
}
void SetTurn(Node& node, Vec2 value) {
    node.SetRotation(value.x);
    node.SetRotationY(value.y);
}

// Each kind moves its own property, and only the axis it names, from where the node stands; a punch comes back.
TEST(Tween, EachNodeKindReachesItsEndAndLeavesTheOtherAxisAlone) {
    struct Case {
        const char* kind;
        std::function<Tween(Node&)> start;
        Vec2 (*read)(const Node&);
        void (*write)(Node&, Vec2);
        // The whole pair expected after the tween: MoveLocalY to 5 from (10, 20) gives (10, 5),
        // while a punch gives (10, 20) again.
        Vec2 end;
    };
    const Vec2 from{10, 20};
    const Case cases[] = {
        {"MoveLocalY", [](Node& n) { return Tween::MoveLocalY(n, 5, 1); }, Local, SetLocal, {10, 5}},
        {"MoveAnchoredX", [](Node& n) { return Tween::MoveAnchoredX(n, 5, 1); }, Anchored, SetAnchored, {5, 20}},
        {"MoveAnchoredY", [](Node& n) { return Tween::MoveAnchoredY(n, 5, 1); }, Anchored, SetAnchored, {10, 5}},
        {"Rotate", [](Node& n) { return Tween::Rotate(n, 90, 1); }, Turn, SetTurn, {90, 20}},
        {"RotateY", [](Node& n) { return Tween::RotateY(n, 90, 1); }, Turn, SetTurn, {10, 90}},
        {"PunchScale",
         [](Node& n) {
             return Tween::PunchScale(n, {2, 3}, 1);
         },
         Scale, SetScale, from},
        {"PunchRotation", [](Node& n) { return Tween::PunchRotation(n, 30, 1); }, Turn, SetTurn, from},
    };
    // Off-centre anchors in a sized parent, so that a local position is not the anchored one.
    Node& parent = Node::Create("parent");
    parent.SetSizeDelta({100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Node& node = Node::Create("node", parent);
        node.SetAnchors({0, 0}, {0, 0});
        c.write(node, from);
        c.start(node);
        RunFrames(14);
        EXPECT_NE(c.read(node), from);
        // 14 and 46 frames make 60, the full second. The exact comparison asks the tween to land
        // on its end value, not near it.
        RunFrames(46);
        EXPECT_EQ(c.read(node), c.end);
    }
}

} // namespace
} // namespace engine
