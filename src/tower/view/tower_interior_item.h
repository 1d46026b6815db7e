#pragma once

#include <map>
#include <memory>

#include "core/app/common_behaviour.h"
#include "data/tables/tower_types.h"

namespace engine {
class SkeletonData;
}

namespace KVRT {

// TODO(tower view): one slot of a floor, with its object, timer and touches. So far it only knows its variants.
class TowerInteriorItem : public CommonBehaviour {
public:
    // Null when the slot has no such variant.
    std::shared_ptr<SkeletonData> GetSkeletonData(TowerInteriorType type) const {
        return _variants.contains(type) ? _variants.at(type) : nullptr;
    }

    std::map<TowerInteriorType, std::shared_ptr<SkeletonData>> _variants;
};

} // namespace KVRT
