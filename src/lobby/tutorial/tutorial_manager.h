#pragma once

#include "core/app/singletons.h"

namespace KVRT {

// TODO(tutorial): no layout places one yet, so `Instance()` is empty and no tutorial ever plays.
class TutorialManager : public DontDestroyOnLoadObject<TutorialManager> {
public:
    bool IsTutorialPlay() const { return false; }
};

} // namespace KVRT
