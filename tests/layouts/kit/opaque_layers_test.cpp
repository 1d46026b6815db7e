#include <gtest/gtest.h>

#include "engine/canvas/stage.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "support/frames.h"

namespace KVRT {
namespace {

using namespace kit;

// Software rasterising pays for every layer of every pixel, so what a page's solid wall or a scenery's nearer layers
// hide of what lies behind them is left out.
TEST(OpaqueLayers, WhatASolidPlateOrANearerLayerOfSceneryHidesIsNotPainted) {
    const struct {
        const char* what;
        void (*add)(Node& canvas);
        double most; // screens painted, the sky's included
    } cases[]{
        // Each layer whole would be 2 screens.
        {"a square plate over all of it", [](Node& canvas) { Plate(canvas, "Wall", Fill(), Color::Hex(0x5B4A9E)); },
         1.02},
        // Each of the hills' four layers drawn whole, over the sky, would be 1.9 screens.
        {"hills, each nearer one over the one behind",
         [](Node& canvas) {
             Group(canvas, "Hills", At(Align::Bottom, {0, 0})).Add<SkeletonGraphic>("DistantView/Hills", "Idle");
         },
         1.55},
    };
    Node::Create("Camera").Add<Camera>();
    for (const auto& [what, add, most] : cases) {
        SCOPED_TRACE(what);
        Node& screen = Node::Create("Screen");
        Node& canvas = Layer(screen, "Canvas", {SortingLayer::Default, 0});
        Plate(canvas, "Sky", Fill(), kSky);
        add(canvas);
        test::RunFrames(2);
        DrawList list;
        Stage::Layout();
        Stage::Build(list);
        // What is opaque is known once a device has taken the pictures.
        for (const DrawCall& call : list.Calls()) {
            if (call.paint.texture) call.paint.texture->LearnOpacity(false);
        }
        Stage::Build(list);
        EXPECT_LE(PaintedPixels(list) / (double(Screen::Width()) * Screen::Height()), most);
        screen.Destroy();
        test::RunFrames(1);
    }
}

} // namespace
} // namespace KVRT
