// That a label reads as its own object's: it stands near what the object shows, or a line ties the two that passes
// under no other words, and across no other's badge, mark or line.

#include <algorithm>
#include <string_view>

#include "driver/drawn.h"
#include "driver/words.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "support/frames.h"
#include "tower/view/tower_interior_item.h"

namespace driver {
namespace {

using namespace engine;

float Gap(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(glm::max(a.Min() - b.Max(), b.Min() - a.Max()), Vec2{0, 0});
    return glm::length(apart);
}

Rect Grown(const Rect& rect, float by) {
    return Rect::Between(rect.Min() - Vec2{by, by}, rect.Max() + Vec2{by, by});
}

// Its two ends on the screen: a line is drawn from its pivot along its width.
std::pair<Vec2, Vec2> EndsOf(const Node& line) {
    const Rect local = line.LocalRect();
    const Affine world = line.WorldTransform();
    const float middle = local.y + local.height / 2;
    return {Viewpoint::Current().WorldToScreen(world.Apply({local.x, middle})),
            Viewpoint::Current().WorldToScreen(world.Apply({local.Max().x, middle}))};
}

// Words of another that the line passes under, or nothing.
const Text* WordsUnder(Vec2 from, Vec2 to, const Node& label) {
    constexpr int kSteps = 200;
    for (const Text* text : WordsInFront()) {
        if (text->GetNode().IsWithin(label)) continue;
        const Rect words = Grown(
            Viewpoint::Current().WorldRectToScreen(text->GetNode().WorldTransform().Bounds(text->DrawnRect())), -1);
        for (int step = 0; step <= kSteps; ++step) {
            if (words.Contains(from + (to - from) * (float(step) / kSteps))) return text;
        }
    }
    return nullptr;
}

// Within a node of that name, itself or above it.
Ref<Node> NamedAbove(const Node& node, std::string_view name) {
    for (Ref<Node> at = node.Parent(); at; at = at->Parent()) {
        if (at->Name() == name) return at;
    }
    return {};
}

bool Passes(Vec2 from, Vec2 to, const Rect& rect) {
    constexpr int kSteps = 200;
    for (int step = 0; step <= kSteps; ++step) {
        if (rect.Contains(from + (to - from) * (float(step) / kSteps))) return true;
    }
    return false;
}

// Whether two lines cross, not only meet at an end.
bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto side = [](Vec2 p, Vec2 q, Vec2 r) {
        const float turn = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        return turn > 0.5f ? 1 : turn < -0.5f ? -1 : 0;
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Another's badge, mark or line that the line passes under or over, or nothing: a sign crossed out reads as another
// object's, and a line over another's as a mark of its own.
Ref<Node> PicturesOnTheWay(Vec2 from, Vec2 to, const Node& label, const std::vector<Ref<Node>>& line) {
    const auto ofLine = [&](const Node& part) {
        return std::ranges::any_of(line, [&](const Ref<Node>& stretch) { return part.IsWithin(*stretch); });
    };
    const auto drawnRect = [](const StageItem& item) {
        const Node& part = item.drawable->GetNode();
        return Grown(Viewpoint::Current().WorldRectToScreen(
                         part.WorldTransform().Bounds(item.drawable->MeshBounds()).Intersection(item.clip)),
                     -1);
    };
    // The marks that the label's own slot shows: a mark may stand nearer another's sign than its own.
    std::vector<const Node*> own;
    if (const Ref<Node> slot = label.Parent()) {
        if (const auto item = slot->Get<KVRT::TowerInteriorItem>()) {
            for (const auto& mark : item->ShownMarks()) own.push_back(&mark->GetNode());
        }
    }
    const auto isOwn = [&](const Node& part) {
        return std::ranges::any_of(own, [&](const Node* mark) { return &part == mark || part.IsWithin(*mark); });
    };
    for (const StageItem& item : Stage::Items()) {
        Node& part = item.drawable->GetNode();
        // Words are read where their letters are, above.
        if (item.alpha * item.drawable->Alpha() < 0.5f || part.IsWithin(label) || ofLine(part) || part.Get<Text>()) {
            continue;
        }
        const Rect drawn = drawnRect(item);
        if (drawn.IsEmpty()) continue;
        if (const Ref<Node> ties = line.front()->Parent(); ties && part.Parent().Get() == ties.Get()) {
            if (IsShown(part)) {
                const auto [start, end] = EndsOf(part);
                if (Cross(from, to, start, end)) return part;
            }
            continue;
        }
        const bool badge = bool(NamedAbove(part, "Badges"));
        const bool mark = NamedAbove(part, "RecipeMarks") || NamedAbove(part, "BonusMarks");
        if (!badge && !mark) continue;
        if (mark && isOwn(part)) continue;
        if (Passes(from, to, drawn)) return part;
    }
    return {};
}

// The object seen on top at that point of the screen, of those that the floors show: a line's end there reads as
// that one's.
Ref<Node> ObjectSeenAt(Vec2 at) {
    Ref<Node> seen;
    for (const StageItem& item : Stage::Items()) {
        Node& part = item.drawable->GetNode();
        const auto skeleton = part.Get<SkeletonGraphic>();
        if (!skeleton || !part.Name().starts_with("Look_") || item.alpha * item.drawable->Alpha() < 0.5f) continue;
        const Vec2 local = part.WorldTransform().Inverse().Apply(Viewpoint::Current().ScreenToWorld(at));
        if (skeleton->ShowsAtRest(local, Skeleton::Seen::Opaque)) seen = part;
    }
    return seen;
}

constexpr float kSlack = 4; // px

// The stretches of a line as drawn from the label, drawn where it is: it may turn on its way, another stretch beside
// it going on from where it stops.
std::vector<std::pair<Vec2, Vec2>> WayOf(Node& line, const Rect& drawn, std::vector<Ref<Node>>& stretches) {
    auto [from, to] = EndsOf(line);
    if (!Grown(drawn, kSlack).Contains(from)) std::swap(from, to);
    stretches = {line};
    std::vector<std::pair<Vec2, Vec2>> way{{from, to}};
    for (bool turned = true; turned;) {
        turned = false;
        for (Node& next : line.Parent()->Children()) {
            const bool taken = std::ranges::any_of(stretches, [&](const Ref<Node>& at) { return at.Get() == &next; });
            if (taken || !IsShown(next)) continue;
            auto [start, end] = EndsOf(next);
            if (glm::length(end - to) < 1) std::swap(start, end);
            if (glm::length(start - to) >= 1) continue;
            stretches.push_back(next);
            way.emplace_back(to, end);
            to = end;
            turned = true;
            break;
        }
    }
    return way;
}

void ExpectNear(Arguments& in) {
    const std::string path = in.Word(), objectPath = in.Word();
    const float most = float(in.Number());
    const std::string linePath = in.IsEmpty() ? std::string() : in.Word();
    Stage::Layout();
    Node& label = NodeNamed(path);
    Node& object = NodeNamed(objectPath);
    const auto skeleton = object.Get<SkeletonGraphic>();
    if (!skeleton) Fail("{} shows no skeleton", object.Path());
    const Rect solid =
        Viewpoint::Current().WorldRectToScreen(object.WorldTransform().Bounds(skeleton->SolidBoundsAtRest()));
    const Rect drawn = DrawnAround(label);
    if (drawn.IsEmpty() || solid.IsEmpty()) Fail("{} or {} is not drawn", label.Path(), object.Path());
    const float gap = Gap(drawn, solid);
    if (gap <= most) return;
    const std::vector<Ref<Node>> lines = linePath.empty() ? std::vector<Ref<Node>>{} : FindActive(linePath);
    const auto line = std::ranges::find_if(lines, [](const Ref<Node>& each) { return IsShown(*each); });
    if (line == lines.end()) {
        Fail("{} stands {:.0f} px from {}, and nothing ties them", label.Path(), gap, object.Path());
    }
    std::vector<Ref<Node>> stretches;
    const std::vector<std::pair<Vec2, Vec2>> way = WayOf(**line, drawn, stretches);
    const Vec2 from = way.front().first, to = way.back().second;
    if (!Grown(drawn, kSlack).Contains(from) || !Grown(solid, kSlack).Contains(to)) {
        Fail(
            "{} runs from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), not from {} ({:.0f}, {:.0f} to {:.0f}, {:.0f}) to {} "
            "({:.0f}, {:.0f} to {:.0f}, {:.0f})",
            (*line)->Path(), from.x, from.y, to.x, to.y, label.Path(), drawn.Min().x, drawn.Min().y, drawn.Max().x,
            drawn.Max().y, object.Path(), solid.Min().x, solid.Min().y, solid.Max().x, solid.Max().y);
    }
    if (const Ref<Node> seen = ObjectSeenAt(to); seen.Get() != &object) {
        Fail("{} ties {} to ({:.0f}, {:.0f}), where {} is seen", (*line)->Path(), label.Path(), to.x, to.y,
             seen ? seen->Path() : std::string("no object"));
    }
    for (const auto& [start, end] : way) {
        if (const Text* words = WordsUnder(start, end, label)) {
            Fail("{} ties {} to {} under the words of {}", (*line)->Path(), label.Path(), object.Path(),
                 words->GetNode().Path());
        }
        if (const Ref<Node> other = PicturesOnTheWay(start, end, label, stretches)) {
            Fail("{} ties {} to {} across {}", (*line)->Path(), label.Path(), object.Path(), other->Path());
        }
    }
}

const Word kExpectNear{
    "expect near",
    "NODE SKELETON PX [LINE] (NODE is drawn within PX px of what SKELETON shows at rest, or LINE "
    "shows, runs from one to where SKELETON itself is seen on top, and passes under no other words, and "
    "across no other's badge, mark or line)",
    ExpectNear};

// Outside the badge it leaves, each point of the line where an object is seen shows its own: across another's
// picture, the line reads as tying the label to that one.
void ExpectTie(Arguments& in) {
    const std::string path = in.Word(), objectPath = in.Word(), linePath = in.Word();
    Stage::Layout();
    Node& label = NodeNamed(path);
    Node& object = NodeNamed(objectPath);
    const Rect drawn = DrawnAround(label);
    const std::vector<Ref<Node>> lines = FindActive(linePath);
    const auto line = std::ranges::find_if(lines, [](const Ref<Node>& each) { return IsShown(*each); });
    if (line == lines.end() || drawn.IsEmpty()) return;
    std::vector<Ref<Node>> stretches;
    constexpr float kStep = 2; // px
    for (const auto& [start, end] : WayOf(**line, drawn, stretches)) {
        const int steps = std::max(1, int(glm::length(end - start) / kStep));
        for (int step = 0; step <= steps; ++step) {
            const Vec2 at = start + (end - start) * (float(step) / float(steps));
            if (drawn.Contains(at)) continue;
            if (const Ref<Node> seen = ObjectSeenAt(at); seen && seen.Get() != &object) {
                Fail("{} ties {} to {} across the picture of {} at ({:.0f}, {:.0f})", (*line)->Path(), label.Path(),
                     object.Path(), seen->Path(), at.x, at.y);
            }
        }
    }
}

const Word kExpectTie{"expect tie",
                      "NODE SKELETON LINE (where LINE shows, it and the stretch going on from it pass over no "
                      "object seen on top but SKELETON, outside what NODE draws)",
                      ExpectTie};

} // namespace
} // namespace driver
