/*
 * Tells what is on the screen and what a tap would reach, by walking the stage's items and asking
 * the event system about sample points. An item is visible when its rectangle, cut to its clip and
 * taken to the screen, is not empty and its alpha is high enough. For touches, `TouchAreas`
 * gathers candidates and `Probe` tries points in each until a raycast lands on the wanted node, so
 * covering is decided by the event system. `FindShown`, `FindPressable` and `FindPreferred` put
 * the finds of `FindActive` through these same checks.
 */
#include "engine/canvas/survey.h"

#include "engine/canvas/event_system.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_arrival.h"

namespace engine {

namespace {

// Where a rectangle is probed for a free spot, the middle first.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

// The part of a rectangle in the item's own space that is left on the screen.
Rect OnScreen(const StageItem& item, const Rect& local) {
    // The clip is in the world, so the cut has to come before the step to the screen.
    return Viewpoint::Current().WorldRectToScreen(
        item.drawable->GetNode().WorldTransform().Bounds(local).Intersection(item.clip));
}

// The two alphas multiply: ancestors at 0.1 and a drawable at 0.05 give 0.005, which counts as
// transparent.
bool IsOpaqueEnough(const StageItem& item) {
    return item.alpha * item.drawable->Alpha() > 0.01f;
}

// Matches from the node upwards and cuts each matched name off the path's end. For
// "SongRow3/Play", the node Play leaves "SongRow3", and a parent of that name completes the match.
// With `mayLeaveOut`, an ancestor that does not match is passed over; without it, the first such
// ancestor ends the search.
bool HasPath(const Node& node, std::string_view path, bool mayLeaveOut) {
    const auto nameAtEnd = [&](const Node& candidate) {
        // The slash makes whole names match: a node "Play" does not fit the path "Replay".
        return path == candidate.Name() || path.ends_with("/" + candidate.Name());
    };
    // The node itself must carry the last name. Otherwise, with `mayLeaveOut`, nodes below a match
    // would match as well.
    if (!nameAtEnd(node)) return false;
    for (Ref<const Node> step = node; step; step = step->Parent()) {
        if (path == step->Name()) return true;
        if (nameAtEnd(*step)) {
            path.remove_suffix(step->Name().size() + 1);
        } else if (!mayLeaveOut) {
            return false;
        }
    }
    return false;
}

void Collect(const Node& parent, std::string_view path, bool mayLeaveOut, std::vector<Ref<Node>>& found) {
    for (Node& child : parent.Children()) {
        // An inactive node takes its whole subtree out of the search.
        if (!child.IsActiveSelf()) continue;
        // The plain `ends_with` rules out most nodes before `HasPath` builds a string for its
        // comparison.
        if (path.ends_with(child.Name()) && HasPath(child, path, mayLeaveOut)) found.push_back(child);
        Collect(child, path, mayLeaveOut, found);
    }
}

void CollectTagged(const Node& parent, std::string_view tag, std::vector<Ref<Node>>& found) {
    for (Node& child : parent.Children()) {
        if (!child.IsActiveSelf()) continue;
        if (child.Tag() == tag) found.push_back(child);
        CollectTagged(child, tag, found);
    }
}

struct TouchArea {
    Ref<Node> node;
    Rect screenRect;
};

// Ancestors count because a parent that slides or fades in takes its children with it.
bool IsAtRest(const Node& node) {
    for (Ref<const Node> step = node; step; step = step->Parent()) {
        if (IsArriving(*step)) return false;
    }
    return true;
}

// Copies out what the probing needs, because the stage's items are good only until the next call
// on the stage.
std::vector<TouchArea> TouchAreas() {
    std::vector<TouchArea> areas;
    for (const StageItem& item : Stage::Items()) {
        const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
        if (!graphic || !item.blocksRaycasts || !graphic->IsRaycastTarget()) continue;
        const Rect rect = OnScreen(item, graphic->TouchRect());
        if (!rect.IsEmpty()) areas.push_back({graphic->GetNode(), rect});
    }
    return areas;
}

template <class Accept>
std::optional<Vec2> Probe(const Rect& rect, Accept accept) {
    // Goes row by row, up to 25 points. In a rectangle of 100 by 40 at the origin, the first is
    // (50, 20), then (25, 20), (75, 20), (4, 20) and (96, 20), before the row at 10.
    for (float y : kProbes) {
        for (float x : kProbes) {
            const Vec2 point = rect.Min() + rect.Size() * Vec2(x, y);
            if (accept(point)) return point;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const StageItem& item : Stage::Items()) {
        const auto* text = dynamic_cast<const Text*>(item.drawable);
        if (!text || !IsOpaqueEnough(item)) continue;
        const Rect rect = OnScreen(item, text->DrawnRect());
        if (rect.IsEmpty()) continue;
        texts.push_back({text->GetNode(), text->IsRichText() ? StripTags(text->GetText()) : text->GetText(), rect});
    }
    return texts;
}

std::vector<Pressable> PressableNodes() {
    std::vector<Pressable> found;
    for (const TouchArea& area : TouchAreas()) {
        const Ref<Node> target = EventSystem::PressTargetOf(area.node);
        // Only targets already found are skipped. A control whose first graphic is covered gets
        // another chance with its next one.
        const auto known = [&target](const Pressable& pressable) { return pressable.node == target; };
        if (!target || std::any_of(found.begin(), found.end(), known)) continue;
        // A target without a `Selectable` has no such state and passes.
        if (const auto control = target->Get<Selectable>(); control && !control->IsInteractable()) continue;
        // By the time a touch comes, a control still sliding or fading in is somewhere else, or looks otherwise.
        if (!IsAtRest(*target)) continue;
        const auto reaches = [&target](Vec2 point) { return EventSystem::PressTargetAt(point) == target; };
        if (const auto point = Probe(area.screenRect, reaches)) found.push_back({target, *point});
    }
    return found;
}

std::optional<Vec2> FindTouchPoint(const Node& node) {
    // A control is not reached through another one inside it, such as a popup's panel on its backdrop.
    const bool handles = node.Get<IPointerDownHandler>() || node.Get<IPointerClickHandler>();
    const auto reaches = [&](Vec2 point) {
        const Ref<Node> hit = EventSystem::Raycast(point);
        return hit && hit->IsWithin(node) && (!handles || EventSystem::PressTargetOf(hit).Get() == &node);
    };
    // The node's graphics are tried back to front, and the first point that reaches it wins.
    for (const TouchArea& area : TouchAreas()) {
        if (!area.node->IsWithin(node)) continue;
        if (const auto point = Probe(area.screenRect, reaches)) return point;
    }
    return std::nullopt;
}

bool IsShown(const Node& node) {
    const auto items = Stage::Items();
    return std::any_of(items.begin(), items.end(), [&node](const StageItem& item) {
        return item.drawable->GetNode().IsWithin(node) && IsOpaqueEnough(item) &&
               !OnScreen(item, item.drawable->MeshBounds()).IsEmpty();
    });
}

// Goes by the node's own rectangle and not by the stage's items, so masks and transparency play no
// part.
Rect ScreenRectOf(const Node& node) {
    return Viewpoint::Current().WorldRectToScreen(node.WorldRect());
}

std::vector<Ref<Node>> FindActive(std::string_view path) {
    std::vector<Ref<Node>> found;
    // The looser pass runs only when the strict one finds nothing. A path without a slash has no
    // names to leave ancestors out between, so a second pass would find the same.
    for (const bool mayLeaveOut : {false, true}) {
        for (const Node* root : Scenes::Roots()) Collect(*root, path, mayLeaveOut, found);
        if (!found.empty() || path.find('/') == path.npos) break;
    }
    return found;
}

Ref<Node> FindShown(std::string_view path) {
    for (const auto& node : FindActive(path)) {
        if (IsShown(*node)) return node;
    }
    return {};
}

Ref<Node> FindPressable(std::string_view path) {
    for (const auto& node : FindActive(path)) {
        if (FindTouchPoint(*node)) return node;
    }
    return {};
}

Ref<Node> FindPreferred(std::string_view path) {
    const auto nodes = FindActive(path);
    if (nodes.empty()) return {};
    // Each step is a fallback for the one before, so a covered node is returned only when none of
    // the nodes can be touched.
    auto best = std::ranges::find_if(nodes, [](const auto& node) { return FindTouchPoint(*node).has_value(); });
    if (best == nodes.end()) best = std::ranges::find_if(nodes, [](const auto& node) { return IsShown(*node); });
    return best == nodes.end() ? nodes.front() : *best;
}

std::vector<Ref<Node>> FindTagged(std::string_view tag) {
    std::vector<Ref<Node>> found;
    for (Node* root : Scenes::Roots()) {
        if (root->IsActiveSelf() && root->Tag() == tag) found.push_back(*root);
        CollectTagged(*root, tag, found);
    }
    return found;
}

bool IsSettled(const Node& node) {
    for (Ref<const Node> step = node; step; step = step->Parent()) {
        if (Tween::IsMoving(*step)) return false;
    }
    return true;
}

} // namespace engine
