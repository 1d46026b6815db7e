/*
 * Gives canvas tests a root canvas, short ways to build nodes under it and a matcher for
 * rectangles. Tests place nodes in canvas units and turn them into pointer positions with
 * OnScreen, or call Draw to get the resulting draw list.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/stage.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace engine {

// A canvas on a 720 x 1280 screen. Positions are canvas pixels from its middle.
class CanvasFixture : public testing::Test {
protected:
    CanvasFixture() { root.Add<Canvas>(); }

    static Node& Box(Node& parent, std::string name, Vec2 size, Vec2 position = {0, 0}) {
        Node& node = parent.AddChild(std::move(name));
        node.SetSize(size);
        node.SetAnchoredPosition(position);
        return node;
    }
    static Node& Panel(Node& parent, std::string name, Vec2 size, Vec2 position = {0, 0}) {
        return Box(parent, std::move(name), size, position).Add<Image>().GetNode();
    }
    // Scales but doesn't flip, so y points up in pointer positions as well.
    static Vec2 OnScreen(Vec2 position) { return Screen::Size() / 2.f + position * Screen::CanvasScale(); }
    static std::shared_ptr<Sprite> NewSprite(int width = 40, int height = 40) {
        return std::make_shared<Sprite>(std::make_shared<Texture>(width, height, Color32{255, 0, 0, 255}));
    }

    // Layout has to come first, so that the list is built from current sizes and positions. The
    // result is the fixture's own list, which the next call hands to Build again.
    const DrawList& Draw() {
        Stage::Layout();
        Stage::Build(_list);
        return _list;
    }

    Node& root = Node::Create("Canvas");

private:
    DrawList _list;
};

// Here x and y are the corner with the smallest coordinates, not the centre.
MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << fmt::format("which is {} {} {} {}", arg.x, arg.y, arg.width, arg.height);
    return glm::distance(arg.Min(), Vec2(x, y)) < 0.01f && glm::distance(arg.Size(), Vec2(width, height)) < 0.01f;
}

} // namespace engine
