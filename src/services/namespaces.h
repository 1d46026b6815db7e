// The namespaces of the publisher's kits and of the channel SDK. They see the game, but the game sees only the few
// classes that their headers bring into KVRT, because some names (`AnalyticsManager`, `Toggle`) exist on both sides.
#pragma once

#include "core/namespaces.h"

namespace AnalyticsEventSenders {
using namespace KVRT;
}
namespace CorvinaFramework {
using namespace KVRT;
}
namespace CorvinaGames {
using namespace KVRT;
}
namespace NibSDK {
using namespace KVRT;
}
namespace SmallKit {
using namespace KVRT;
}
