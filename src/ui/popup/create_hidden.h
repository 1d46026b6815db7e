#pragma once

#include <memory>

#include "core/namespaces.h"
#include "engine/scene/template.h"

namespace KVRT {

// Builds a popup from its template under the parent, hidden until it is opened. One already built, or a template that
// is missing, leaves the reference as it is.
template <class Popup>
void CreateHidden(Ref<Popup>& instance, const std::shared_ptr<Template>& prefab, Ref<Node> parent) {
    if (instance || !prefab) return;
    Node& node = prefab->Instantiate(parent);
    node.SetActive(false);
    instance = node.GetInChildren<Popup>(Search::All);
}

} // namespace KVRT
