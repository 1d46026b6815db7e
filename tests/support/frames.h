// Runs the game without a window, a sixtieth of a second to a frame, and touches it as a player would.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace test {

void RunFrames(int count = 1);
void RunSeconds(double seconds);
// Whether the condition came true in time.
bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 60);

// A shown node by its name or the tail of its path ("SongRow3/Play"); empty when there is none.
engine::Ref<engine::Node> FindShown(std::string_view path);
// The middle of the node, in screen pixels.
engine::Vec2 ScreenPoint(const engine::Node& node);

// Real touches, which go to whatever lies on top. Each runs the frames that it takes.
void TapAt(engine::Vec2 screenPoint);
void Tap(engine::NodeArg node);
void Hold(engine::NodeArg node, double seconds);
// By canvas units, y up. The finger comes to rest before it lifts.
void Drag(engine::NodeArg node, engine::Vec2 distance);
void PressBack();
void Type(std::string_view text);

// Draws the screen into a PNG file.
void Shot(const std::string& path);

} // namespace test
