// What the screen shows, as a player sees it: the words in front and where a thing is drawn.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace driver {

// The words of the screen in front: those over which no layer of the whole screen lies but the tutorial's, and the
// tutorial's own. A label that a tutorial step copies over itself is read on the copy.
std::vector<const engine::Text*> WordsInFront();

// Around everything drawn from the node down, on the screen.
using test::DrawnAround;

} // namespace driver
