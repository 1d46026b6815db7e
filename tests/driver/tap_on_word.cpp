// A touch on a point of a drawing, as a player aims at a piano's keys rather than at the middle of its place.

#include "driver/words.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "support/frames.h"

namespace driver {
namespace {

using namespace engine;

void TapOn(Arguments& in) {
    Node& object = NodeNamed(in.Word());
    const Vec2 share{float(in.Number()), float(in.Number())};
    const auto skeleton = object.Get<SkeletonGraphic>();
    if (!skeleton) Fail("{} shows no skeleton", object.Path());
    const Rect solid = skeleton->SolidBoundsAtRest();
    if (solid.IsEmpty()) Fail("{} is not drawn", object.Path());
    const Vec2 local = solid.Min() + share * solid.Size();
    // A point between its parts would be a touch on whatever lies behind it.
    if (!skeleton->ShowsAtRest(local)) {
        Fail("{} shows nothing at {:.2f}, {:.2f} of its drawing", object.Path(), share.x, share.y);
    }
    test::TapAt(Viewpoint::Current().WorldToScreen(object.ToWorld(local)));
}

const Word kTapOn{"tap on",
                  "SKELETON X Y (the point at those shares of its drawing at rest, from its lower left; the touch goes "
                  "to whatever takes it there)",
                  TapOn, Word::PlayerAction};

} // namespace
} // namespace driver
