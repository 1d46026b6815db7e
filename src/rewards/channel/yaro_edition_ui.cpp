/*
 * Activates the wired `skdObj` node, which must be set beforehand.
 */
#include "rewards/channel/yaro_edition_ui.h"

namespace KVRT {

void YaroLogo::InitSdk() {
    skdObj->SetActive(true);
}

} // namespace KVRT
