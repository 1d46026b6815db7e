// That words or a picture the player must read lie clear of anything drawn over them that takes touches.

#include "driver/words.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/survey.h"
#include "support/frames.h"

namespace driver {
namespace {

using namespace engine;

void ExpectClear(Arguments& in) {
    Node& node = NodeNamed(in.Word());
    const Rect place = ScreenRectOf(node);
    for (const Vec2 point :
         {place.Center(), Vec2{place.x + 4, place.Center().y}, Vec2{place.Max().x - 4, place.Center().y}}) {
        const Ref<Node> cover = EventSystem::Raycast(point);
        if (cover && !node.IsWithin(*cover) && !cover->IsWithin(node))
            Fail("{} is covered by {}", node.Path(), cover->Path());
    }
}

const Word kExpectClear{"expect clear", "NODE (nothing that takes touches lies over its middle or its ends)",
                        ExpectClear};

} // namespace
} // namespace driver
