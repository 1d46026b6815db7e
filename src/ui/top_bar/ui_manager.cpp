#include "ui/top_bar/ui_manager.h"

namespace KVRT {

void UIManager::Init() {}

} // namespace KVRT
