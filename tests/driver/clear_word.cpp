// That words or a picture the player must read lie clear of anything drawn over them or taking touches over them. A
// layer over the whole screen, such as a popup's dimming or a tutorial's, hides nothing in particular and is let be.

#include "driver/words.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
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

void ExpectClear(Arguments& in) {
    Node& node = NodeNamed(in.Word());
    Stage::Layout();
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
        const Ref<Node> cover = EventSystem::Raycast(point);
        const Ref<Node> pressed = EventSystem::PressTargetOf(cover);
        if (cover && IsApart(node, *cover) && !IsWholeScreen(ScreenRectOf(*cover)) &&
            (!pressed || pressed != EventSystem::PressTargetOf(node)))
            Fail("{} is covered by {}", node.Path(), cover->Path());
        if (const Ref<Node> over = DrawnOver(node, point))
            Fail("{} is drawn over by {} at ({:.0f}, {:.0f})", node.Path(), over->Path(), point.x, point.y);
    }
}

// Around everything drawn from the node down, on the screen.
Rect DrawnAround(const Node& node) {
    Rect around;
    for (const StageItem& item : Stage::Items()) {
        const Node& part = item.drawable->GetNode();
        if (!part.IsWithin(node) || item.alpha * item.drawable->Alpha() < 0.5f) continue;
        const Rect drawn = Viewpoint::Current().WorldRectToScreen(
            part.WorldTransform().Bounds(item.drawable->MeshBounds()).Intersection(item.clip));
        if (drawn.IsEmpty()) continue;
        around = around.IsEmpty()
                     ? drawn
                     : Rect::Between(glm::min(around.Min(), drawn.Min()), glm::max(around.Max(), drawn.Max()));
    }
    return around;
}

// That two things, such as a badge and the picture it hangs over, are drawn apart.
void ExpectApart(Arguments& in) {
    Node& first = NodeNamed(in.Word());
    Node& second = NodeNamed(in.Word());
    Stage::Layout();
    const Rect a = DrawnAround(first), b = DrawnAround(second);
    if (a.IsEmpty() || b.IsEmpty()) Fail("{} or {} is not drawn", first.Path(), second.Path());
    if (const Rect both = a.Intersection(b); !both.IsEmpty()) {
        Fail("{} and {} are drawn over each other, {:.0f} x {:.0f} px", first.Path(), second.Path(), both.width,
             both.height);
    }
}

const Word kExpectApart{"expect apart", "NODE NODE (no part of either is drawn over the other)", ExpectApart};

const Word kExpectClear{"expect clear",
                        "NODE (nothing drawn over its middle or its ends, nor taking touches there, but a layer over "
                        "the whole screen)",
                        ExpectClear};

} // namespace
} // namespace driver
