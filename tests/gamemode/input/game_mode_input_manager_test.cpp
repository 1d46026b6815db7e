/*
 * Sends simulated touches at two colliders in the field and checks which calls their listeners
 * receive, and in what order. Each listener appends a word per call, so a whole stroke can be
 * compared as one string. The fixture is run once for each of the two delivery types, which must
 * give the same strings.
 */
#include "gamemode/input/game_mode_input_manager.h"

#include <gtest/gtest.h>

#include "core/view/camera_manager.h"
#include "engine/input/box_collider.h"
#include "gamemode/input/object_input_base.h"
#include "layouts/kit/basics.h"
#include "support/frames.h"

namespace KVRT {
namespace {

using Delivery = GameModeInputManager::InputCallbackType;

struct Listener : ObjectInputBase {
    void InputDown(Vec2) override { heard += "down "; }
    void InputUp() override { heard += "up "; }
    void InputMove(Vec2) override { heard += "move "; }
    void InputNotHitMove(Vec2) override { heard += "beside "; }
    void InputPressOutFocus() override { heard += "out "; }

    std::string heard;
};

class FieldInput : public testing::TestWithParam<Delivery> {
protected:
    static constexpr Vec2 kOnLeft{160, 640}, kOnRight{560, 640}, kOnNothing{360, 100};

    void SetUp() override {
        Node& camera = Node::Create("Camera");
        camera.Add<CameraManager>()._defaultCamera = camera.Add<Camera>();
        Node::Create("Input").Add<GameModeInputManager>()._type = GetParam();
        left = AddObject(-2);
        right = AddObject(2);
    }

    static Listener& AddObject(float x) {
        Node& node = Node::Create("Object");
        node.SetLayer(LayerIndex(GameModeInputManager::kInputLayer));
        node.SetPosition(Vec2(x, 0));
        node.Add<BoxCollider>();
        auto& listener = node.Add<Listener>();
        listener.AddInputInterface();
        return listener;
    }

    // One frame at each point, then lifts.
    static void Stroke(std::initializer_list<Vec2> points) {
        // The loop's first move repeats this point, so the first frame sees a press without any
        // travel.
        Input::Press(1, *points.begin());
        for (const Vec2 point : points) {
            Input::Move(1, point);
            test::RunFrames();
        }
        Input::Release(1);
        test::RunFrames(2);
    }

    Ref<Listener> left, right;
};

TEST_P(FieldInput, AFingerTellsEverythingItHasTouchedUntilItLifts) {
    Stroke({kOnLeft, kOnRight, kOnNothing});
    Stroke({kOnNothing, kOnNothing});
    // Frame one gives left its down, frame two its beside as the finger is on right, frame three
    // its out, and the lift its up. The second stroke starts on nothing and adds no word.
    EXPECT_EQ(left->heard, "down beside out up ");
    // Right hears move and no down, because the finger was already pressed when it arrived.
    EXPECT_EQ(right->heard, "move beside out up ");
}

TEST_P(FieldInput, TheInterfaceShieldsTheField) {
    kit::Blocker(kit::Layer(Node::Create("Scene"), "Canvas", {SortingLayer::Top, 0}), "Cover");
    test::RunFrames();
    Stroke({kOnLeft});
    EXPECT_EQ(left->heard, "");
}

INSTANTIATE_TEST_SUITE_P(Either, FieldInput, testing::Values(Delivery::Interface, Delivery::SendMessage));

} // namespace
} // namespace KVRT
