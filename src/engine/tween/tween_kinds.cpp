// What the ready-made tweens do to their targets.

#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void SetWorld(Node& node, Vec3 position) {
    node.SetPosition(position);
}

Vec2 GetLocal(Node& node) {
    return node.LocalPosition();
}

void SetLocal(Node& node, Vec2 position) {
    node.SetLocalPosition(position);
}

void SetScale(Node& node, Vec2 scale) {
    node.SetScale(scale);
}

// `get` and `set` may be methods of Node or plain functions.
template <class Get, class Set, class V>
Tween NodeProperty(NodeArg target, Get get, Set set, V to, float seconds) {
    // The getter runs when the tween starts, not here, so a tween later in a sequence begins where
    // the node then is. `target.node` must not be null.
    return Tween::Property(
        Ref(*target.node), [get](Node& node) { return std::invoke(get, node); },
        [set](Node& node, V value) { std::invoke(set, node, value); }, to, seconds);
}

// One axis of a position, leaving the other to whoever else moves it.
template <class Get, class Set>
Tween NodeAxis(NodeArg target, Get get, Set set, int axis, float to, float seconds) {
    // Reads the whole position anew at each step and replaces one component. With a stored
    // position, MoveLocalX and MoveLocalY on one node would undo each other's work.
    const auto setAxis = [=](Node& node, float value) {
        Vec2 position = std::invoke(get, node);
        position[axis] = value;
        std::invoke(set, node, position);
    };
    return NodeProperty(
        target, [=](Node& node) { return std::invoke(get, node)[axis]; }, setAxis, to, seconds);
}

int SwingCount(int vibrato, float seconds) {
    return std::max(2, int(float(vibrato) * seconds));
}

// A dying swing that starts and ends at 0.
float Swing(float t, int swings) {
    // Each swing is half a sine wave, so the sign alternates while 1 - t shrinks it: with 5
    // swings, t = 0.1 gives 0.9 and t = 0.3 gives -0.7.
    return t >= 1 ? 0 : std::sin(t * float(swings) * kPi) * (1 - t);
}

// The curve through `points` as a dense line, and how far along it each of its points lies.
class SampledPath {
public:
    // `points` must hold at least one point. `_points` and `_distances` grow in step, so one index
    // serves both; three points give 2 * 16 + 1 = 33 samples.
    explicit SampledPath(const std::vector<Vec3>& points) : _points{points.front()}, _distances{0} {
        constexpr int kSamplesPerSpan = 16;
        // The spline needs a neighbour on either side of a span; clamping repeats the end point
        // where there is none.
        const auto at = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)]; };
        for (int span = 0; span + 1 < int(points.size()); ++span) {
            const Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
            for (int sample = 1; sample <= kSamplesPerSpan; ++sample) {
                const float t = float(sample) / kSamplesPerSpan;
                const Vec3 point =
                    b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
                _distances.push_back(_distances.back() + glm::distance(_points.back(), point));
                _points.push_back(point);
            }
        }
        _points.back() = points.back();
    }

    // Works by distance and not by point, which keeps the speed even however the points are
    // spaced. With distances 0, 3 and 7, share 0.5 means 3.5, so the second and third samples are
    // mixed at 0.125.
    Vec3 At(float share) const {
        const float distance = Clamp01(share) * _distances.back();
        // Never index 0, as the first distance is 0 and the share is clamped. The sample found is
        // strictly farther than the one before it, so InverseLerp has a span above 0 even where
        // points coincide.
        const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
        if (next == _points.size()) return _points.back();
        return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
    }

private:
    std::vector<Vec3> _points;
    std::vector<float> _distances;
};

} // namespace

Tween Tween::Value(float from, float to, float seconds, Action<float> apply) {
    if (!apply) return {};
    apply(from);
    return Make(apply.Owner(), seconds, [=] { return [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }; })
        .StartNow();
}

Tween Tween::After(float seconds, Action<> action) {
    // The wait is the duration itself, with nothing to apply; 0 seconds calls the action in the
    // next tween pass.
    return Make(action.Owner(), seconds, {}).OnComplete(action);
}

Tween Tween::Move(NodeArg target, Vec3 world, float seconds) {
    return NodeProperty(target, &Node::Position, SetWorld, world, seconds);
}

Tween Tween::MoveLocal(NodeArg target, Vec2 to, float seconds) {
    return NodeProperty(target, GetLocal, SetLocal, to, seconds);
}

Tween Tween::MoveLocalX(NodeArg target, float to, float seconds) {
    return NodeAxis(target, GetLocal, SetLocal, 0, to, seconds);
}

Tween Tween::MoveLocalY(NodeArg target, float to, float seconds) {
    return NodeAxis(target, GetLocal, SetLocal, 1, to, seconds);
}

Tween Tween::MoveAnchored(NodeArg target, Vec2 to, float seconds) {
    return NodeProperty(target, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tween::MoveAnchored(NodeArg target, Vec2 from, Vec2 to, float seconds) {
    // The start is written first and StartNow then reads it back, so a Delay chained on later
    // cannot pick up a value set in the meantime.
    target.node->SetAnchoredPosition(from);
    return MoveAnchored(target, to, seconds).StartNow();
}

Tween Tween::MoveAnchoredX(NodeArg target, float to, float seconds) {
    return NodeAxis(target, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 0, to, seconds);
}

Tween Tween::MoveAnchoredY(NodeArg target, float to, float seconds) {
    return NodeAxis(target, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 1, to, seconds);
}

Tween Tween::Scale(NodeArg target, Vec2 to, float seconds) {
    return NodeProperty(target, &Node::Scale, SetScale, to, seconds);
}

Tween Tween::Scale(NodeArg target, float from, float to, float seconds) {
    target.node->SetScale(from);
    return Scale(target, to, seconds).StartNow();
}

Tween Tween::Size(NodeArg target, Vec2 sizeDelta, float seconds) {
    return NodeProperty(target, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, seconds);
}

Tween Tween::Rotate(NodeArg target, float degrees, float seconds) {
    return NodeProperty(target, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Tween::RotateY(NodeArg target, float degrees, float seconds) {
    return NodeProperty(target, &Node::RotationY, &Node::SetRotationY, degrees, seconds);
}

Tween Tween::Jump(NodeArg target, Vec3 world, float height, int jumps, float seconds) {
    const Ref node = *target.node;
    // The tween's own target is `node`, and Seek, Rewind and StartNow do nothing once that is
    // gone, so these functions dereference it without asking.
    const auto starter = [=] {
        return [=, from = node->Position()](float t) {
            // Restarts the arc for each jump: with 2 jumps, t = 0.25 gives arc 0.5 and 4 * 0.5 *
            // 0.5 = 1, the full height. At t = 1 it is 0 and the node lands on `world`.
            const float arc = glm::fract(t * float(std::max(jumps, 1)));
            node->SetPosition(Lerp(from, world, t) + Vec3{0, 4 * height * arc * (1 - arc), 0});
        };
    };
    return Make(node, seconds, starter).Ease(engine::Ease::Linear);
}

Tween Tween::Path(NodeArg target, std::vector<Vec3> world, float seconds) {
    const Ref node = *target.node;
    return Make(node, seconds, [node, world]() mutable {
        // The current position goes in front unless the path already begins there. This also gives
        // SampledPath the one point it requires when `world` is empty.
        if (world.empty() || world.front() != node->Position()) world.insert(world.begin(), node->Position());
        return [node, path = SampledPath(world)](float t) { node->SetPosition(path.At(t)); };
    });
}

template <class Get, class Set, class V>
Tween Tween::Punch(NodeArg target, Get get, Set set, V punch, float seconds, int vibrato) {
    const Ref node = *target.node;
    const auto starter = [=] {
        // `rest` is read once, at the start; Swing is 0 at both ends, so the target comes back to
        // it.
        return [=, rest = std::invoke(get, *node)](float t) {
            std::invoke(set, *node, rest + punch * Swing(t, SwingCount(vibrato, seconds)));
        };
    };
    return Make(node, seconds, starter).Ease(engine::Ease::Linear);
}

Tween Tween::PunchScale(NodeArg target, Vec2 punch, float seconds, int vibrato) {
    return Punch(target, &Node::Scale, SetScale, punch, seconds, vibrato);
}

Tween Tween::PunchPosition(NodeArg target, Vec2 punch, float seconds, int vibrato) {
    return Punch(target, GetLocal, SetLocal, punch, seconds, vibrato);
}

Tween Tween::PunchRotation(NodeArg target, float degrees, float seconds, int vibrato) {
    return Punch(target, &Node::Rotation, &Node::SetRotation, degrees, seconds, vibrato);
}

Tween Tween::Shake(NodeArg target, Vec2 strength, float seconds, int vibrato) {
    const Ref node = *target.node;
    const int swings = SwingCount(vibrato, seconds);
    // One more than the swings, since t = 1 gives the index `swings`. The directions are drawn
    // now, so each loop of the tween repeats the same shake.
    std::vector<Vec2> directions(swings + 1);
    for (Vec2& direction : directions) {
        // Half a circle is enough, as the changing sign of Swing covers the other half.
        const float angle = Random::Range(-kPi / 2, kPi / 2);
        direction = Vec2{std::cos(angle), std::sin(angle)} * strength;
    }
    const auto starter = [=] {
        return [=, rest = GetLocal(*node)](float t) {
            // The direction changes where t * swings is whole, just where Swing passes through 0,
            // so the target does not jump.
            SetLocal(*node, rest + directions[size_t(Clamp01(t) * float(swings))] * Swing(t, swings));
        };
    };
    return Make(node, seconds, starter).Ease(engine::Ease::Linear);
}

std::string Tween::TypedPart(const std::string& text, float share) {
    // Each piece is a whole tag or a whole character.
    std::vector<std::string_view> pieces;
    const auto isTag = [](std::string_view piece) { return piece.size() > 1 && piece.front() == '<'; };
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(pieces.back().size())) {
        size_t length = 1;
        // For a tag that is never closed, find gives npos and npos + 1 wraps to 0, so max falls
        // back to a single character.
        if (rest.starts_with("<color=") || rest.starts_with("</color")) length = std::max(rest.find('>') + 1, length);
        while (length < rest.size() && (rest[length] & 0xC0) == 0x80) ++length;
        pieces.push_back(rest.substr(0, length));
    }
    // Tags do not count as letters. For the word Hi in one colour, share 0.5 allows 1 of 2
    // letters: the opening tag and H are copied, and the last loop adds the closing tag.
    auto letters = std::lround(Clamp01(share) * float(std::ranges::count_if(pieces, std::not_fn(isTag))));

    std::string typed;
    int openTags = 0;
    for (const auto piece : pieces) {
        // At share 1 the loop runs on, so tags behind the last letter are kept as written.
        if (letters == 0 && share < 1) break;
        typed += piece;
        if (isTag(piece)) {
            openTags += piece[1] == '/' ? -1 : 1;
        } else {
            --letters;
        }
    }
    for (; openTags > 0; --openTags) typed += "</color>";
    return typed;
}

} // namespace engine
