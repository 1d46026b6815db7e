#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT::GameMode {

// The lanes of the song's instrument.
class NoteLineManager : public CommonBehaviour {
public:
    void Init(int musicIndex);
    void NoteLineUpdate(int lane);
    void DisableNoteLine(bool smooth);
};

} // namespace KVRT::GameMode
