/*
 * Checks the animator's state changes and the particle emitter's life cycle by running frames and
 * reading the results off the node and mesh. The expectations depend on the time run so far, so
 * the steps within a test must keep their order.
 */
#include <gtest/gtest.h>

#include "engine/assets/atlas.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/skeleton/animator.h"
#include "support/frames.h"

namespace engine {
namespace {

using test::RunFrames;
using test::RunSeconds;

TEST(Animator, FollowsBoolsTriggersAndEnds) {
    Node& node = Node::Create("Popup");
    auto& animator = node.Add<Animator>();
    animator.AddState({"Hidden"});
    animator.AddState({"Opening", 1, Bind(node, [](Node& self, float t) { self.SetScale(t); })});
    animator.AddState({"Open"});
    animator.AddTransition({"Hidden", "Opening", "Show"});
    // Without a parameter the move happens when the one-second Opening ends. The next one names no
    // source state and so applies from Open too.
    animator.AddTransition({"Opening", "Open"});
    animator.AddTransition({.to = "Hidden", .parameter = "Hide"});

    RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    animator.SetBool("Show", true);
    RunSeconds(0.5);
    EXPECT_NEAR(node.Scale().x, 0.5f, 0.02f);
    RunSeconds(1);
    EXPECT_EQ(animator.CurrentState(), "Open");
    EXPECT_EQ(node.Scale().x, 1);

    animator.SetTrigger("Hide");
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    RunFrames(5);
    // Show is still true, so Hidden leads straight on to Opening.
    EXPECT_EQ(animator.CurrentState(), "Opening") << "the trigger was used up";
}

TEST(Particles, FlowEndsAndATrailStaysBehind) {
    Node& node = Node::Create("Trail");
    auto& emitter = node.Add<ParticleRenderer>(ParticleSettings{.sprites = {LoadSprite("Sparks/square")},
                                                                .burst = 5,
                                                                .rate = 20,
                                                                .duration = 0.52f,
                                                                .trail = true,
                                                                .life = {2},
                                                                .speed = {0}});
    RunSeconds(1);
    // 5 at once and 20 * 0.52 = 10.4 over the duration, so 10 whole ones, make 15. With a life of
    // 2 none has died yet.
    EXPECT_EQ(emitter.ParticleCount(), 15);
    node.SetPosition(Vec2(3, 0));
    RunFrames();
    // The particles stay where they were while the node moves to 3, which is -3 as seen from the
    // node.
    EXPECT_NEAR(emitter.MeshBounds().Center().x, -3, 0.001f);

    RunSeconds(2);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(emitter.GetMesh().IsEmpty());
}

} // namespace
} // namespace engine
