#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace KVRT {

// Places what lasts for the whole run: the application object, camera, message box, toast and loading block.
// The first scene holds them.
void AddLastingObjects(Node& scene);

void AddMessageBox(Node& scene);

} // namespace KVRT
