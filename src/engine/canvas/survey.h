// What a player can see and press right now, for the tools that play the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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

// Nodes by a name or the tail of a path ("Play", "SongRow3/Play"), among the active ones of every scene, in tree order.
// A path's names match a chain of parents at once, or, when none does, with ancestors left out between them.
std::vector<Ref<Node>> FindActive(std::string_view path);
// The first of those that shows; empty when none does.
Ref<Node> FindShown(std::string_view path);
// The first of those that a tap reaches; empty when none.
Ref<Node> FindPressable(std::string_view path);
// The one a player would mean: the first that a tap reaches, else the first that shows, else the first of all.
Ref<Node> FindPreferred(std::string_view path);
// The active nodes that carry the tag, in tree order.
std::vector<Ref<Node>> FindTagged(std::string_view tag);
// Whether no tween moves it or any of its ancestors, so that it stands where it will stay.
bool IsSettled(const Node& node);

} // namespace engine
