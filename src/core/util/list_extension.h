#pragma once

#include <utility>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/random.h"

namespace KVRT {

class ListExtension {
public:
    // Two draws for each element, in this order: the generator is shared, so seeded runs depend on it.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        const int count = int(list.size());
        for (int pass = 0; pass < count; ++pass) {
            const int a = Random::Range(0, count);
            const int b = Random::Range(0, count);
            if (a != b) std::swap(list[a], list[b]);
        }
        return list;
    }
};

} // namespace KVRT
