/*
 * Puts a popup on the current scene's stack or takes it off, and does nothing without a scene.
 */
#include "core/scene/pop_up.h"

#include "core/scene/scene_base.h"
#include "engine/canvas/canvas.h"

namespace KVRT {

void IPopUp::AddPopUpIInterface() {
    if (const auto scene = SceneBase::Current()) scene->AddPopUp(this);
}

void IPopUp::RemovePopUpIInterface() {
    if (const auto scene = SceneBase::Current()) scene->RemovePopUp(this);
}

// The reference cast throws std::bad_cast for a popup that is not also a Component.
std::vector<Ref<Canvas>> IPopUp::canvas() const {
    return dynamic_cast<const Component&>(*this).GetNode().GetAllInChildren<Canvas>(Search::All);
}

} // namespace KVRT
