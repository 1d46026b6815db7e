#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation_state.h"

namespace engine {

// An animated figure: what `SkeletonGraphic` and `SkeletonRenderer` have in common, so a `Ref<Skeleton>` takes either.
// It can be set up while its node is hidden; its time moves only while it is shown. A change shows in the same frame.
class Skeleton {
public:
    Skeleton() = default;
    // `path` is as for `SkeletonData::Load`. The starting animation, if any, loops on track 0 from every reset.
    explicit Skeleton(std::string_view path, std::string startingAnimation = {});
    virtual ~Skeleton() = default;

    const std::shared_ptr<SkeletonData>& Data() const { return _state._data; }
    // Puts on the data's first skin and resets. Without data the skeleton shows nothing.
    void SetData(std::shared_ptr<SkeletonData> data);
    // Drops every track and returns to the setup pose. The skin stays.
    void Reset();

    AnimationState& State() { return _state; }
    // Around what its setup pose draws at half opacity or more, in its own space: the thing it shows, without the
    // glows, shadows and sparks around it, nor what its animations bring out. Empty without data.
    Rect SolidBoundsAtRest() const;
    // What counts as the thing seen at a point: any of its picture drawn there (where a touch aims at it), or its
    // picture fully opaque there (where a line may end on it).
    enum class Seen { Drawn, Opaque };
    // Whether one of those parts shows at the point, in its own space, to blocks of its picture's pixels: finer than
    // the bounds around them all. Where that is not known, drawn counts as shown and opaque is learnt from the picture.
    bool ShowsAtRest(Vec2 point, Seen seen = Seen::Drawn) const;
    // How many times a setup pose was placed part by part to answer those two, over every skeleton: once for each data,
    // setup and skin, however often they are asked.
    static std::uint64_t RestPosesPlaced() { return _restPosesPlaced; }
    bool HasAnimation(std::string_view name) const { return Data() && Data()->FindAnimation(name); }

    // Empty when the data has no skins.
    std::string_view Skin() const;
    // An unknown name changes nothing and answers false.
    bool SetSkin(std::string_view name);
    void SetToSetupPose() { _state.SetToSetupPose(); }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    // Holds still while the frame loop runs at its idle rate (`Time::IsIdle`) and it only plays loops, as a motion over
    // a large part of the screen should: each of those few frames would move it by as much more, and have the screen
    // drawn again where it lies. What plays once still plays to its end.
    void SetStillWhenIdle(bool still) { _stillWhenIdle = still; }
    // While held, those that hold still when idle hold still at the full rate too: a screen that a finger scrolls
    // moves over most of them, and their motion drawn again at every frame would cost more than the scroll itself.
    static void HoldStillOnes(bool held) { _stillOnesHeld = held; }
    static bool StillOnesHeld() { return _stillOnesHeld; }

protected:
    void AdvanceFrame();
    // Whether it may look different from when this was last asked.
    bool TakeChanges();
    void Draw(Mesh& mesh, Color tint, float unitsPerPixel) const;

private:
    struct SolidPart {
        Affine transform, inverse; // the inverse only where the transform has one
        Rect rect;
        const Sprite* sprite;
    };
    // What its setup pose draws at half opacity or more: the same until its data, setup or skin change.
    const std::vector<SolidPart>& SolidPartsAtRest() const;

    AnimationState _state;
    std::string _startingAnimation;
    int _skin = 0;
    float _timeScale = 1;
    bool _unscaledTime = false;
    bool _stillWhenIdle = false;
    static inline bool _stillOnesHeld = false;
    std::pair<unsigned, int> _drawnRevisions;
    struct AtRest {
        std::weak_ptr<SkeletonData> data;
        int revision = 0, skin = 0;
        std::vector<SolidPart> parts;
    };
    mutable AtRest _atRest;
    static inline std::uint64_t _restPosesPlaced = 0;
};

} // namespace engine
