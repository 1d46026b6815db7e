// A swipe quick enough to count as a flick: it lets go while moving, within a twentieth of a second.

#include "driver/words.h"
#include "engine/canvas/survey.h"
#include "support/frames.h"

namespace driver {
namespace {

void Flick(Arguments& in) {
    const engine::Vec2 point = engine::ScreenRectOf(NodeNamed(in.Word())).Center();
    test::FlickAt(point, engine::Vec2{in.Number(), in.Number()});
}

const Word kFlick{"flick", "NODE DX DY (canvas units, y up)", Flick, Word::PlayerAction};

} // namespace
} // namespace driver
