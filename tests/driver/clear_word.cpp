// That words or a picture the player must read lie clear of anything drawn over them or taking touches over them. A
// layer over the whole screen, such as a popup's dimming or a tutorial's, hides nothing in particular and is let be.

#include <algorithm>

#include "driver/drawn.h"
#include "driver/words.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/core/draw_order.h"
#include "support/frames.h"

namespace driver {
namespace {

using namespace engine;

bool IsWholeScreen(const Rect& rect) {
    constexpr float kSlack = 2;
    return rect.Min().x <= kSlack && rect.Min().y <= kSlack && rect.Max().x >= float(Screen::Width()) - kSlack &&
           rect.Max().y >= float(Screen::Height()) - kSlack;
}

bool IsApart(const Node& node, const Node& other) {
    return !node.IsWithin(other) && !other.IsWithin(node);
}

// What is drawn after the node over the point, and hides it: a veil that the words show through, such as a row's
// dimming, does not.
Ref<Node> DrawnOver(const Node& node, Vec2 point) {
    const auto items = Stage::Items();
    const auto last = std::find_if(items.rbegin(), items.rend(),
                                   [&](const StageItem& item) { return item.drawable->GetNode().IsWithin(node); });
    if (last == items.rend()) return {};
    for (auto item = last.base(); item != items.end(); ++item) {
        Node& over = item->drawable->GetNode();
        if (item->alpha * item->drawable->Alpha() < 0.5f || !IsApart(node, over)) continue;
        // Where its own node stands: a soft glow that reaches beyond it is no cover.
        Rect local = item->drawable->MeshBounds();
        if (const Rect own = over.LocalRect(); !own.IsEmpty()) local = local.Intersection(own);
        const Rect drawn =
            Viewpoint::Current().WorldRectToScreen(over.WorldTransform().Bounds(local).Intersection(item->clip));
        if (drawn.Contains(point) && !IsWholeScreen(drawn)) return over;
    }
    return {};
}

// What hides the node's middle or its ends, as a sentence; empty when nothing does. What takes touches there counts
// for every node, or only for those of a control.
enum class Touches { Count, OfControlsOnly };
std::string CoverOf(Node& node, Touches touches = Touches::Count) {
    const Ref<Node> control = EventSystem::PressTargetOf(node);
    const bool touched = touches == Touches::Count || control;
    // A label is read where its letters are.
    const auto text = node.Get<Text>();
    const Rect place = text ? Viewpoint::Current().WorldRectToScreen(node.WorldTransform().Bounds(text->DrawnRect()))
                            : ScreenRectOf(node);
    // Its middle and its ends, along the middle of its height and a quarter above and below it.
    std::vector<Vec2> points;
    for (const float y : {0.5f, 0.25f, 0.75f}) {
        const float at = place.y + y * place.height;
        points.insert(points.end(), {{place.Center().x, at}, {place.x + 4, at}, {place.Max().x - 4, at}});
    }
    for (const Vec2 point : points) {
        // A touch there that presses the control the node belongs to is a touch on the node.
        const Ref<Node> cover = touched ? EventSystem::Raycast(point) : Ref<Node>();
        const Ref<Node> pressed = EventSystem::PressTargetOf(cover);
        if (cover && IsApart(node, *cover) && !IsWholeScreen(ScreenRectOf(*cover)) && (!pressed || pressed != control))
            return fmt::format("{} is covered by {}", node.Path(), cover->Path());
        if (const Ref<Node> over = DrawnOver(node, point))
            return fmt::format("{} is drawn over by {} at ({:.0f}, {:.0f})", node.Path(), over->Path(), point.x,
                               point.y);
    }
    return {};
}

void ExpectClear(Arguments& in) {
    Node& node = NodeNamed(in.Word());
    Stage::Layout();
    if (const std::string cover = CoverOf(node); !cover.empty()) Fail("{}", cover);
}

// On the tutorial's layer, with its dimming, its dialog and its copies of what a step points at.
bool IsWithinTutorial(const Node& node) {
    for (Ref<Canvas> canvas = node.GetInParents<Canvas>(); canvas;) {
        const Ref<Node> above = canvas->GetNode().Parent();
        if (canvas->OverridesSorting() || !above) return canvas->Sorting() == KVRT::draw_order::kTutorial;
        canvas = above->GetInParents<Canvas>();
    }
    return false;
}

// Every word the player may read now lies clear.
void ExpectAllClear(Arguments&) {
    Stage::Layout();
    std::vector<std::string> faults;
    for (const Text* text : WordsInFront()) {
        // Plain words may lie on a panel that takes touches; a control's must take them.
        if (std::string cover = CoverOf(text->GetNode(), Touches::OfControlsOnly); !cover.empty()) {
            faults.push_back(fmt::format("\"{}\": {}", StripTags(text->GetText()), cover));
        }
    }
    if (!faults.empty()) Fail("words are hidden:\n  {}", fmt::join(faults, "\n  "));
}

void ExpectAllClearEverywhere(Arguments& in) {
    AtEverySize([&] { ExpectAllClear(in); });
}

// The shown nodes of a path: several where copies share a name, as the marks taken from a pool do.
std::vector<Ref<Node>> ShownNamed(const std::string& path) {
    std::vector<Ref<Node>> shown;
    for (const auto& node : FindActive(path)) {
        if (IsShown(*node)) shown.push_back(node);
    }
    if (shown.empty()) shown.push_back(NodeNamed(path));
    return shown;
}

// Fails if any shown node named `firstPath` is drawn over or within `margin` px of one named `secondPath`. Watching,
// what does not show (or is drawn nowhere, as it grows from nothing) is let be; else it must be there.
void CheckApart(const std::string& firstPath, const std::string& secondPath, float margin, bool watching) {
    Stage::Layout();
    const auto named = [watching](const std::string& path) {
        if (!watching) return ShownNamed(path);
        std::vector<Ref<Node>> shown;
        for (const auto& node : FindActive(path)) {
            if (IsShown(*node) && !DrawnAround(*node).IsEmpty()) shown.push_back(node);
        }
        return shown;
    };
    for (const auto& first : named(firstPath)) {
        for (const auto& second : named(secondPath)) {
            if (first == second) continue;
            const Rect a = DrawnAround(*first), b = DrawnAround(*second);
            if (a.IsEmpty() || b.IsEmpty()) Fail("{} or {} is not drawn", first->Path(), second->Path());
            const Rect near = Rect::Between(a.Min() - Vec2{margin, margin}, a.Max() + Vec2{margin, margin});
            if (const Rect both = near.Intersection(b); !both.IsEmpty()) {
                Fail("{} and {} are drawn over each other or closer than {:.0f} px, {:.0f} x {:.0f} px", first->Path(),
                     second->Path(), margin, both.width, both.height);
            }
        }
    }
}

// That two things, such as a badge and the picture it hangs over, are drawn apart.
void ExpectApart(Arguments& in) {
    const std::string firstPath = in.Word(), secondPath = in.Word();
    // So far apart at least, where two things must read as separate.
    CheckApart(firstPath, secondPath, in.IsEmpty() ? 0.f : float(in.Number()), false);
}

// For what moves, such as a visitor that flies across the sky: the check at every frame while either shows.
void WatchApart(Arguments& in) {
    const std::string firstPath = in.Word(), secondPath = in.Word();
    const float margin = in.IsEmpty() ? 0.f : float(in.Number());
    CheckEveryFrame([=] { CheckApart(firstPath, secondPath, margin, true); });
}

// That a thing, such as a badge, is drawn off what a skeleton shows at rest, such as an object that a label over it
// would seem to belong to: the sparks and glows that come and go around the object are let be.
void ExpectOff(Arguments& in) {
    const std::string path = in.Word(), objectPath = in.Word();
    Stage::Layout();
    Node& object = NodeNamed(objectPath);
    const auto skeleton = object.Get<SkeletonGraphic>();
    if (!skeleton) Fail("{} shows no skeleton", object.Path());
    if (!IsShown(object)) Fail("{} is not drawn", object.Path());
    const Rect solid =
        Viewpoint::Current().WorldRectToScreen(object.WorldTransform().Bounds(skeleton->SolidBoundsAtRest()));
    for (const auto& node : ShownNamed(path)) {
        const Rect drawn = DrawnAround(*node);
        if (drawn.IsEmpty()) Fail("{} is not drawn", node->Path());
        constexpr float kSlack = 1; // px of edges that only touch
        if (const Rect both = drawn.Intersection(solid); both.width > kSlack && both.height > kSlack) {
            Fail("{} is drawn over {}, {:.0f} x {:.0f} px", node->Path(), object.Path(), both.width, both.height);
        }
    }
}

// That a thing, such as a floor's badge, is drawn within another, such as its room.
void ExpectInside(Arguments& in) {
    constexpr float kSlack = 1; // px
    const std::string path = in.Word(), areaPath = in.Word();
    Stage::Layout();
    const Node& area = NodeNamed(areaPath);
    const Rect room = ScreenRectOf(area);
    for (const auto& node : ShownNamed(path)) {
        const Rect drawn = DrawnAround(*node);
        if (drawn.IsEmpty()) Fail("{} is not drawn", node->Path());
        const Vec2 below = room.Min() - drawn.Min(), above = drawn.Max() - room.Max();
        if (std::max({below.x, below.y, above.x, above.y}) > kSlack) {
            Fail("{} is drawn out of {}: {:.0f}, {:.0f} to {:.0f}, {:.0f} against {:.0f}, {:.0f} to {:.0f}, {:.0f}",
                 node->Path(), area.Path(), drawn.Min().x, drawn.Min().y, drawn.Max().x, drawn.Max().y, room.Min().x,
                 room.Min().y, room.Max().x, room.Max().y);
        }
    }
}

const Word kExpectInside{"expect inside",
                         "NODE AREA (all that is drawn of it lies within the node AREA; a name that several shown "
                         "nodes share asks it of each)",
                         ExpectInside};

const Word kExpectOff{"expect off",
                      "NODE SKELETON (no part of NODE is drawn over what SKELETON shows at rest, its sparks and glows "
                      "aside; a name that several shown nodes share asks it of each)",
                      ExpectOff};

const Word kExpectApart{"expect apart",
                        "NODE NODE (no part of either is drawn over the other; a name that several shown nodes "
                        "share asks it of each, and of each pair when given twice; a number after them asks that many "
                        "px between them)",
                        ExpectApart};

const Word kWatchApart{"watch apart",
                       "NODE NODE [PX] (from here on, at every frame, as `expect apart` asks it of whatever of them "
                       "shows)",
                       WatchApart};

const Word kExpectClear{"expect clear",
                        "NODE (nothing drawn over its middle or its ends, nor taking touches there, but a layer over "
                        "the whole screen)",
                        ExpectClear};
const Word kExpectAllClear{"expect all clear", "(every word of the screen in front, as `expect clear` asks of one)",
                           ExpectAllClear};
// Declared after `expect all clear`, so that it is tried first.
const Word kExpectAllClearEverywhere{"expect all clear everywhere",
                                     "(the same at 720 x 1280, 720 x 1600 and 960 x 1280)", ExpectAllClearEverywhere};

} // namespace

std::vector<const Text*> WordsInFront() {
    const auto items = Stage::Items();
    size_t front = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const StageItem& item = items[i];
        if (item.alpha * item.drawable->Alpha() < 0.5f || IsWithinTutorial(item.drawable->GetNode())) continue;
        const Rect drawn = Viewpoint::Current().WorldRectToScreen(
            item.drawable->GetNode().WorldTransform().Bounds(item.drawable->MeshBounds()).Intersection(item.clip));
        if (IsWholeScreen(drawn)) front = i;
    }
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    struct Shown {
        const Text* text;
        Rect rect;
    };
    std::vector<Shown> shown;
    for (size_t i = front; i < items.size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(items[i].drawable);
        if (!text || items[i].alpha * text->Alpha() < 0.5f) continue;
        if (StripTags(text->GetText()).find_first_not_of(" \n") == std::string::npos) continue;
        const Rect rect = Viewpoint::Current().WorldRectToScreen(
            text->GetNode().WorldTransform().Bounds(text->DrawnRect()).Intersection(items[i].clip));
        // Scrolled or slid out of sight, or cut by its list's mask.
        if (rect.IsEmpty() || rect.Intersection(screen).IsEmpty() || !IsShown(text->GetNode())) continue;
        shown.push_back({text, rect});
    }
    const auto copied = [&](const Shown& original) {
        if (IsWithinTutorial(original.text->GetNode())) return false;
        return std::ranges::any_of(shown, [&](const Shown& copy) {
            return IsWithinTutorial(copy.text->GetNode()) && copy.text->GetText() == original.text->GetText() &&
                   glm::all(glm::lessThan(glm::abs(copy.rect.Min() - original.rect.Min()), Vec2{2})) &&
                   glm::all(glm::lessThan(glm::abs(copy.rect.Max() - original.rect.Max()), Vec2{2}));
        });
    };
    std::vector<const Text*> words;
    for (const Shown& each : shown) {
        if (!copied(each)) words.push_back(each.text);
    }
    return words;
}

} // namespace driver
