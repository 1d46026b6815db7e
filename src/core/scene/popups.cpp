#include "core/scene/popups.h"

#include "core/scene/scene_base.h"
#include "engine/base/log.h"

namespace KVRT {

Ref<Node> Popups::Parent() {
    const auto scene = SceneBase::Current();
    return scene ? scene->_popupParent : Ref<Node>();
}

Ref<Node> Popups::Build(std::string_view address, Ref<Node> parent, Holds holds) {
    if (!parent) parent = Parent();
    if (!parent) return {};
    for (Node& child : parent->Children()) {
        if (holds(child)) return child;
    }
    const auto prefab = Template::Find(address);
    if (!prefab) return {};
    Node& node = prefab->Instantiate(parent);
    node.SetActive(false);
    if (holds(node)) return node;
    // A layout that put the popup's component below its root would be built again at every call.
    Log::Error("The template {} holds its popup below its root", address);
    node.Destroy();
    return {};
}

void Popups::Join(IPopUp& popup) {
    if (const auto scene = SceneBase::Current()) scene->AddPopUp(&popup);
}

} // namespace KVRT
