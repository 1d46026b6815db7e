/*
 * Declares the component that shows a hold's points as pooled text labels. The `Track` routine
 * takes a label's pool wrapper together with the node it belongs to, so one routine has both at
 * hand.
 */
#pragma once

#include "core/app/common_behaviour.h"
#include "core/pool/object_pool.h"

namespace KVRT {

namespace UI {
class TextCountAnimation;
}

// The points of a finished hold, which ride along with it and then fade.
class NoteScoreUI : public CommonBehaviour {
public:
    void SetNoteScore(int points, Ref<Node> source);
    void SetGamePlay(bool playing) { _isGamePlay = playing; }

    void OnStart() override;

    Ref<TextCountAnimation> _labelTemplate;
    Ref<Node> _poolParent, _useParent, _endLine;
    float _limitTime = 3;
    int _createCount = 15, _extendCreateCount = 2;

private:
    using Label = Ref<TextCountAnimation>;

    Label CreateLabel();
    void ShowLabel(Label label);
    void PutAway(Label label);
    Routine Track(ObjectPool<Label>::Wrapper handle, Ref<Node> source);

    ObjectPool<Label> _pool;
    // Starts false, so the display counts as out of play until `SetGamePlay(true)` is called.
    bool _isGamePlay = false;

    WIRED(_labelTemplate, _poolParent, _useParent, _endLine)
};

} // namespace KVRT
