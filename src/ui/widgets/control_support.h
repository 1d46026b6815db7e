#pragma once

#include "core/namespaces.h"
#include "core/sound/fx_sound.h"
#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace KVRT::UI {

// Controls may be silent or play `SelectObj`; any other sound stands for the ordinary click.
void PlayClickSound(FXSound sound, float volume);

// Once the finger has stayed down for `seconds`, takes the press away so that no click follows, and calls `fire`.
Routine LongPress(PointerEvent press, float seconds, Action<> fire);

} // namespace KVRT::UI
