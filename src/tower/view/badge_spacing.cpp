#include "tower/view/badge_spacing.h"

#include <algorithm>
#include <unordered_map>

#include "engine/canvas/image.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/tower_interior_item.h"
#include "tower/view/tower_item_controller.h"
#include "tower/view/tower_support_ui.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

constexpr float kGap = 4;

Rect Around(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool Meet(const Rect& a, const Rect& b) {
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

// What the slot's badges show, in the floor's own units. A mark jumps over its badge: it is counted with the most it
// has reached, so that the badges around it do not follow each jump.
Rect ShownBy(const TowerInteriorItem& slot, const Affine& toFloor, std::unordered_map<const Node*, Rect>& reach) {
    Rect shown;
    const auto add = [&](const Node& node, const Rect& local) {
        shown = Around(shown, (toFloor * node.WorldTransform()).Bounds(local));
    };
    if (slot._stateImg && slot._stateImg->IsEnabled() && slot._stateImg->GetSprite() &&
        slot._stateImg->GetNode().IsActive()) {
        add(slot._stateImg->GetNode(), slot._stateImg->GetNode().LocalRect());
    }
    if (slot._remaindTime && slot._remaindTime->IsEnabled() && slot._remaindTime->GetNode().IsActive()) {
        if (!slot._remaindTime->GetText().empty()) add(slot._remaindTime->GetNode(), slot._remaindTime->DrawnRect());
    }
    if (slot._timerObj && slot._timerObj->IsActive()) add(*slot._timerObj, slot._timerObj->LocalRect());
    for (const auto& mark : slot.ShownMarks()) {
        Rect& most = reach[&mark->GetNode()];
        most = Around(Around(most, mark->GetNode().LocalRect()), mark->MeshBounds());
        add(mark->GetNode(), most);
    }
    return shown;
}

// Where the lobby's bottom panel stands, while it shows, in the floor's own units.
Rect PanelOver(const Affine& toFloor) {
    const auto panel = TowerUI::Instance();
    if (!panel || !panel->_progressUI || !panel->_progressUI->IsAppear()) return {};
    const Node& node = panel->_progressUI->GetNode();
    if (!node.IsActive()) return {};
    return (toFloor * node.WorldTransform()).Bounds(node.LocalRect());
}

} // namespace

void BadgeSpacing::OnLateFrame() {
    _lifts.resize(slots.size(), 0);
    _shifts.resize(slots.size(), 0);
    const Affine toFloor = GetNode().WorldTransform().Inverse();
    // A floor below the one being built stands partly behind the bottom panel: an object there that finishes shows its
    // badges above the panel, where they can be read and pressed, rather than under its buttons.
    const Rect panel = PanelOver(toFloor), floor = GetNode().LocalRect();
    // A hanging object takes touches far below its slot: another's badge there moves aside to be pressed.
    std::vector<std::pair<Rect, const TowerInteriorItem*>> hanging;
    for (const auto& slot : slots) {
        if (!slot) continue;
        if (const Ref<Node> touch = slot->GetNode().Find("HangingTouch"); touch && touch->IsActive()) {
            hanging.emplace_back((toFloor * touch->WorldTransform()).Bounds(touch->LocalRect()), slot.Get());
        }
    }
    std::vector<Rect> placed;
    bool moved = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        if (!slot || !slot->_remaindTime) continue;
        Node& badges = *slot->_remaindTime->GetNode().Parent();
        Rect home = ShownBy(*slot, toFloor, _reach);
        float lift = 0, shift = 0;
        if (!home.IsEmpty()) {
            home.y -= _lifts[i];
            home.x -= _shifts[i];
            if (!panel.IsEmpty() && Meet(home, panel)) lift = panel.Max().y + kGap - home.Min().y;
            // Each rise can meet one placed higher, so look again until it meets none.
            for (bool met = true; met;) {
                met = false;
                for (const Rect& other : placed) {
                    Rect at = home;
                    at.y += lift;
                    if (!Meet(at, other)) continue;
                    lift = other.Max().y + kGap - home.Min().y;
                    met = true;
                }
            }
            home.y += lift;
            for (const auto& [touch, owner] : hanging) {
                Rect at = home;
                at.x += shift;
                if (owner == slot.Get() || !Meet(at, touch)) continue;
                const float right = touch.Max().x + kGap - home.Min().x, left = touch.Min().x - kGap - home.Max().x;
                const bool rightFits = home.Max().x + right <= floor.Max().x;
                const bool leftFits = home.Min().x + left >= floor.Min().x;
                if (rightFits && (!leftFits || right <= -left))
                    shift = right;
                else if (leftFits)
                    shift = left;
            }
            home.x += shift;
            placed.push_back(home);
        }
        if (lift != _lifts[i] || shift != _shifts[i]) {
            badges.SetAnchoredPosition(badges.AnchoredPosition() + Vec2{shift - _shifts[i], lift - _lifts[i]});
            _lifts[i] = lift;
            _shifts[i] = shift;
            slot->PlaceMarks();
            moved = true;
        }
    }
    // A visitor's bubble stands clear of the badges where they are now.
    const auto first = std::ranges::find_if(slots, [](const auto& slot) { return bool(slot); });
    if (!moved || first == slots.end()) return;
    if (const auto view = TowerItemController::Instance(); view && view->TowerSuportUI()) {
        view->TowerSuportUI()->KeepClearOfBadges((*first)->TowerIdx(), (*first)->FloorIndx());
    }
}

} // namespace KVRT
