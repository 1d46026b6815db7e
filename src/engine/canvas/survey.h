// What a player can see and press right now, for the tools that play the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

struct VisibleText {
    Ref<Node> node;
    std::string text; // without tags
    Rect screenRect;
};

struct Pressable {
    Ref<Node> node;
    Vec2 screenPoint; // where a tap reaches it
};

// The texts that are on the screen, unmasked and not transparent, back to front. Covered ones count.
std::vector<VisibleText> VisibleTexts();
// The nodes with a press or click handler that a tap can reach, leaving out controls that are not interactable.
std::vector<Pressable> PressableNodes();
// A screen point at which a touch lands on the node or below it, as central as can be; none if it is covered.
std::optional<Vec2> FindTouchPoint(const Node& node);
// Whether anything from the node down is on the screen, unmasked and not transparent.
bool IsShown(const Node& node);
Rect ScreenRectOf(const Node& node);

} // namespace engine
