// That something is not on the screen, such as a box that a key must not have opened.

#include "driver/words.h"
#include "support/frames.h"

namespace driver {
namespace {

void ExpectHidden(Arguments& in) {
    const auto path = in.Word();
    if (const auto node = test::FindShown(path)) Fail("{} is shown", node->Path());
}

const Word kExpectHidden{"expect hidden", "NODE", ExpectHidden};

} // namespace
} // namespace driver
