#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/base/math.h"

namespace KVRT {

// A look for the taps and holds. Its pictures are the atlas "Notes/<name>": start from a copy of the default's sheet
// and keep the names and sizes. `name` is the `PrefabName` of its row in the MusicNoteSkinInfo table.
struct NoteSkin {
    std::string name;
    Color accent = Color::White();         // of the rings and the glow
    std::string burst = "Notes/Burst";     // a skeleton whose "Hit" plays where a note was struck
    std::string hold = "Notes/HoldSparks"; // one whose "Idle" loops under the finger on a hold
};

// At namespace scope, registers the skin's templates: `const NoteSkinLayout kNeon{{.name = "Neon"}};`
struct NoteSkinLayout {
    NoteSkinLayout(const NoteSkin& skin);
};

} // namespace KVRT
