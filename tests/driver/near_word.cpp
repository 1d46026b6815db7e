// That a label reads as its own object's: it stands near what the object shows, or a line ties the two that passes
// under no other words.

#include <algorithm>

#include "driver/drawn.h"
#include "driver/words.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "support/frames.h"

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
    auto [from, to] = EndsOf(**line);
    constexpr float kSlack = 4; // px
    if (!Grown(drawn, kSlack).Contains(from)) std::swap(from, to);
    if (!Grown(drawn, kSlack).Contains(from) || !Grown(solid, kSlack).Contains(to)) {
        Fail(
            "{} runs from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), not from {} ({:.0f}, {:.0f} to {:.0f}, {:.0f}) to {} "
            "({:.0f}, {:.0f} to {:.0f}, {:.0f})",
            (*line)->Path(), from.x, from.y, to.x, to.y, label.Path(), drawn.Min().x, drawn.Min().y, drawn.Max().x,
            drawn.Max().y, object.Path(), solid.Min().x, solid.Min().y, solid.Max().x, solid.Max().y);
    }
    if (const Text* words = WordsUnder(from, to, label)) {
        Fail("{} ties {} to {} under the words of {}", (*line)->Path(), label.Path(), object.Path(),
             words->GetNode().Path());
    }
}

const Word kExpectNear{"expect near",
                       "NODE SKELETON PX [LINE] (NODE is drawn within PX px of what SKELETON shows at rest, or LINE "
                       "shows, runs from one to the other and passes under no other words)",
                       ExpectNear};

} // namespace
} // namespace driver
