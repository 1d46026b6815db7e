/*
 * Places a skeleton's parts and turns them into a mesh, and answers where its setup pose shows
 * something solid. Both walk the parts in the data's order, in which a parent comes before its
 * children, so that one pass can build each transform on the parent's. Drawing lays the animation
 * tracks over a fresh setup pose, while the answers at rest leave the tracks out and are cached.
 * Revision counters of the tracks and of the data tell when a drawing or the cache is out of date.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/base/time.h"
#include "engine/platform/display.h"

namespace engine {
namespace {

// Half a step of an 8-bit channel: a fainter part would round to nothing.
constexpr float kFaintestAlpha = 0.5f / 255;

// A part in the skeleton's space.
struct PlacedPart {
    Affine transform;
    float alpha;
};

// Alpha multiplies down the tree: a part of 0.5 under a parent of 0.5 has 0.25. One too faint gets
// exactly 0 and no transform, and its children then come out at 0 too, so that missing transform
// is never built on.
PlacedPart Place(const SkeletonPart& part, const PartPose& pose, const PlacedPart& parent) {
    const float alpha = parent.alpha * part.alpha * Clamp01(pose[PartPose::Alpha]);
    if (alpha < kFaintestAlpha) return {.alpha = 0};
    const Affine local = Affine::From({part.position.x + pose[PartPose::X], part.position.y + pose[PartPose::Y]},
                                      part.rotation + pose[PartPose::Rotation],
                                      {part.scale.x * pose[PartPose::ScaleX], part.scale.y * pose[PartPose::ScaleY]});
    return {parent.transform * local, alpha};
}

void DrawPart(Mesh& mesh, const SkeletonPart& part, const Sprite& sprite, const Affine& transform, Color color) {
    const Vec2 size = part.size.value_or(sprite.size);
    // Puts the pivot at the origin, which the transform turns and scales about: a size of 100 by
    // 40 with a pivot of (0.5, 0) starts at (-50, 0).
    const Rect rect{-part.pivot.x * size.x, -part.pivot.y * size.y, size.x, size.y};
    if (!part.size || !sprite.HasBorder()) return mesh.AddSprite(sprite, rect, color, transform, part.blend);

    // The slices are laid out in the part's own space, so the vertices added from here on have to
    // be moved by the transform afterwards; earlier ones belong to other parts.
    const std::size_t first = mesh.vertices.size();
    mesh.AddSliced(sprite, rect, color, 1, part.blend);
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.position = transform.Apply(vertex.position);
}

// Large enough to hide much of what the skeleton drew before it: scenery's layers lie one over another.
bool IsLarge(const SkeletonPart& part, const Sprite& sprite, const Affine& transform) {
    constexpr float kLarge = 128; // in the skeleton's units, about window pixels
    const Vec2 size = part.size.value_or(sprite.size);
    // The sums give the sides of the upright box around the turned part. 200 by 100 turned by 90
    // degrees spans 100 by 200, and is not large, as both sides must reach the limit.
    const Vec2 across = transform.ApplyToVector({size.x, 0}), up = transform.ApplyToVector({0, size.y});
    return std::abs(across.x) + std::abs(up.x) >= kLarge && std::abs(across.y) + std::abs(up.y) >= kLarge;
}

} // namespace

Skeleton::Skeleton(std::string_view path, std::string startingAnimation)
    : _startingAnimation(std::move(startingAnimation)) {
    SetData(SkeletonData::Load(path));
}

void Skeleton::SetData(std::shared_ptr<SkeletonData> data) {
    // The index belongs to the old data's skins and may be out of range in the new.
    _skin = 0;
    _state.Reset(std::move(data));
    if (Data() && !_startingAnimation.empty()) _state.SetAnimation(0, _startingAnimation, true);
}

void Skeleton::Reset() {
    // `SetData` goes back to the first skin; the data stays the same, so the old index still fits.
    const int skin = _skin;
    SetData(Data());
    _skin = skin;
}

std::string_view Skeleton::Skin() const {
    return Data() && !Data()->Skins().empty() ? Data()->Skins()[_skin] : std::string_view();
}

bool Skeleton::SetSkin(std::string_view name) {
    const auto skin = Data() ? Data()->FindSkin(name) : std::nullopt;
    if (!skin) return false;
    _skin = *skin;
    // No track has moved, but the picture has, and `TakeChanges` looks only at the revisions.
    ++_state._revision;
    return true;
}

void Skeleton::AdvanceFrame() {
    if (_stillWhenIdle && (Time::IsIdle() || _stillOnesHeld) && _state.OnlyLoops()) return;
    _state.Advance((_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * _timeScale);
}

const std::vector<Skeleton::SolidPart>& Skeleton::SolidPartsAtRest() const {
    if (!Data()) {
        _atRest = {};
        return _atRest.parts;
    }
    // The weak pointer keeps no data alive, and once its data is gone it locks to null, so new
    // data at the same memory address is not taken for the old.
    if (_atRest.data.lock() == Data() && _atRest.revision == Data()->Revision() && _atRest.skin == _skin) {
        return _atRest.parts;
    }
    ++_restPosesPlaced;
    _atRest = {Data(), Data()->Revision(), _skin, {}};
    constexpr float kSolid = 0.5f;
    const auto parts = Data()->Parts();
    std::vector<PlacedPart> placed(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SkeletonPart& part = parts[i];
        PartPose pose{};
        if (part.hidden) pose[PartPose::Alpha] = 0;
        // Stored before any of the checks below can skip the part, since its children need its
        // place even when it draws nothing itself.
        placed[i] =
            Place(part, pose, part.parent < 0 ? PlacedPart{Affine::From({0, 0}, 0, Vec2(1)), 1} : placed[part.parent]);
        if (part.looks.empty()) continue;
        // A single look serves every skin; otherwise there is one for each skin, which the loader
        // checks.
        const SkeletonPart::Look& look = part.looks[part.looks.size() == 1 ? 0 : _skin];
        if (look.frames.empty() || !look.frames[0] || placed[i].alpha * look.color.a < kSolid) continue;
        const Vec2 size = part.size.value_or(look.frames[0]->size);
        const Affine& transform = placed[i].transform;
        _atRest.parts.push_back({transform,
                                 transform.Determinant() == 0 ? Affine{} : transform.Inverse(),
                                 {-part.pivot.x * size.x, -part.pivot.y * size.y, size.x, size.y},
                                 look.frames[0].get()});
    }
    return _atRest.parts;
}

Rect Skeleton::SolidBoundsAtRest() const {
    Rect around;
    for (const SolidPart& part : SolidPartsAtRest()) {
        const Rect drawn = part.transform.Bounds(part.rect);
        // The first rectangle replaces the empty one, whose own corners would otherwise be taken
        // into the bounds.
        around = around.IsEmpty()
                     ? drawn
                     : Rect::Between(glm::min(around.Min(), drawn.Min()), glm::max(around.Max(), drawn.Max()));
    }
    return around;
}

bool Skeleton::ShowsAtRest(Vec2 point, Seen seen) const {
    for (const auto& [transform, inverse, rect, sprite] : SolidPartsAtRest()) {
        if (!sprite->texture || transform.Determinant() == 0) continue;
        const Vec2 at = inverse.Apply(point);
        if (!rect.Contains(at)) continue;
        const Vec2 uv = sprite->Uv((at - rect.Min()) / rect.Size());
        const Texture& texture = *sprite->texture;
        const PixelRect texel{int(uv.x * texture.Width()), int(uv.y * texture.Height()), 1, 1};
        if (seen == Seen::Opaque) {
            // A game that nobody watches draws nothing that would take the pixels made for it.
            texture.LearnOpacity(Display::Instance().IsWatched());
            return texture.IsOpaque(texel);
        }
        // A picture's rectangle holds clear corners and gaps: there the part shows nothing.
        return !texture.IsClear(texel);
    }
    return false;
}

bool Skeleton::TakeChanges() {
    // The data's own revision is part of the pair because a changed setup scale moves no track.
    const std::pair revisions(_state._revision, Data() ? Data()->Revision() : 0);
    return std::exchange(_drawnRevisions, revisions) != revisions;
}

void Skeleton::Draw(Mesh& mesh, Color tint, float unitsPerPixel) const {
    if (!Data()) return;
    const auto parts = Data()->Parts();

    // Shared by all skeletons to keep their memory from one draw to the next, so two draws must
    // not overlap. The poses are reset below; a placed part needs no reset, as it is written
    // before a child reads it.
    static std::vector<PartPose> poses;
    static std::vector<PlacedPart> placed;
    poses.assign(parts.size(), {});
    placed.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Done before the tracks are laid over, so that an animation which moves alpha can bring a
        // hidden part out.
        if (parts[i].hidden) poses[i][PartPose::Alpha] = 0;
    }
    _state.Apply(poses);
    // Room for every part, so that one which appears in mid-animation allocates nothing.
    mesh.vertices.reserve(parts.size() * 4);
    mesh.indices.reserve(parts.size() * 6);
    mesh.ReserveSections(parts.size() + 1);

    const PlacedPart origin{Affine::From({0, 0}, 0, Vec2(unitsPerPixel)), 1};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SkeletonPart& part = parts[i];
        const PartPose& pose = poses[i];
        placed[i] = Place(part, pose, part.parent < 0 ? origin : placed[part.parent]);
        if (placed[i].alpha == 0 || part.looks.empty()) continue;

        const SkeletonPart::Look& look = part.looks[part.looks.size() == 1 ? 0 : _skin];
        if (look.frames.empty()) continue;
        // Frames are picked, not blended. With three frames, 2.6 rounds to 3 and is clamped to 2,
        // the last one.
        const int frame = std::clamp(int(std::lround(pose[PartPose::Frame])), 0, int(look.frames.size()) - 1);
        const Color shade{pose[PartPose::Red], pose[PartPose::Green], pose[PartPose::Blue], placed[i].alpha};
        if (const auto& sprite = look.frames[frame]) {
            // A section of its own, so that the draw list can leave out what it hides of the parts before it.
            if (IsLarge(part, *sprite, placed[i].transform)) mesh.Split();
            DrawPart(mesh, part, *sprite, placed[i].transform, look.color * shade * tint);
        }
    }
}

} // namespace engine
