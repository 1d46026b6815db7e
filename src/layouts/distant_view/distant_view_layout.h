#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace KVRT {

// Places the lasting background with the game's logo. The title scene holds it.
void AddDistantView(Node& scene);

} // namespace KVRT
