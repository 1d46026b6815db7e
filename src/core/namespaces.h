// The game's namespaces. They group the code, but the subsystems use each other so freely that each sees the rest.
#pragma once

namespace engine {}
namespace KVRTUtility {}

namespace KVRT {
namespace Config {}
namespace GameData {}
namespace GameMode {}
namespace Lobby {}
namespace UI {}

using namespace engine;
using namespace KVRTUtility;
using namespace Config;
using namespace GameData;
using namespace GameMode;
using namespace Lobby;
using namespace UI;
} // namespace KVRT

namespace KVRTUtility {
using namespace KVRT;
}
