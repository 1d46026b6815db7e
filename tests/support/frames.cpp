/*
 * Steps the game frame by frame and feeds it one finger's touches, keys and text. Everything that
 * takes time ends in RunFrames, so each frame has its files written and the per-frame check
 * called, whichever helper ran it. Touches go in as raw input at a screen point, and the game
 * itself decides what they hit. A gesture is a press, frames with or without moves, and a release,
 * each seen by at least one frame.
 */
#include "support/frames.h"

#include <cmath>

#include "engine/app/application.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/survey.h"
#include "engine/input/input.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "engine/platform/picture.h"
#include "engine/render/camera.h"
#include "engine/render/decoding_ahead.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace test {
namespace {

using namespace engine;

constexpr Input::Source kFinger = -2;
constexpr int kTapFrames = 2;
constexpr int kDragFrames = 12;
constexpr int kRestFrames = 20;

std::function<void()> afterEachFrame;
bool waitForDecodes = true;

// Rounds to the nearest, since a quotient that falls just short of a whole number would otherwise
// lose a frame. At sixty frames a second, 0.5 gives 30.
int FramesIn(double seconds) {
    return int(std::lround(seconds / Application::kStep));
}

// The frame after the release lets the game handle it before the caller looks at the result.
void Lift() {
    Input::Release(kFinger);
    RunFrames();
}

} // namespace

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Application::Step();
        // A test reads the files of a frame as soon as it has run, and the next frame finds made the pictures
        // decoded ahead, whatever else the machine runs.
        FileWriter::Finish();
        if (waitForDecodes) FinishDecodingAhead();
        if (afterEachFrame) afterEachFrame();
    }
}

void WaitForDecodesAhead(bool wait) {
    waitForDecodes = wait;
}

void AfterEachFrame(std::function<void()> check) {
    // An empty function ends the checks.
    afterEachFrame = std::move(check);
}

void RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before the first frame and again after the last: a limit of one
    // second runs at most 60 frames and tests 61 times.
    for (int left = FramesIn(timeoutSeconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

Vec2 ScreenPoint(const Node& node) {
    // A node with no uncovered point gives its middle, and a touch there goes to whatever covers
    // it.
    return FindTouchPoint(node).value_or(ScreenRectOf(node).Center());
}

void TapAt(Vec2 screenPoint) {
    HoldAt(screenPoint, kTapFrames * Application::kStep);
}

void Tap(NodeArg node) {
    TapAt(ScreenPoint(*node.node));
}

void HoldAt(Vec2 screenPoint, double seconds) {
    Input::Press(kFinger, screenPoint);
    // At least one frame, so that even a hold of zero seconds is seen as pressed before it is
    // released.
    RunFrames(std::max(FramesIn(seconds), 1));
    Lift();
}

void Hold(NodeArg node, double seconds) {
    HoldAt(ScreenPoint(*node.node), seconds);
}

void DragAt(Vec2 screenPoint, Vec2 distance) {
    Input::Press(kFinger, screenPoint);
    RunFrames();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Canvas units become screen pixels here. Each frame moves on by a twelfth, and the last
        // lands on the full distance.
        Input::Move(kFinger, screenPoint + distance * Screen::CanvasScale() * (float(frame) / kDragFrames));
        RunFrames();
    }
    // The finger keeps still for these frames, so the release carries no speed from the drag.
    RunFrames(kRestFrames);
    Lift();
}

void FlickAt(Vec2 screenPoint, Vec2 distance) {
    constexpr int kFlickFrames = 3;
    Input::Press(kFinger, screenPoint);
    RunFrames();
    for (int frame = 1; frame <= kFlickFrames; ++frame) {
        Input::Move(kFinger, screenPoint + distance * Screen::CanvasScale() * (float(frame) / kFlickFrames));
        RunFrames();
    }
    Lift();
    RunFrames();
}

void Drag(NodeArg node, Vec2 distance) {
    DragAt(ScreenPoint(*node.node), distance);
}

void PressBack() {
    Input::PressBack();
    RunFrames();
}

void Type(std::string_view text) {
    Input::Type(text);
    RunFrames();
}

Rect DrawnAround(const Node& node) {
    Rect around;
    for (const StageItem& item : Stage::Items()) {
        const Node& part = item.drawable->GetNode();
        // The two strengths multiply: 0.8 of 0.6 is 0.48, which is left out.
        if (!part.IsWithin(node) || item.alpha * item.drawable->Alpha() < 0.5f) continue;
        const Rect drawn = Viewpoint::Current().WorldRectToScreen(
            part.WorldTransform().Bounds(item.drawable->MeshBounds()).Intersection(item.clip));
        if (drawn.IsEmpty()) continue;
        // The first rect is taken as it is, since joining it to the empty one would stretch the
        // result to that one's corners.
        around = around.IsEmpty()
                     ? drawn
                     : Rect::Between(glm::min(around.Min(), drawn.Min()), glm::max(around.Max(), drawn.Max()));
    }
    return around;
}

void Shot(const std::string& path) {
    if (!Files::Write(path, Picture::Of(*Application::ReadScreen()).EncodePng())) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace test
