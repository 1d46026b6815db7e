#pragma once

#include "core/app/singletons.h"

namespace KVRT {

class ShareManager : public DontDestroyOnLoadObject<ShareManager> {
public:
    static ShareManager& Instance() { return InstanceOrCreate("ShareManager"); }

    // This edition has no share sheet: nothing happens, and `OnShareComplte` is never called.
    void ShareScreenShotUsingShareSheet(Action<> OnShareComplte) {}
};

} // namespace KVRT
