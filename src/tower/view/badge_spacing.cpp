#include "tower/view/badge_spacing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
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

// What the slot's badges show, in the floor's own units. A mark jumps over its badge: it is counted with the most it
// has reached, so that the badges around it do not follow each jump.
// Without the marks, `words` keeps what reads as the badge: its sign, its words and its clock.
Rect ShownBy(const TowerInteriorItem& slot, const Affine& toFloor, std::unordered_map<const Node*, Rect>& reach,
             Rect* words = nullptr) {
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
    if (words) *words = shown;
    for (const auto& mark : slot.ShownMarks()) {
        Rect& most = reach[&mark->GetNode()];
        most = Around(Around(most, mark->GetNode().LocalRect()), mark->MeshBounds());
        add(mark->GetNode(), most);
    }
    return shown;
}

// Which side of its sign the slot's words stand on: 1 right, -1 left, 0 without words or a sign.
float WordsSide(const TowerInteriorItem& slot, const Affine& toFloor) {
    if (!slot._stateImg || !slot._remaindTime || slot._remaindTime->GetText().empty()) return 0;
    const Node &sign = slot._stateImg->GetNode(), &words = slot._remaindTime->GetNode();
    const float signX = (toFloor * sign.WorldTransform()).Bounds(sign.LocalRect()).Center().x;
    const float wordsX = (toFloor * words.WorldTransform()).Bounds(slot._remaindTime->DrawnRect()).Center().x;
    return wordsX > signX ? 1.f : -1.f;
}

// Each thing but its words that reads on the slot's badges, at rest: its sign, its clock and its marks. Another's line
// is kept off them, and off the most that a mark's jump has reached, with room for the line's own width.
std::vector<Rect> PartsOf(const TowerInteriorItem& slot, const Affine& toFloor,
                          const std::unordered_map<const Node*, Rect>& reach) {
    constexpr float kClear = 3;
    std::vector<Rect> parts;
    const auto add = [&](const Node& node, const Rect& local) {
        if (node.IsActive()) parts.push_back(Grown((toFloor * node.WorldTransform()).Bounds(local), kClear));
    };
    if (slot._stateImg && slot._stateImg->IsEnabled() && slot._stateImg->GetSprite()) {
        add(slot._stateImg->GetNode(), slot._stateImg->GetNode().LocalRect());
    }
    if (slot._timerObj) add(*slot._timerObj, slot._timerObj->LocalRect());
    // A mark, as high as its jump has reached.
    for (const auto& mark : slot.ShownMarks()) {
        const auto most = reach.find(&mark->GetNode());
        add(mark->GetNode(), most == reach.end() ? mark->GetNode().LocalRect() : most->second);
    }
    return parts;
}

// The middle third of an object's picture, each way: where a player aims who taps it.
Rect MiddleOf(const Rect& shown) {
    return Rect::Between(shown.Min() + shown.Size() / 3.f, shown.Max() - shown.Size() / 3.f);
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

// Where the sheet for one object or the next floor stands while it is in or coming in, in the floor's own units: the
// floor behind it keeps its badges above it, as it does above the panel.
Rect SheetOver(const Affine& toFloor) {
    const auto panel = TowerUI::Instance();
    if (!panel || !panel->_selectBatchUI || !panel->_selectBatchUI->IsAppear()) return {};
    const Node& node = panel->_selectBatchUI->GetNode();
    if (!node.IsActive()) return {};
    return (toFloor * node.WorldTransform()).Bounds(node.LocalRect());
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

} // namespace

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

namespace {

// A stretch of line from one point to another, in the world.
void Stretch(Node& line, Vec2 from, Vec2 to) {
    const Affine toLine = line.Parent() ? line.Parent()->WorldTransform().Inverse() : Affine{};
    const Vec2 start = toLine.Apply(from), along = toLine.Apply(to) - start;
    line.SetLocalPosition(start);
    line.SetRotation(glm::degrees(std::atan2(along.y, along.x)));
    line.SetSize({glm::length(along), line.Size().y});
}

} // namespace

void BadgeSpacing::Tie(size_t index, bool shown, Vec2 from, std::optional<Vec2> bend, Vec2 to) {
    if (index >= ties.size() || !ties[index]) return;
    Node& tie = *ties[index];
    Node* turn = index < bends.size() && bends[index] ? bends[index].Get() : nullptr;
    const Ref<TowerInteriorItem>& slot = slots[index];
    shown = shown && slot && slot->_stateImg && slot->_stateImg->GetNode().IsActive();
    if (tie.IsActiveSelf() != shown) tie.SetActive(shown);
    const bool turns = shown && bend && turn;
    if (turn && turn->IsActiveSelf() != turns) turn->SetActive(turns);
    if (!shown) return;
    // From its sign, or its words, to where it meets its object, or turns on the way.
    Stretch(tie, from, turns ? *bend : to);
    if (turns) Stretch(*turn, *bend, to);
}

Rect BadgeSpacing::RoomInWorld() const {
    if (!room) return {};
    return room->WorldTransform().Bounds(room->LocalRect());
}

// What the room's badges keep clear of, and where each would stand unmoved.
BadgeRoom BadgeSpacing::RoomNow(const Affine& toFloor) {
    BadgeRoom plan;
    plan.inside = room ? (toFloor * room->WorldTransform()).Bounds(room->LocalRect()) : GetNode().LocalRect();
    // A floor below the one being built stands partly behind the bottom panel: an object there that finishes shows its
    // badges above the panel, where they can be read and pressed, rather than under its buttons. Below the panel is
    // off the screen.
    if (const Rect panel = PanelOver(toFloor); !panel.IsEmpty()) {
        plan.taken.push_back({Rect::Between({panel.Min().x, panel.Min().y - 1e5f}, panel.Max() - Vec2{0, kSparkle})});
        plan.taken.push_back({SparkleOver(toFloor, panel)});
    } else if (const Rect sheet = SheetOver(toFloor); !sheet.IsEmpty()) {
        plan.taken.push_back({Rect::Between({sheet.Min().x, sheet.Min().y - 1e5f}, sheet.Max())});
    }
    plan.badges.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<TowerInteriorItem>& slot = slots[i];
        if (!slot) continue;
        const int owner = int(i);
        // A hanging object takes touches far below its slot: another's badge there moves aside to be pressed.
        if (const Ref<Node> touch = slot->GetNode().Find("HangingTouch"); touch && touch->IsActive()) {
            plan.taken.push_back(
                {(toFloor * touch->WorldTransform()).Bounds(touch->LocalRect()), owner, BadgeRoom::Kind::Hanging});
        }
        plan.badges[i].clock = slot->CurState() == TowerInteriorState::Wait;
        if (slot->_remaindTime) {
            Rect words;
            if (const Rect shown = ShownBy(*slot, toFloor, _reach, &words); !shown.IsEmpty()) {
                plan.badges[i].home = Moved(shown, -_moves[i]);
                plan.badges[i].words = Moved(words, -_moves[i]);
                // A crowded room's labels take two short lines each, beside their signs, which read apart.
                if (!_compact) plan.badges[i].wordsSide = WordsSide(*slot, toFloor);
            }
        }
        // An object placed, or one waiting for its tap: a label over it reads as that object's own, and the player
        // taps the wrong one. Where it stands at rest: the glows and notes around it, and its entrance, move nothing.
        const bool placed = slot->CurState() == TowerInteriorState::BatchComplete;
        if (!placed && !slot->WaitsForTap()) continue;
        for (const auto& look : slot->ShownLooks()) {
            const Rect solid = look->SolidBoundsAtRest();
            if (solid.IsEmpty()) continue;
            const Rect shown = (toFloor * look->GetNode().WorldTransform()).Bounds(solid);
            plan.taken.push_back({shown, owner, placed ? BadgeRoom::Kind::Placed : BadgeRoom::Kind::Waiting});
            if (!placed) plan.taken.push_back({MiddleOf(shown), owner, BadgeRoom::Kind::Middle});
            plan.badges[i].object = Around(plan.badges[i].object, shown);
        }
    }
    // With no badge to keep clear, the objects need no keeping clear of.
    if (std::ranges::none_of(plan.badges, [](const auto& badge) { return !badge.home.IsEmpty(); })) plan.taken.clear();
    return plan;
}

namespace {

// What one slot's objects show, drawn after those of the slots before it in the floor.
struct LooksOf {
    std::vector<std::pair<Ref<SkeletonGraphic>, Affine>> looks; // each with the way from the floor to its own space
    int drawn = 0;
    bool placed = false; // one that waits for its tap is drawn faint: what stands behind it shows through

    bool Shows(Vec2 at) const {
        return std::ranges::any_of(looks, [at](const auto& look) {
            return look.first->ShowsAtRest(look.second.Apply(at), Skeleton::Seen::Opaque);
        });
    }
    // Around the point too, so that a line's end that rounding moves a little still lands on it.
    bool ShowsAround(Vec2 at) const {
        constexpr float kAround = 8; // units
        return Shows(at) && Shows(at + Vec2{kAround, 0}) && Shows(at - Vec2{kAround, 0}) &&
               Shows(at + Vec2{0, kAround}) && Shows(at - Vec2{0, kAround});
    }
};

// Points across the object where it is itself seen, on top of the others: a line ends there on the object it ties.
std::vector<Vec2> SeenPoints(const Rect& object, size_t own, const std::vector<LooksOf>& looks) {
    constexpr int kAcross = 9;
    std::vector<Vec2> seen;
    if (object.IsEmpty() || looks[own].looks.empty()) return seen;
    for (int x = 0; x < kAcross; ++x) {
        for (int y = 0; y < kAcross; ++y) {
            const Vec2 at = object.Min() + object.Size() * (Vec2{float(x), float(y)} + 0.5f) / float(kAcross);
            if (!looks[own].ShowsAround(at)) continue;
            const bool covered = std::ranges::any_of(looks, [&](const LooksOf& other) {
                return &other != &looks[own] && other.drawn > looks[own].drawn && other.Shows(at);
            });
            if (!covered) seen.push_back(at);
        }
    }
    return seen;
}

// The same, cell by cell, fine enough that a line across a thin part of it is seen to cross.
SeenPicture PictureOf(const Rect& object, size_t own, const std::vector<LooksOf>& looks) {
    constexpr float kCell = 4; // units
    SeenPicture picture{.area = object, .cell = kCell};
    if (object.IsEmpty() || looks[own].looks.empty()) return {};
    picture.columns = std::max(1, int(std::ceil(object.width / kCell)));
    picture.rows = std::max(1, int(std::ceil(object.height / kCell)));
    picture.seen.resize(size_t(picture.columns * picture.rows));
    for (int row = 0; row < picture.rows; ++row) {
        for (int column = 0; column < picture.columns; ++column) {
            const Vec2 at = object.Min() + kCell * (Vec2{float(column), float(row)} + 0.5f);
            picture.seen[size_t(row * picture.columns + column)] =
                looks[own].Shows(at) && std::ranges::none_of(looks, [&](const LooksOf& other) {
                    return &other != &looks[own] && other.placed && other.drawn > looks[own].drawn && other.Shows(at);
                });
        }
    }
    return picture;
}

// What each slot's objects show, placed or waiting for their tap.
std::vector<LooksOf> LooksIn(const std::vector<Ref<TowerInteriorItem>>& slots, const Affine& toFloor) {
    std::vector<LooksOf> looks(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<TowerInteriorItem>& slot = slots[i];
        if (!slot) continue;
        const bool placed = slot->CurState() == TowerInteriorState::BatchComplete;
        if (!placed && !slot->WaitsForTap()) continue;
        looks[i].drawn = slot->GetNode().SiblingIndex();
        looks[i].placed = placed;
        for (const auto& look : slot->ShownLooks()) {
            looks[i].looks.emplace_back(look, (toFloor * look->GetNode().WorldTransform()).Inverse());
        }
    }
    return looks;
}

// Where each object is seen, placed ones without badges too: no line may cross them either.
void SeePictures(const std::vector<Ref<TowerInteriorItem>>& slots, const Affine& toFloor, const BadgeRoom& plan,
                 std::vector<OwnedBadge>& unmoved, std::vector<OwnedBadge>& owned) {
    const std::vector<LooksOf> looks = LooksIn(slots, toFloor);
    for (size_t i = 0; i < slots.size(); ++i) {
        unmoved[i].picture = PictureOf(plan.badges[i].object, i, looks);
        owned[i].picture = unmoved[i].picture;
    }
}

} // namespace

// Each badge with what its own object shows, and where the sign stands on it.
std::vector<OwnedBadge> BadgeSpacing::Owned(const Affine& toFloor, const BadgeRoom& plan) const {
    std::vector<OwnedBadge> owned(slots.size());
    const std::vector<LooksOf> looks = LooksIn(slots, toFloor);
    for (size_t i = 0; i < slots.size(); ++i) {
        owned[i].badge = plan.badges[i].home;
        owned[i].words = plan.badges[i].words;
        owned[i].object = plan.badges[i].object;
        const Ref<TowerInteriorItem>& slot = slots[i];
        if (owned[i].badge.IsEmpty() || !slot || !slot->_stateImg) continue;
        owned[i].ends = SeenPoints(owned[i].object, i, looks);
        const Node& sign = slot->_stateImg->GetNode();
        owned[i].sign = Moved((toFloor * sign.WorldTransform()).Bounds(sign.LocalRect()), -_moves[i]).Center() -
                        owned[i].badge.Min();
        if (slot->_remaindTime && !slot->_remaindTime->GetText().empty()) {
            const Node& words = slot->_remaindTime->GetNode();
            owned[i].text =
                Moved((toFloor * words.WorldTransform()).Bounds(slot->_remaindTime->DrawnRect()), -_moves[i]);
        }
        owned[i].parts = PartsOf(*slot, toFloor, _reach);
        for (Rect& part : owned[i].parts) part = Moved(part, -_moves[i]);
    }
    return owned;
}

bool BadgeSpacing::Searching() {
    return _searchingIn == Time::FrameCount();
}

void BadgeSpacing::OnLateFrame() {
    _moves.resize(slots.size());
    _tied.resize(slots.size());
    _tieFrom.resize(slots.size());
    _tieTo.resize(slots.size());
    _bendAt.resize(slots.size());
    const Affine toFloor = GetNode().WorldTransform().Inverse();
    // A room holds three or four labels on one line each: where more wait for a tap, each takes two lines. Three take
    // one line or two, whichever lets their lines cross less (`Rearrange`).
    const auto waiting = [](const Ref<TowerInteriorItem>& slot) {
        return slot && slot->CurState() == TowerInteriorState::WaitComplete;
    };
    if (const auto count = std::ranges::count_if(slots, waiting); count != _waiting) {
        _waiting = count;
        _compact = _waiting >= kCompactFrom;
        _crossedAs = {};
    }
    for (const auto& slot : slots) {
        if (slot) slot->SetCompactLabel(_compact && waiting(slot));
    }
    // A room left as it was keeps its arrangement: nothing is weighed again while nothing about the badges changes.
    // While it changes at every frame, as the floor scrolls past the panel, only the quick search is made, and the
    // thorough one once it rests.
    if (BadgeRoom plan = RoomNow(toFloor); !plan.IsAbout(_arranged)) {
        const BadgeSearch search = _changedLast ? BadgeSearch::Quick : BadgeSearch::Thorough;
        Rearrange(toFloor, plan, search);
        _thorough = search == BadgeSearch::Thorough;
        _changedLast = true;
        _arranged = std::move(plan);
    } else {
        _changedLast = false;
        if (!_thorough) {
            Rearrange(toFloor, _arranged, BadgeSearch::Thorough);
            _thorough = true;
        } else if (_trying) {
            TryAnother(_arranged);
        }
    }
    if (_trying) _searchingIn = Time::FrameCount();
    HideUnderSheet(toFloor);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Affine toWorld = GetNode().WorldTransform();
        const auto bend = _bendAt[i] ? std::optional(toWorld.Apply(*_bendAt[i])) : std::nullopt;
        Tie(i, _tied[i] && !_underSheet[i], toWorld.Apply(_tieFrom[i]), bend, toWorld.Apply(_tieTo[i]));
    }
}

// Behind the sheet a floor's badges can be neither read nor pressed: those that meet it, where their room leaves them
// no place above it, stay hidden with their marks until it goes. Their places are kept, so that nothing moves.
void BadgeSpacing::HideUnderSheet(const Affine& toFloor) {
    const Rect sheet = SheetOver(toFloor);
    _underSheet.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<TowerInteriorItem>& slot = slots[i];
        if (!slot || !slot->_remaindTime || !slot->_remaindTime->GetNode().Parent()) continue;
        bool hide = false;
        if (!sheet.IsEmpty()) {
            Rect words;
            auto reach = _reach;
            ShownBy(*slot, toFloor, reach, &words);
            hide = !words.IsEmpty() && words.Overlaps(sheet);
        }
        if (hide == _underSheet[i]) continue;
        _underSheet[i] = hide;
        Node& badges = *slot->_remaindTime->GetNode().Parent();
        Ref<CanvasGroup> group = badges.Get<CanvasGroup>();
        if (!group) group = badges.Add<CanvasGroup>();
        group->SetAlpha(hide ? 0.f : 1.f);
        group->SetBlocksRaycasts(!hide);
        slot->ActiveIcon(!hide);
    }
}

namespace {

bool IsAbout(const Rect& a, const Rect& b, float rounding = 0.05f) {
    return a.IsEmpty() == b.IsEmpty() && glm::all(glm::lessThanEqual(glm::abs(a.Min() - b.Min()), Vec2{rounding})) &&
           glm::all(glm::lessThanEqual(glm::abs(a.Max() - b.Max()), Vec2{rounding}));
}

bool IsAbout(const OwnedBadge& a, const OwnedBadge& b) {
    return IsAbout(a.badge, b.badge) && IsAbout(a.words, b.words) && IsAbout(a.text, b.text) &&
           IsAbout(a.object, b.object) && glm::length(a.sign - b.sign) < 0.05f && a.ends == b.ends &&
           // A jumping mark's bounds wander by a little.
           std::ranges::equal(a.parts, b.parts, [](const Rect& x, const Rect& y) { return IsAbout(x, y, 1); });
}

} // namespace

// A floor scrolled past the panel has a room that differs at every frame, where its badges, clear of the panel, would
// be traded and tied just as before: what was found then stands while they are the same and stay clear of it.
bool BadgeSpacing::KeepsTrades(const std::vector<OwnedBadge>& owned, const BadgeRoom& plan) const {
    if (owned.size() != _tradedFrom.size() || !IsAbout(plan.inside, _tradedIn)) return false;
    for (size_t i = 0; i < owned.size(); ++i) {
        if (!IsAbout(owned[i], _tradedFrom[i])) return false;
        if (StandsOverAnother(plan, i, _traded[i].badge) != _traded[i].over) return false;
    }
    return std::ranges::all_of(plan.taken, [&](const BadgeRoom::Taken& taken) {
        return taken.kind != BadgeRoom::Kind::Panel ||
               std::ranges::none_of(_traded, [&](const OwnedBadge& badge) { return badge.badge.Overlaps(taken.rect); });
    });
}

// Where three labels' lines cross on one line each, they try two lines each, and keep whichever crossed less: each way
// is weighed once while the room stays the same, so that they do not turn back and forth.
void BadgeSpacing::ChooseCompact(const BadgeRoom& plan, int crossings) {
    if (_waiting != kCompactWhere) return;
    std::vector<Rect> room{plan.inside};
    for (const BadgeRoom::Taken& taken : plan.taken) {
        if (taken.kind == BadgeRoom::Kind::Panel) room.push_back(taken.rect);
    }
    if (!std::ranges::equal(room, _compactIn, [](const Rect& a, const Rect& b) { return IsAbout(a, b); })) {
        _compactIn = std::move(room);
        _crossedAs = {};
    }
    _crossedAs[_compact] = crossings;
    const std::optional<int>& other = _crossedAs[!_compact];
    if (crossings > 0 && (!other || *other < crossings)) _compact = !_compact;
}

namespace {

std::vector<OwnedBadge> Arranged(const std::vector<OwnedBadge>& unmoved, const Arrangement& arrangement) {
    std::vector<OwnedBadge> owned = unmoved;
    for (size_t i = 0; i < owned.size(); ++i) owned[i].MoveTo(Moved(owned[i].badge, arrangement.moves[i]));
    return owned;
}

// Badges that the arrangement left far from their own objects trade places towards them.
void Settle(const BadgeRoom& plan, std::vector<OwnedBadge>& owned, BadgeSearch search) {
    const BlockingOf blocking = [&plan](size_t badge, const Rect& at, const std::vector<Rect>& badges) {
        return Blocking(plan, badge, at, badges);
    };
    TradeTowardsOwners(owned, blocking, search);
    // Over another's object, or far from its own, a label could be taken for another's: a line ties it to its own,
    // routed clear of the others.
    for (size_t i = 0; i < owned.size(); ++i) owned[i].over = StandsOverAnother(plan, i, owned[i].badge);
    RouteTies(owned, plan.inside, search);
    if (search == BadgeSearch::Thorough) {
        TradeWhereLinesCross(
            owned, blocking, [&plan](size_t badge, const Rect& at) { return StandsOverAnother(plan, badge, at); },
            plan.inside);
    }
}

// How much each badge is in the way where it stands, the most first.
std::vector<int> InTheWay(const BadgeRoom& plan, const std::vector<OwnedBadge>& owned) {
    std::vector<Rect> at;
    for (const OwnedBadge& badge : owned) at.push_back(badge.badge);
    std::vector<int> tiers;
    for (size_t i = 0; i < at.size(); ++i) {
        if (!at[i].IsEmpty()) tiers.push_back(Blocking(plan, i, at[i], at));
    }
    std::ranges::sort(tiers, std::greater<>{});
    return tiers;
}

} // namespace

void BadgeSpacing::Rearrange(const Affine& toFloor, const BadgeRoom& plan, BadgeSearch search) {
    _trying.reset();
    const Arrangement best = Arrange(plan);
    std::vector<OwnedBadge> unmoved = Owned(toFloor, plan);
    std::vector<OwnedBadge> owned = Arranged(unmoved, best);
    if (search == BadgeSearch::Quick || !KeepsTrades(owned, plan)) {
        // Only what the thorough search found is kept.
        _tradedFrom.clear();
        std::vector<OwnedBadge> from = owned;
        Settle(plan, owned, search);
        if (search == BadgeSearch::Thorough) {
            // Only where some line shows is it weighed what the lines pass over; and not where so many wait that
            // their labels take two lines each: there every other order tried would cost a frame more.
            if (_waiting < kCompactFrom && std::ranges::any_of(owned, IsTied)) {
                SeePictures(slots, toFloor, plan, unmoved, owned);
                RouteOffPictures(owned, plan.inside);
            }
            const int crossings = CrossingsOfAll(owned), overPictures = PicturesCrossed(owned);
            if (crossings > 0 || overPictures > 0) {
                // Each other order costs as much as the search so far: they are tried in the frames that follow,
                // while this one shows.
                _trying = Trying{.unmoved = std::move(unmoved),
                                 .from = std::move(from),
                                 .owned = owned,
                                 .best = best,
                                 .least = crossings,
                                 .leastOverPictures = overPictures,
                                 .most = InTheWay(plan, owned)};
            } else {
                Settled(plan, std::move(from), owned);
            }
        }
    } else {
        owned = _traded;
    }
    Show(plan, owned);
}

// Lines that no trade clears, or that pass over other objects' pictures, may run clear from the places that another
// order of arranging gives, where no badge there is more in the way than the worst was. One step a frame: the orders
// are listed, then each is settled in turn, the best so far shown. A count bounds them, so that the same room ends the
// same on every machine.
void BadgeSpacing::TryAnother(const BadgeRoom& plan) {
    Trying& trying = *_trying;
    // The best few only.
    constexpr size_t kTried = 8;
    if (!trying.listed) {
        trying.others = OtherArrangements(plan, trying.best);
        if (trying.others.size() > kTried) trying.others.erase(trying.others.begin() + kTried, trying.others.end());
        // Where a line crosses another's picture, the orders that keep facing words apart too.
        if (trying.leastOverPictures > 0) {
            std::vector<Arrangement> apart = ApartArrangements(plan, trying.best);
            if (apart.size() > kTried) apart.erase(apart.begin() + kTried, apart.end());
            trying.others.insert(trying.others.end(), apart.begin(), apart.end());
        }
        trying.listed = true;
    } else if (trying.next < trying.others.size()) {
        const Arrangement& other = trying.others[trying.next++];
        std::vector<OwnedBadge> tried = Arranged(trying.unmoved, other);
        Settle(plan, tried, BadgeSearch::Thorough);
        RouteOffPictures(tried, plan.inside);
        // Fewer crossings first; at as many, fewer lines over other objects' pictures, from an arrangement no worse
        // that keeps facing words as far apart.
        const int crossings = CrossingsOfAll(tried), overPictures = PicturesCrossed(tried);
        const bool better =
            crossings < trying.least || (crossings == trying.least && overPictures < trying.leastOverPictures &&
                                         !(trying.best < other) && (other.facingApart || !trying.best.facingApart));
        if (better && InTheWay(plan, tried) <= trying.most) {
            trying.least = crossings;
            trying.leastOverPictures = overPictures;
            trying.owned = std::move(tried);
            Show(plan, trying.owned);
            if (crossings == 0 && overPictures == 0) trying.next = trying.others.size();
        }
    }
    if (trying.listed && trying.next >= trying.others.size()) {
        Settled(plan, std::move(trying.from), trying.owned);
        _trying.reset();
    }
}

void BadgeSpacing::Settled(const BadgeRoom& plan, std::vector<OwnedBadge> from, const std::vector<OwnedBadge>& owned) {
    ChooseCompact(plan, CrossingsOfAll(owned));
    _tradedFrom = std::move(from);
    _traded = owned;
    _tradedIn = plan.inside;
}

void BadgeSpacing::Show(const BadgeRoom& plan, const std::vector<OwnedBadge>& owned) {
    bool moved = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool shows = !plan.badges[i].home.IsEmpty();
        const Vec2 move = shows ? owned[i].badge.Min() - plan.badges[i].home.Min() : Vec2{};
        _tied[i] = IsTied(owned[i]);
        _tieFrom[i] = owned[i].From();
        _tieTo[i] = owned[i].To();
        _bendAt[i] = owned[i].bend;
        if (!slots[i] || !slots[i]->_remaindTime || move == _moves[i]) continue;
        Node& badges = *slots[i]->_remaindTime->GetNode().Parent();
        badges.SetAnchoredPosition(badges.AnchoredPosition() + move - _moves[i]);
        _moves[i] = move;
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
