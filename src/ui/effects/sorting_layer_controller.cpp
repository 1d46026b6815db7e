/*
 * Gives a set of canvases and renderers their sorting on start and reports each to the current
 * scene, then withdraws them on destruction. The scene's highest order on the layer becomes their
 * common offset, unless they are told to keep their own sorting. With no scene the offset is 0 and
 * nothing is reported.
 */
#include "ui/effects/sorting_layer_controller.h"

#include "core/scene/scene_base.h"

namespace KVRT {
namespace {

// Names match exactly; any other one, even an empty one, gives Default.
SortingLayer LayerNamed(std::string_view name) {
    if (name == "BackGround") return SortingLayer::BackGround;
    if (name == "Forward") return SortingLayer::Forward;
    if (name == "Top") return SortingLayer::Top;
    return SortingLayer::Default;
}

} // namespace

template <class Visit>
void SortingLayerController::ForEachElement(Visit visit) const {
    const auto visitAll = [&](const auto& elements) {
        for (const auto& element : elements) {
            if (element) visit(element->GetNode(), *element);
        }
    };
    visitAll(_canvas);
    visitAll(_spriteRenderer);
    visitAll(_particleSystemRenderer);
    visitAll(_meshRenderer);
}

void SortingLayerController::OnStart() {
    const auto scene = SceneBase::Current();
    const SortingLayer layer = LayerNamed(_sortingLayerName);
    // Read once before the loop, so that all elements get the same offset: with a maximum of 40,
    // orders 1 and 3 become 41 and 43.
    const int baseOrder = scene ? scene->GetMaxSortingOrder(layer) : 0;
    ForEachElement([&](Node& node, Sortable& element) {
        if (!_fixLayerAndOrder) element.SetSorting(layer, baseOrder + element.SortingOrder());
        if (scene) scene->AddSortingLayerAndOrder(node, element.GetSortingLayer(), element.SortingOrder());
    });
}

void SortingLayerController::OnDestroy() {
    const auto scene = SceneBase::Current();
    if (!scene) return;
    ForEachElement([&](Node& node, const Sortable& element) {
        scene->RemoveSortingLayerAndOrder(node, element.GetSortingLayer());
    });
}

} // namespace KVRT
