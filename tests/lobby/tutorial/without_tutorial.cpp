// The screens' tests see them as a player past the tutorial would; the tutorial's own tests turn it back on.
#include "lobby/tutorial/tutorial_manager.h"

namespace KVRT {
namespace {

const bool kWithoutTutorial = [] { return !(TutorialManager::isEnabled = false); }();

} // namespace
} // namespace KVRT
