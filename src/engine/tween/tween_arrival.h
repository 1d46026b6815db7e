#pragma once

#include "engine/base/object.h"

namespace engine {

// Whether a tween of the object (for a node, of its components too) is under way and will end: unlike
// `Tween::IsMoving`, an endless one does not count, since it never brings the object anywhere.
bool IsArriving(const Object& target);

} // namespace engine
