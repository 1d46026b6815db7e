#pragma once

#include "core/app/singletons.h"

namespace KVRT {

// TODO(tower): holds the copies of lobby objects that are shown above a backdrop. No layout places one yet.
class ObjectCopy : public DontDestroyOnLoadObject<ObjectCopy> {
public:
    void DestroyGameObject(Action<> complete = {}) { complete(); }
};

} // namespace KVRT
