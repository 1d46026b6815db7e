#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT::GameMode {

// The theme behind the notes.
class InGameThemaBGManager : public CommonBehaviour {
public:
    Routine Init(int musicIndex);
    void SetStep(int step);
    void ClearSpecialThemaAnimation();
    void GameEnd();
};

} // namespace KVRT::GameMode
