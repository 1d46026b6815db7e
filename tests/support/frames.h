// Runs the game without a window, a sixtieth of a second to a frame, and touches it as a player would.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/survey.h"
#include "engine/scene/node.h"

namespace test {

// Each frame's file writes have landed, and been answered, and its pictures decoded ahead are made, when it returns.
void RunFrames(int count = 1);
// Whether `RunFrames` waits for the pictures decoded ahead, as it does unless told: what times the window's frames lets
// them decode beside the frames that follow, as the window does.
void WaitForDecodesAhead(bool wait);
// Called after each frame that these functions run: a long run looks here for a reason to end.
void AfterEachFrame(std::function<void()> check);
void RunSeconds(double seconds);
// Whether the condition came true in time.
bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 60);

// The game's own finders, from `engine/canvas/survey.h`.
using engine::FindActive;
using engine::FindShown;
// Where to touch the node, in screen pixels: its middle, unless only another part of it is uncovered.
engine::Vec2 ScreenPoint(const engine::Node& node);

// Real touches, which go to whatever lies on top. Each runs the frames that it takes.
void TapAt(engine::Vec2 screenPoint);
void Tap(engine::NodeArg node);
void HoldAt(engine::Vec2 screenPoint, double seconds);
void Hold(engine::NodeArg node, double seconds);
// By canvas units, y up. The finger comes to rest before it lifts.
void DragAt(engine::Vec2 screenPoint, engine::Vec2 distance);
// The same, swiftly, and let go while still moving.
void FlickAt(engine::Vec2 screenPoint, engine::Vec2 distance);
void Drag(engine::NodeArg node, engine::Vec2 distance);
void PressBack();
void Type(std::string_view text);

// Around everything drawn from the node down at half its strength or more, in screen pixels; empty when none is.
engine::Rect DrawnAround(const engine::Node& node);

// Draws the screen into a PNG file.
void Shot(const std::string& path);

} // namespace test
