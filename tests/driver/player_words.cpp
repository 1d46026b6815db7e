// What a player does: waiting, touching, typing.

#include <optional>

#include "driver/words.h"
#include "engine/app/application.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/survey.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"

namespace driver {
namespace {

using namespace engine;

// Fails when the touch would go to something else.
Vec2 PointOn(const std::string& path) {
    Node& node = NodeNamed(path);
    if (const auto point = FindTouchPoint(node)) return *point;

    const Vec2 middle = ScreenRectOf(node).Center();
    if (!Rect::Between({0, 0}, Screen::Size()).Contains(middle)) Fail("{} is off the screen", node.Path());
    // What takes no touches itself can still be aimed at: a button's label, or something on the play field.
    const Ref<Node> cover = EventSystem::Raycast(middle);
    const Ref<Node> target = EventSystem::PressTargetAt(middle);
    const bool partOfTarget = cover && (node.IsWithin(*cover) || (target && node.IsWithin(*target)));
    if (cover && !partOfTarget) Fail("{} is covered by {}", node.Path(), cover->Path());
    if (!IsShown(node) || EventSystem::FindHandler<IPointerClickHandler>(node) != target) {
        Fail("{} takes no touches now", node.Path());
    }
    return middle;
}

// With "within SECONDS", the scene must come that soon after the player's last action: a road out of a screen that
// keeps the player waiting fails. The frames it took are printed either way. With "signed", the loading sign must
// answer the action by the next frame and stay for as long as the screen it was taken on shows: from then on the
// next scene's own screen tells the player that the game is on its way.
void UntilScene(Arguments& in) {
    const std::string name = in.Word();
    const std::optional<double> limit = in.Take("within") ? std::optional(in.Number()) : std::nullopt;
    const bool signed_ = in.Take("signed");
    const std::string from = Scenes::ActiveName();
    bool left = false;
    WaitUntil([&] {
        left = left || Scenes::ActiveName() != from;
        if (signed_ && !left && FramesSinceAction() > 1 && !test::FindShown("LoadingBlockUI/LoadingBlock")) {
            Fail("{} shows with no loading sign {} frames after the player acted", from, FramesSinceAction());
        }
        return Scenes::ActiveName() == name;
    });
    if (!limit) return;
    const std::int64_t frames = FramesSinceAction();
    fmt::print("scene {} {} frames after the player acted\n", name, frames);
    if (frames * Application::kStep > *limit + 1e-6) {
        Fail("{} came {:.2f} s ({} frames) after the player acted, not within {} s", name, frames * Application::kStep,
             frames, *limit);
    }
}

void UntilShown(Arguments& in) {
    WaitUntil([path = in.Word()] { return bool(test::FindShown(path)); });
}

void UntilHidden(Arguments& in) {
    WaitUntil([path = in.Word()] { return !test::FindShown(path); });
}

void UntilPressable(Arguments& in) {
    WaitUntil([path = in.Word()] { return bool(FindPressable(path)); });
}

void Hold(Arguments& in) {
    const Vec2 point = PointOn(in.Word());
    test::HoldAt(point, in.Number());
}

void Drag(Arguments& in) {
    const Vec2 point = PointOn(in.Word());
    test::DragAt(point, Vec2{in.Number(), in.Number()});
}

void Type(Arguments& in) {
    if (!EventSystem::IsEditingText()) Fail("no text field is being edited");
    test::Type(in.Text());
}

const Word kWords[] = {
    {"wait", "SECONDS", [](Arguments& in) { Wait(in.Number()); }},
    {"until scene",
     "NAME [within SECONDS (of the player's last action)] [signed (the loading sign shows from the next frame on, "
     "for as long as the screen acted on)]",
     UntilScene},
    {"until shown", "NODE", UntilShown},
    {"until hidden", "NODE", UntilHidden},
    {"until pressable", "NODE", UntilPressable},
    {"tap", "NODE", [](Arguments& in) { test::TapAt(PointOn(in.Word())); }, Word::PlayerAction},
    {"hold", "NODE SECONDS", Hold, Word::PlayerAction},
    {"drag", "NODE DX DY (canvas units, y up)", Drag, Word::PlayerAction},
    {"type", "TEXT", Type, Word::PlayerAction},
    {"back", "", [](Arguments&) { test::PressBack(); }, Word::PlayerAction},
};

} // namespace
} // namespace driver
