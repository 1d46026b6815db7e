#pragma once

#include <string>
#include <vector>

#include "core/app/common_behaviour.h"
#include "engine/canvas/canvas.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

namespace KVRT {

// Lifts a mix of canvases and renderers above all that the scene has on a layer, keeping their order among themselves.
class SortingLayerController : public CommonBehaviour {
public:
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    bool FixLayerAndOrder() const { return _fixLayerAndOrder; }

    void OnStart() override;
    void OnDestroy() override;

    std::string _sortingLayerName = "Forward";
    bool _fixLayerAndOrder = false; // leave them where they are, and only tell the scene
    std::vector<Ref<Canvas>> _canvas;
    std::vector<Ref<SpriteRenderer>> _spriteRenderer;
    std::vector<Ref<ParticleRenderer>> _particleSystemRenderer;
    std::vector<Ref<WorldRenderer>> _meshRenderer;

private:
    template <class Visit>
    void ForEachElement(Visit visit) const;
};

} // namespace KVRT
