#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/common_behaviour.h"
#include "engine/canvas/color_gradient.h"
#include "gamemode/display/phase_bg_note.h"

namespace engine {
class SkeletonData;
class SkeletonGraphic;
class Template;
} // namespace engine

namespace KVRT {
class GradientImage;
struct MusicThemaInfoCSVData;
} // namespace KVRT

namespace KVRT::GameMode {

// The theme behind the notes: a gradient and a skeleton that move on with each of a song's three steps. Whatever a
// theme lacks stays as the scene has it. A tower's song, played in the game's own look, shows its tower's scenery in
// place of the theme's skeleton; a theme the player chose keeps its own.
class InGameThemaBGManager : public CommonBehaviour {
public:
    static constexpr int kSteps = 3;

    Routine Init(int musicIndex);
    // That theme at its first step, whatever the song; a preview shows one so.
    Routine ShowThema(int themaIndex);
    void SetStep(int step);
    // Empties the tracks that the later steps of a layered theme have added.
    void ClearSpecialThemaAnimation();
    int ThemaIndex() const { return _themaIndex; }
    const MusicThemaInfoCSVData* Thema() const { return _thema; }
    bool IsLayered() const;
    bool IsTowerSceneryShown() const { return bool(_towerSpine); }
    int CurrentStep() const { return _step; }

    // Drifting background notes.
    void StartSecondPhase() { StartPhase(TowerNotePhase, _towerNoteTemplate); }
    void StartLastPhase() { StartPhase(LastStarPhase, _starNoteTemplate); }
    void FadePrticle(bool fadeIn);
    void GameEnd();

    void OnDestroy() override;

    Ref<GradientImage> _gradient;
    std::vector<Ref<Node>> _stepObjects;
    Ref<SkeletonGraphic> _bgSpine;
    Ref<Node> _towerParent;
    Ref<PhaseBGNote> _towerNoteTemplate, _starNoteTemplate;
    Ref<Node> _phaseParent, _phaseStart, _phaseEnd, _phaseControl;
    float _changeTime = 0.5f, _mixTime = 1;
    int _bgPhaseMaxCount = 20;

    // The theme that the song plays in: its own, else one lent for this play (given back for good when `take`), else
    // the player's.
    static int ThemaIndexFor(int musicIndex, bool take);

private:
    using ColorKeys = std::vector<ColorGradient::ColorKey>;

    void ShowSkeleton(std::shared_ptr<SkeletonData> data);
    void RequestTowerScenery(int towerIndex);
    void ShowTowerScenery(std::shared_ptr<Template> scenery);
    void PlayTowerStep();
    void PlayStep();
    void AddLayers();
    void QueueOnTrack(const std::string& animation);
    ColorKeys KeysOf(int step) const;
    void SetGradient(const ColorKeys& keys);
    void BlendGradient(const ColorKeys& next);

    void CreatePool(PhaseBGNote::Pool& pool, Ref<PhaseBGNote> original);
    void StartPhase(PhaseBGNote::Pool& pool, Ref<PhaseBGNote> original);

    int _themaIndex = 0, _step = 0;
    const MusicThemaInfoCSVData* _thema = nullptr;
    Ref<Node> _towerScenery;          // the tower's, when it shows
    Ref<SkeletonGraphic> _towerSpine; // its skeleton, which moves on with the steps
    bool _isThemaAnswered = false;
    Tween _gradientTween;
    int _track = 0;           // where the next layered animation goes
    int _firstLayerTrack = 0; // the first one above those of the opening step
    PhaseBGNote::Pool TowerNotePhase, LastStarPhase;
    std::vector<Ref<PhaseBGNote>> _useNotes;

    // A preview of a theme has no drifting notes, and never starts them: only the play scene fills those.
    WIRED(_gradient, _bgSpine)
};

} // namespace KVRT::GameMode
