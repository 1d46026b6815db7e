#include "tower/view/badge_spacing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/canvas/image.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "tower/panel/panel_buttons.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/tower_interior_item.h"
#include "tower/view/tower_item_controller.h"
#include "tower/view/tower_support_ui.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

constexpr float kGap = 4;
constexpr float kClockApart = 28; // between a build clock and another object's badges

Rect Around(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect Moved(Rect rect, Vec2 by) {
    rect.x += by.x;
    rect.y += by.y;
    return rect;
}

Rect Grown(const Rect& rect, float by) {
    return Rect::Between(rect.Min() - Vec2{by, by}, rect.Max() + Vec2{by, by});
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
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
        // The sign of one that is done pulses a fifth larger.
        const Node& sign = slot._stateImg->GetNode();
        const float pulse = std::max(1.f, 1.2f / std::max(sign.Scale().x, 0.01f));
        const Rect own = sign.LocalRect();
        add(sign, Rect::Between(own.Center() - own.Size() * pulse / 2.f, own.Center() + own.Size() * pulse / 2.f));
    }
    if (slot._remaindTime && slot._remaindTime->IsEnabled() && slot._remaindTime->GetNode().IsActive()) {
        // With the rim drawn around its letters.
        if (!slot._remaindTime->GetText().empty())
            add(slot._remaindTime->GetNode(), Grown(slot._remaindTime->DrawnRect(), 4));
    }
    if (slot._timerObj && slot._timerObj->IsActive()) add(*slot._timerObj, slot._timerObj->LocalRect());
    for (const auto& mark : slot.ShownMarks()) {
        Rect& most = reach[&mark->GetNode()];
        most = Around(Around(most, mark->GetNode().LocalRect()), mark->MeshBounds());
        add(mark->GetNode(), most);
    }
    return shown;
}

constexpr float kSparkle = 30;

// Where the lobby's bottom panel stands, while it shows, in the floor's own units, with the sparkle that its Build
// button throws above its edge.
Rect PanelOver(const Affine& toFloor) {
    const auto panel = TowerUI::Instance();
    if (!panel || !panel->_progressUI || !panel->_progressUI->IsAppear()) return {};
    const Node& node = panel->_progressUI->GetNode();
    if (!node.IsActive()) return {};
    const Rect over = (toFloor * node.WorldTransform()).Bounds(node.LocalRect());
    return Rect::Between(over.Min(), over.Max() + Vec2{0, kSparkle});
}

// The part of that sparkle's strip over the Build button, which alone throws it; the panel's whole width where the
// button is away.
Rect SparkleOver(const Affine& toFloor, const Rect& panel) {
    const auto ui = TowerUI::Instance();
    const Rect strip = Rect::Between({panel.Min().x, panel.Max().y - kSparkle}, panel.Max());
    if (!ui || !ui->_installButton || !ui->_installButton->GetNode().IsActive()) return strip;
    const Node& button = ui->_installButton->GetNode();
    const Rect over = (toFloor * button.WorldTransform()).Bounds(button.LocalRect());
    return Rect::Between({over.Min().x, strip.Min().y}, {over.Max().x, strip.Max().y});
}

bool IsClearOf(const Rect& at, const std::vector<Rect>& others) {
    constexpr float kSlack = 0.01f;
    return std::ranges::none_of(others, [&](const Rect& other) { return at.Overlaps(Grown(other, kGap - kSlack)); });
}

} // namespace

// Tried: where it stands, and each place just beside one of the others or against a wall of the room.
Vec2 NearestClearMove(const Rect& home, const std::vector<Rect>& others, const Rect& room, float gap, MoveCosts costs) {
    constexpr float kSlack = 0.01f; // what rounding leaves of a place that only touches another
    std::vector<float> xs{0, room.Min().x - home.Min().x, room.Max().x - home.Max().x};
    std::vector<float> ys{0, room.Min().y - home.Min().y, room.Max().y - home.Max().y};
    for (const Rect& other : others) {
        xs.push_back(other.Max().x + gap - home.Min().x);
        xs.push_back(other.Min().x - gap - home.Max().x);
        ys.push_back(other.Max().y + gap - home.Min().y);
        ys.push_back(other.Min().y - gap - home.Max().y);
    }
    const auto inside = [&](const Rect& at) {
        return at.Min().x >= room.Min().x - kSlack && at.Max().x <= room.Max().x + kSlack &&
               at.Min().y >= room.Min().y - kSlack && at.Max().y <= room.Max().y + kSlack;
    };
    // A room too small for it does not hold it.
    const bool held = !room.IsEmpty() && home.width <= room.width + kSlack && home.height <= room.height + kSlack;
    struct Choice {
        bool clear = false;
        float covered = 0, cost = 0;
        Vec2 move{};
    };
    std::optional<Choice> best;
    for (const float dx : xs) {
        for (const float dy : ys) {
            const Rect at = Moved(home, {dx, dy});
            if (held && !inside(at)) continue;
            Choice choice{.clear = true,
                          .cost = std::abs(dx) * costs.aside + std::abs(dy) * (dy < 0 ? costs.down : costs.up),
                          .move = {dx, dy}};
            for (const Rect& other : others) {
                choice.covered += Area(at.Intersection(other));
                if (choice.clear && at.Overlaps(Grown(other, gap - kSlack))) choice.clear = false;
            }
            const auto better = [](const Choice& a, const Choice& b) {
                if (a.clear != b.clear) return a.clear;
                if (std::abs(a.covered - b.covered) > 1) return a.covered < b.covered;
                return a.cost < b.cost;
            };
            if (!best || better(choice, *best)) best = choice;
        }
    }
    return best ? best->move : Vec2{};
}

std::optional<float> BadgeSpacing::ShortOfSight() const {
    const Affine toFloor = GetNode().WorldTransform().Inverse();
    const Rect panel = PanelOver(toFloor);
    if (panel.IsEmpty() || !room) return {};
    const Rect inside = (toFloor * room->WorldTransform()).Bounds(room->LocalRect());
    if (inside.Max().y <= panel.Min().y) return {};
    auto reach = _reach;
    std::optional<float> most;
    int waiting = 0;
    for (const auto& slot : slots) {
        // Its build clock, or its words once it is done.
        if (!slot || !slot->_remaindTime || (!slot->WaitsForTap() && slot->CurState() != TowerInteriorState::Wait)) {
            continue;
        }
        // A floor out of the view shows nothing: its badges' own box stands for them until it comes into view.
        const Node& group = *slot->_remaindTime->GetNode().Parent();
        const Rect shown = GetNode().IsActive() ? ShownBy(*slot, toFloor, reach)
                                                : (toFloor * group.WorldTransform()).Bounds(group.LocalRect());
        if (shown.IsEmpty()) continue;
        ++waiting;
        // Its badges at the top of the room, a gap above the panel.
        const float need = panel.Max().y + 2 * kGap + shown.height - inside.Max().y;
        most = std::max(most.value_or(need), need);
    }
    // Several would be pressed together into the strip that one of them needs: they are given the room whole, where
    // they keep apart.
    if (most && waiting > 1) most = std::max(*most, panel.Max().y + 2 * kGap - inside.Min().y);
    return most;
}

Rect BadgeSpacing::MarkInWorld(SkeletonGraphic& mark) const {
    Rect local = Around(mark.GetNode().LocalRect(), mark.MeshBounds());
    if (const auto reach = _reach.find(&mark.GetNode()); reach != _reach.end()) local = Around(local, reach->second);
    return mark.GetNode().WorldTransform().Bounds(local);
}

void BadgeSpacing::Tie(size_t index, bool shown) {
    if (index >= ties.size() || !ties[index]) return;
    Node& tie = *ties[index];
    const Ref<TowerInteriorItem>& slot = slots[index];
    shown = shown && slot && slot->_stateImg && slot->_stateImg->GetNode().IsActive();
    if (tie.IsActiveSelf() != shown) tie.SetActive(shown);
    if (!shown) return;
    // From its sign to the middle of where the object is touched: where it hangs, for one that hangs.
    const Ref<Node> hanging = slot->GetNode().Find("HangingTouch");
    const Rect object = (hanging && hanging->IsActive() ? *hanging : slot->GetNode()).WorldRect();
    const Vec2 from = slot->_stateImg->GetNode().WorldRect().Center(), to = object.Center();
    const Vec2 along = to - from;
    const float scale = tie.Parent() ? std::max(tie.Parent()->WorldScale().x, 0.01f) : 1;
    tie.SetPosition(from);
    tie.SetRotation(glm::degrees(std::atan2(along.y, along.x)));
    tie.SetSize({glm::length(along) / scale, tie.Size().y});
}

Rect BadgeSpacing::RoomInWorld() const {
    if (!room) return {};
    return room->WorldTransform().Bounds(room->LocalRect());
}

void BadgeSpacing::OnLateFrame() {
    _moves.resize(slots.size());
    const Affine toFloor = GetNode().WorldTransform().Inverse();
    const Rect inside = room ? (toFloor * room->WorldTransform()).Bounds(room->LocalRect()) : GetNode().LocalRect();
    // A floor below the one being built stands partly behind the bottom panel: an object there that finishes shows its
    // badges above the panel, where they can be read and pressed, rather than under its buttons. Below the panel is
    // off the screen.
    enum class Kind { Panel, Hanging, Placed };
    struct Taken {
        Rect rect;
        const TowerInteriorItem* owner = nullptr;
        Kind kind = Kind::Panel;
    };
    std::vector<Taken> taken;
    if (const Rect panel = PanelOver(toFloor); !panel.IsEmpty()) {
        taken.push_back({Rect::Between({panel.Min().x, panel.Min().y - 1e5f}, panel.Max() - Vec2{0, kSparkle})});
        taken.push_back({SparkleOver(toFloor, panel)});
    }
    // A hanging object takes touches far below its slot: another's badge there moves aside to be pressed.
    for (const auto& slot : slots) {
        if (!slot) continue;
        if (const Ref<Node> touch = slot->GetNode().Find("HangingTouch"); touch && touch->IsActive()) {
            taken.push_back(
                {(toFloor * touch->WorldTransform()).Bounds(touch->LocalRect()), slot.Get(), Kind::Hanging});
        }
    }
    // A room holds three or four labels on one line each: where more wait for a tap, each takes two lines.
    constexpr std::ptrdiff_t kCompactFrom = 4;
    const auto waiting = [](const Ref<TowerInteriorItem>& slot) {
        return slot && slot->CurState() == TowerInteriorState::WaitComplete;
    };
    const bool compact = std::ranges::count_if(slots, waiting) >= kCompactFrom;
    for (const auto& slot : slots) {
        if (slot) slot->SetCompactLabel(compact && waiting(slot));
    }
    // Each slot's badges where they would stand unmoved.
    std::vector<Rect> homes(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i] || !slots[i]->_remaindTime) continue;
        if (const Rect shown = ShownBy(*slots[i], toFloor, _reach); !shown.IsEmpty()) {
            homes[i] = Moved(shown, -_moves[i]);
        }
    }
    // An object already placed: a label over it reads as that object's own, and the player taps the wrong one.
    if (std::ranges::any_of(homes, [](const Rect& home) { return !home.IsEmpty(); })) {
        for (const auto& slot : slots) {
            if (!slot || slot->CurState() != TowerInteriorState::BatchComplete) continue;
            for (const auto& look : slot->ShownLooks()) {
                // Where it stands at rest: the glows and notes around it, and its entrance, do not move the badges.
                const Rect solid = look->SolidBoundsAtRest();
                if (solid.IsEmpty()) continue;
                taken.push_back({(toFloor * look->GetNode().WorldTransform()).Bounds(solid), slot.Get(), Kind::Placed});
            }
        }
    }
    // A build clock beside another object's badges, only a few units off, reads as that object's: it keeps wider.
    const auto building = [&](size_t i) { return slots[i] && slots[i]->CurState() == TowerInteriorState::Wait; };
    // The badges placed in that order, each clear of those before it, how many found no clear place, and how many
    // stand over a placed object.
    struct Arrangement {
        std::vector<Vec2> moves;
        std::vector<bool> over; // of each, whether it stands over another's placed object
        int crowded = 0, overObjects = 0;
        bool operator<(const Arrangement& other) const {
            return std::tie(crowded, overObjects) < std::tie(other.crowded, other.overObjects);
        }
    };
    const auto arrange = [&](const std::vector<size_t>& order) {
        Arrangement made{std::vector<Vec2>(slots.size()), std::vector<bool>(slots.size())};
        std::vector<std::pair<Rect, bool>> placed; // and whether it holds a build clock
        for (const size_t i : order) {
            if (homes[i].IsEmpty()) continue;
            std::vector<Rect> others, hanging, objects;
            for (const auto& [rect, clock] : placed) {
                others.push_back(clock || building(i) ? Grown(rect, kClockApart - kGap) : rect);
            }
            for (const auto& [rect, owner, kind] : taken) {
                if (owner == slots[i].Get()) continue;
                (kind == Kind::Panel ? others : kind == Kind::Hanging ? hanging : objects).push_back(rect);
            }
            const auto with = [&](std::initializer_list<const std::vector<Rect>*> more) {
                std::vector<Rect> all = others;
                for (const auto* rects : more) all.insert(all.end(), rects->begin(), rects->end());
                return all;
            };
            // Clear of everything where it can be. Else, where the strip above the panel is too short for every
            // label beside a hanging object's touches (six done on a wide screen), a label stands over them: drawn and
            // pressed above the objects, it is still pressed. Over a placed object only where no place is clear of
            // them all.
            Vec2 move{};
            bool found = false;
            for (const auto& tier : {with({&hanging, &objects}), with({&objects}), with({&hanging}), others}) {
                move = NearestClearMove(homes[i], tier, inside, kGap);
                if (IsClearOf(Moved(homes[i], move), tier)) {
                    found = true;
                    break;
                }
            }
            made.crowded += !found;
            made.over[i] = !IsClearOf(Moved(homes[i], move), objects);
            made.overObjects += made.over[i];
            made.moves[i] = move;
            placed.emplace_back(Moved(homes[i], move), building(i));
        }
        return made;
    };
    std::vector<size_t> order(slots.size());
    std::iota(order.begin(), order.end(), size_t{0});
    Arrangement best = arrange(order);
    // Where the slots' own order leaves some crowded, or over a placed object, the badges that stand highest are
    // placed first, or else the lowest: whichever does better is kept.
    if (best.crowded > 0 || best.overObjects > 0) {
        std::ranges::stable_sort(order, [&](size_t a, size_t b) { return homes[a].Max().y > homes[b].Max().y; });
        for (int pass = 0; pass < 2 && (best.crowded > 0 || best.overObjects > 0); ++pass) {
            if (pass == 1) std::ranges::reverse(order);
            if (Arrangement other = arrange(order); other < best) best = std::move(other);
        }
    }
    bool moved = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        // Over a neighbour that is placed a label could be taken for that one's: a line ties it to its own.
        Tie(i, !homes[i].IsEmpty() && best.over[i]);
        if (!slots[i] || !slots[i]->_remaindTime || best.moves[i] == _moves[i]) continue;
        Node& badges = *slots[i]->_remaindTime->GetNode().Parent();
        badges.SetAnchoredPosition(badges.AnchoredPosition() + best.moves[i] - _moves[i]);
        _moves[i] = best.moves[i];
        slots[i]->PlaceMarks();
        moved = true;
    }
    // A visitor's bubble stands clear of the badges where they are now.
    const auto first = std::ranges::find_if(slots, [](const auto& slot) { return bool(slot); });
    if (!moved || first == slots.end()) return;
    if (const auto view = TowerItemController::Instance(); view && view->TowerSuportUI()) {
        view->TowerSuportUI()->KeepClearOfBadges((*first)->TowerIdx(), (*first)->FloorIndx());
    }
}

} // namespace KVRT
