// A tutorial step highlights a live control by copying it above a dimmed screen, where the player presses the copy.
// So every control on the screen, copied that way, must take a tap and set off what a tap on it sets off.

#include "driver/words.h"
#include "engine/base/type_name.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/scenes.h"
#include "layouts/core/draw_order.h"

namespace driver {
namespace {

using namespace engine;

constexpr int kFinger = 7;

std::string Describe(const CallProbe::Call& call) {
    const Object* owner = call.owner.Get();
    std::string who = "nobody";
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        who = ShortTypeName(typeid(*component)) + " on " + component->Name();
    } else if (const auto* node = dynamic_cast<const Node*>(owner)) {
        who = "node " + node->Name();
    } else if (owner) {
        who = owner->Describe();
    }
    // A method is told by its address; a lambda only by its kind, since a copy's OnCreate may have made it anew.
    const auto& words = call.key.words;
    if (words[0] || words[1]) return fmt::format("{}: method {:x}{:x}", who, words[0], words[1]);
    return fmt::format("{}: lambda {:x}", who, call.function->hash_code());
}

// What a touch there would call, sorted, with nothing called. Toggles flip themselves, so they are set back.
std::vector<std::string> WouldCall(Vec2 point) {
    std::vector<std::pair<Ref<Toggle>, bool>> toggles;
    for (const Ref<Toggle>& toggle : Scenes::FindAllByType<Toggle>()) {
        toggles.emplace_back(toggle, toggle->IsOn());
    }
    std::vector<std::string> calls;
    {
        const CallProbe probe;
        EventSystem::Press(kFinger, point);
        EventSystem::Release(kFinger, point);
        for (const auto& call : probe.Calls()) calls.push_back(Describe(call));
    }
    // A group would keep a toggle on while none of the others is on yet.
    std::vector<std::pair<Ref<ToggleGroup>, bool>> groups;
    for (const Ref<ToggleGroup>& group : Scenes::FindAllByType<ToggleGroup>()) {
        groups.emplace_back(group, std::exchange(group->allowSwitchOff, true));
    }
    for (const auto& [toggle, on] : toggles) {
        if (toggle) toggle->SetIsOnWithoutNotify(on);
    }
    for (const auto& [group, allowed] : groups) group->allowSwitchOff = allowed;
    std::ranges::sort(calls);
    return calls;
}

// Where a tutorial puts it: on its own layer, over the same spot of the screen, at the same size.
void PlaceOver(Node& copy, const Node& original, const Node& layer) {
    copy.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    copy.SetSizeDelta(original.Size());
    copy.SetScale(original.WorldScale() / layer.WorldScale());
    copy.SetPosition(original.Position());
}

// Message boxes and the like draw above the tutorial's layer, so a tutorial never highlights their controls.
bool DrawsAboveCopies(const Node& node) {
    for (Ref<Canvas> canvas = node.GetInParents<Canvas>(); canvas;) {
        const Ref<Node> above = canvas->GetNode().Parent();
        if (canvas->OverridesSorting() || !above) return canvas->Sorting() > KVRT::draw_order::kTutorial;
        canvas = above->GetInParents<Canvas>();
    }
    return false;
}

void ExpectCopiesAlike(Arguments&) {
    constexpr double kFrame = 1.0 / 60;
    std::vector<std::string> faults;
    for (const Pressable& pressable : PressableNodes()) {
        const Ref<Node> original = pressable.node;
        if (!original || !FindTouchPoint(*original) || DrawsAboveCopies(*original)) continue;
        Node& layer = Node::Create("Copies");
        layer.Add<Canvas>(KVRT::draw_order::kTutorial);
        layer.SetActive(false);
        // Copied before the original is touched, so that the copy starts from the same state.
        Node& copy = original->Clone(layer);
        PlaceOver(copy, *original, layer);
        const auto expected = WouldCall(*FindTouchPoint(*original));
        layer.SetActive(true);
        Wait(kFrame);
        const auto point = FindTouchPoint(copy);
        const auto got = point ? WouldCall(*point) : std::vector<std::string>{};
        if (!point) {
            faults.push_back(original->Path() + ": its copy cannot be touched");
        } else if (got != expected) {
            faults.push_back(fmt::format("{}: the original calls [{}], its copy [{}]", original->Path(),
                                         fmt::join(expected, ", "), fmt::join(got, ", ")));
        }
        layer.DestroyNow();
        Wait(kFrame);
    }
    // A control that waits a while between clicks has just been clicked.
    Wait(0.6);
    if (!faults.empty()) Fail("copies do not act as their originals:\n  {}", fmt::join(faults, "\n  "));
}

const Word kCopiesAlike{"expect copies alike",
                        "(every control, copied above the screen as a tutorial copies it, acts as the original)",
                        ExpectCopiesAlike};

} // namespace
} // namespace driver
