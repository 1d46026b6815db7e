#pragma once

#include <vector>

#include "core/pool/object_pool.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "gamemode/input/object_input_base.h"
#include "gamemode/notes/note_report.h"
#include "gamemode/notes/skin_utility.h"

namespace KVRT::GameMode {

// A falling note. It decides only whether a touch counts; what the touch is worth is the game mode's to say.
// Its group's origin is the middle of its lower edge.
class GuitarNoteBase : public ObjectInputBase {
public:
    enum class NoteStateType { None, Normal, Hit, JudgeMentOut };
    using Sprites = std::vector<std::shared_ptr<Sprite>>;
    using Renderers = std::vector<Ref<SpriteRenderer>>;
    using Wrapper = ObjectPoolWrapper<Ref<GuitarNoteBase>>;
    using NoteSkinGroup = SkinUtility::NoteSkinGroup;

    // The hit effect of one face variant.
    struct BaseEffect {
        int Key = 0;
        Sprites BaseEffect_SuccessAniSprites;
    };

    explicit GuitarNoteBase(GuitarNoteType type) : _noteType(type) {}

    int Index() const { return _start.noteIndex; }
    NoteLine Line() const { return _start.noteLine; }
    int BaseStartTick() const { return _start.baseStartTick; }
    int BaseEndTick() const { return _start.baseEndTick; }
    int NoteStartTick() const { return _start.noteStartTick; }
    int NoteLength() const { return int(_start.noteLength); }
    int ScorePoint() const { return _start.scorePoint; }
    std::span<const GuitarSoundInfo> SoundInfoList() const { return _start.soundList; }
    const NoteTiming& Timing() const { return _start.timing; }
    GuitarNoteType NoteType() const { return _noteType; }
    NoteStateType NoteState() const { return _noteState; }
    Ref<Node> NoteGroup() const { return _noteGroup; }
    float NoteHeight() const { return _noteHeight; }
    // A tap or a hold: one that the song cannot do without.
    bool IsChartNote() const { return _noteType == GuitarNoteType::Tap || _noteType == GuitarNoteType::Long; }
    // Neither hit nor judged out yet.
    bool IsPending() const { return _noteState == NoteStateType::Normal; }
    bool IsJudgeMentValid() const;
    bool IsStartNote() const { return _isStartNote; }
    bool IsInput() const { return _input; }

    void StartNote(const NoteStartInfo& start);
    // Once it is a whole tile past the end of its lane.
    virtual bool IsNoteEnd() const;
    virtual void Initialize();
    virtual void ChangeBPM(float bpm, bool isChangeBPM) {}
    virtual void SetBpm(float bpm, bool isChange, const NoteTiming& timing) { _start.timing = timing; }
    virtual void SetSkin(const NoteSkinGroup& skin) {}
    virtual void SetGamePlayStartNote(bool isStartNote) { _isStartNote = isStartNote; }
    // Gives a note that was judged out another chance.
    virtual void SetRestart() { SetNoteState(NoteStateType::Normal); }
    virtual void SetMute(bool mute) { _isMute = mute; }
    virtual void SetNoteWrapper(Wrapper wrapper) { _noteWrapper = std::move(wrapper); }
    virtual void ReleaseWrapper();
    virtual void SetGameState(GameState state) { _gameState = state; }
    virtual void SetNoteState(NoteStateType state) { _noteState = state; }
    virtual void SetHitAction(JudgeMent judgement, bool judgeMentOut);
    virtual void SetJudgeMentValid(bool active);
    virtual void UpdateMove(float playTime, const NoteTiming& timing);

    Ref<Node> InputObject() const override { return _collider->GetNode(); }
    bool ValidInputDown() const override;

    GuitarJudgeMentCallback _judgeMentCallback;
    GuitarDefaultJudgeMentCallback _judgeMentDefaultCallback;

    Ref<Node> _noteGroup;
    Ref<Node> _noteScalePositionGroup; // stretched by the note's length in tiles
    Ref<BoxCollider> _collider;        // the touch target
    Ref<BoxCollider> _colliderObj;     // switched off by a hit
    Ref<SortingGroup> _sortingGroup;
    float _baseNoteHeight = 3.22f; // of one tile
    Renderers _notes;              // what blinks

    Ref<SpriteRenderer> _skinNote; // lies over the face and fades on a hit
    float _fadeNoteTime = 0;
    Ref<SpriteRenderer> _baseNote_Normal;
    std::shared_ptr<Sprite> _baseNote_NormalSprite;
    Sprites _noteVariousSprites;
    Sprites _baseNote_SuccessAniSprites;
    std::vector<float> _baseSuccessSpritesAniDelay;

    Ref<SpriteRenderer> _baseEffect;
    Sprites _baseEffect_SuccessAniSprites;
    std::vector<BaseEffect> _baseEffect_SuccessAniSpriteList; // used when the list above is empty
    std::vector<float> _baseEffectSpritesAniDelay;

    Ref<SpriteRenderer> _baseLightEffect;
    Sprites _baseLightEffect_SuccessAniSprites;
    std::vector<float> _baseLightEffectSpritesAniDelay;

protected:
    static constexpr float kPopSeconds = 0.02f, kCatchSeconds = 0.05f, kMistakeSeconds = 0.2f;

    static void Vibrate(float seconds);
    static void SetShown(const Renderers& renderers, bool shown);
    static void SetOpacity(const Renderers& renderers, float alpha);
    // The wait outlives the note, and stands still during a pause.
    static void PlaySound(FXSound sound, float volume, float delay = 0);

    void SetJudgeMent(bool judgeMentOut);
    NoteReport Report(GuitarNoteType type, Ref<Node> pos) const;
    void PlayNoteSounds() const;
    float LengthInTiles() const;
    // The vertical scale at which a piece one tile high fills the note between two caps.
    float CenterScale(float topSize, float bottomSize) const;

    void StartHitAnimations();
    void StartBlink();
    void StopBlink() { _blinkTask.Stop(); }
    // Stops the blinking and leaves the blink layer fully visible.
    void ShowBlinkLayer();
    Routine Fade(std::span<const Ref<SpriteRenderer>> renderers, float to, float seconds);

    JudgeMent _judgeMent = JudgeMent::Invalid;
    bool _isMute = false;
    int _skinIndex = 0;

private:
    const Sprites& EffectFrames() const;
    Routine DefaultHitAnimation();
    Routine DefaultEffectAnimation();
    Routine DefaultLightEffectAnimation();
    Routine ShowEffect(Ref<SpriteRenderer> display, std::span<const std::shared_ptr<Sprite>> frames,
                       std::span<const float> delays);
    Routine JudgeMentOutAnimation();

    GuitarNoteType _noteType;
    NoteStartInfo _start;
    NoteStateType _noteState = NoteStateType::None;
    GameState _gameState = GameState::State_None;
    float _noteHeight = 0;
    float _judgeMentRate = 0;
    bool _judgeMentValid = false, _input = false, _isStartNote = false;
    Wrapper _noteWrapper;
    Task _blinkTask;
};

} // namespace KVRT::GameMode
