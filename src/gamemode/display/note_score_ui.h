#pragma once

#include "core/app/common_behaviour.h"

namespace KVRT {

// The points that follow a finished hold.
class NoteScoreUI : public CommonBehaviour {
public:
    void SetNoteScore(int points, Ref<Node> source);
    void SetGamePlay(bool playing);
};

} // namespace KVRT
