#pragma once

#include <vector>

#include "core/app/common_behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class SkeletonGraphic;
}

namespace KVRT::GameMode {

// The lanes of the song's instrument. A guitar's are strings, which ring when a note on them is hit.
class NoteLineManager : public CommonBehaviour {
public:
    void Init(int musicIndex);
    // `lane` counts from 0.
    void NoteLineUpdate(int lane);
    void DisableNoteLine(bool smooth);

    std::vector<Ref<Node>> _lineSets; // by `InstrumentType`
    std::vector<Ref<SkeletonGraphic>> _lineSpines;
    Color _defaultColor = Color::White(), _hitColor = Color::White();
    Ease _hitEase = Ease::Linear;
    float _hitDelay = 0, _hitDuration = 0;

private:
    bool _isGuitar = false;
    std::vector<Tween> _colorTweens; // by lane; they die with their skeletons

    WIRED(_lineSets, _lineSpines)
};

} // namespace KVRT::GameMode
