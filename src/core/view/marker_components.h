// Markers with no behaviour.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace KVRT {

// These types add no state to `Component` and differ from one another by type alone.
class MusicSpecialScrollController : public Component {};
class MusicSpecialScrollItem : public Component {};
class SpecialShopUI : public Component {};
class HighlightUtility : public Component {};

} // namespace KVRT
