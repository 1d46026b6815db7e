/*
 * Shows a note's points in a pooled label that follows the source node towards the end line.
 * OnStart sets up the pool, SetNoteScore takes a label and starts Track, and Track gives the label
 * back when its run is over.
 */
#include "gamemode/display/note_score_ui.h"

#include "engine/base/time.h"
#include "ui/widgets/text_count_animation.h"

namespace KVRT {
namespace {

constexpr float kFadeTime = 0.5f;

} // namespace

void NoteScoreUI::OnStart() {
    _labelTemplate->SetActive(false);
    _pool.InitializeCreateCount = _createCount;
    _pool.ExpandCreateCount = _extendCreateCount;
    _pool.OnTake = Bind(this, &NoteScoreUI::ShowLabel);
    _pool.OnRelease = Bind(this, &NoteScoreUI::PutAway);
    _pool.OnObjectDestroy = [](Label label) { label->GetNode().Destroy(); };
    _pool.SetOnCreate(Bind(this, &NoteScoreUI::CreateLabel));
}

NoteScoreUI::Label NoteScoreUI::CreateLabel() {
    TextCountAnimation& label = CloneOf(*_labelTemplate, _poolParent);
    label.SetCount(0, false);
    return label;
}

void NoteScoreUI::ShowLabel(Label label) {
    label->GetNode().SetParent(_useParent, Keep::Local);
    label->SetActive(true);
    label->Initialize();
}

void NoteScoreUI::PutAway(Label label) {
    label->SetActive(false);
    label->GetNode().SetParent(_poolParent, Keep::Local);
    label->GetNode().SetLocalPosition(Vec2{0});
}

void NoteScoreUI::SetNoteScore(int points, Ref<Node> source) {
    if (!source || !_endLine) return;
    const auto handle = _pool.Take();
    const Label label = handle.Value();
    label->SetCount(points);
    // A label that faded out last time comes back from the pool with alpha 0.
    label->_animationText->SetAlpha(1);
    label->GetNode().SetPosition(Vec2(source->Position()));
    StartTask(Track(handle, source));
}

Routine NoteScoreUI::Track(ObjectPool<Label>::Wrapper handle, Ref<Node> source) {
    const Label label = handle.Value();
    const auto isAboveEnd = [&] { return source && source->Position().y > _endLine->Position().y; };
    co_await Wait::Frame();
    // Ends at the end line, after the time limit, when play stops or when the source is gone.
    for (float time = 0; isAboveEnd() && time <= _limitTime && _isGamePlay; time += Time::Delta()) {
        label->GetNode().SetPosition(Vec2(source->Position()));
        co_await Wait::Frame();
    }
    // A label still above the line fades out over half a second; one that reached it, or lost its
    // source, goes straight back to the pool.
    if (isAboveEnd()) co_await Tween::Alpha(label->_animationText, 1, 0, kFadeTime);
    handle.Release();
}

} // namespace KVRT
