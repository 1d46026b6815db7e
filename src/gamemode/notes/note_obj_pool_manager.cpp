/*
 * Builds and disposes of the object pools for one song's notes, bonus points and box icons. Init
 * has to supply the game mode and the song first; CreateAllNotePools then resolves the skin, loads
 * the skinned prefabs and sets up the pools over several frames. A note is wired to the game mode
 * when it is created and keeps those callbacks while it goes in and out of its pool.
 */
#include "gamemode/notes/note_obj_pool_manager.h"

#include "core/assets/addressable_loader.h"
#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "gamemode/notes/guitar_tap_note.h"
#include "gamemode/play/game_mode_manager.h"
#include "ui/effects/sprite_animation_object.h"
#include "ui/util/global_value_utility.h"

namespace KVRT::GameMode {
namespace {

// For kind Tap and skin Neon it tries Tap_Neon, then plain Tap. The result is empty if neither
// loads, and the pool then creates empty references.
NoteObjPoolManager::Prefab LoadSkinned(std::string_view kind, std::string_view skin) {
    const auto load = [](const std::string& name) {
        return AddressableLoader::Load<Template>(NoteObjPoolManager::RESOURCES_PATH + name, AssetFolder::Prefabs,
                                                 AssetGroup::GameScene);
    };
    const auto skinned = load(fmt::format("{}_{}", kind, skin));
    return skinned ? skinned : load(std::string(kind));
}

} // namespace

void NoteObjPoolManager::Init(int musicIndex, Ref<GameModeManager> gm) {
    _gm = gm;
    _musicIndex = musicIndex;
    _musicInfo = MusicInfoUtility::GetMusicInfoData(musicIndex);
}

template <class T>
void NoteObjPoolManager::CreatePool(ObjectPool<Ref<T>>& pool, int count, Prefab prefab, Ref<Node> parent) {
    pool.InitializeCreateCount = count;
    pool.ExpandCreateCount = _extendCreateCount;
    pool.OnTake = [](Ref<T> object) {
        // Creation yields an empty reference when the prefab is missing or lacks the component.
        if (!object) return;
        object->GetNode().SetLocalPosition(Vec3(0));
        object->SetActive(true);
    };
    // A note keeps its own pool handle, which ReleaseWrapper needs to send it back.
    if constexpr (std::same_as<T, GuitarNoteBase>) {
        pool.OnTakeWrapper = [](GuitarNoteBase::Wrapper handle) {
            if (handle.Value()) handle.Value()->SetNoteWrapper(handle);
        };
    }
    pool.OnRelease = [](Ref<T> object) {
        if (object) object->SetActive(false);
    };
    pool.OnObjectDestroy = [](Ref<T> object) {
        if (object) object->GetNode().Destroy();
    };
    pool.SetOnCreate(Bind(this, [prefab, parent](NoteObjPoolManager& self) -> Ref<T> {
        if (!prefab) return {};
        Node& copy = prefab->Instantiate(parent);
        copy.SetActive(false);
        const Ref<T> object = copy.Get<T>();
        if (object) self.Connect(*object);
        return object;
    }));
}

Routine NoteObjPoolManager::CreateAllNotePools() {
    if (!_gm || !_musicInfo) co_return;
    // Has to come first: CreatePool copies the prefab reference, so a skin chosen later would not
    // reach a pool already set up.
    SetNoteSkin();
    co_await Wait::Frame();
    CreatePool(TapNotePool, _tapNoteCreateCount, _tapNotePrefab, _tapNoteParent);
    co_await Wait::Frame();
    CreatePool(LongNotePool, _longNoteCreateCount, _longNotePrefab, _longNoteParent);
    co_await Wait::Frame();
    CreatePool(MissNotePool, _missNoteCreateCount, _missNotePrefab, _missNoteParent);
    co_await Wait::Frame();
    // The song's bonus tile count sizes both pools, one point for each tile.
    CreatePool(BonusNotePool, _musicInfo->BonusTiles, _bonusNotePrefab, _bonusNoteParent);
    CreatePool(BonusPointPool, _musicInfo->BonusTiles, _bonusPointPrefab, _bonusPointParent);
    co_await Wait::Frame();
    CreatePool(BonusBoxNotePool, _bonusBoxNoteCreateCount, _bonusBoxNotePrefab, _bonusBoxNoteParent);
    CreatePool(BonusBoxIconPool, _bonusBoxNoteCreateCount, _bonusBoxIconPrefab, _bonusBoxIconParent);
    co_await Wait::Frame();
    CreatePool(BombBoxNotePool, _bombBoxNoteCreateCount, _bombNotePrefab, _bombNoteParent);
    co_await Wait::Frame();
    CreatePool(MaterialBoxNotePool, _materialNoteCreateCount, _materialNotePrefab, _materialNoteParent);
    CreatePool(MaterialBoxIconPool, _materialNoteCreateCount, _materiallBoxIconPrefab, _materialBoxIconParent);
    CreatePool(PotionNotePool, _potionNoteCreateCount, _potionNotePrefab, _potionNoteParent);
}

// A skin lent for a preview or a special chance serves one song.
int NoteObjPoolManager::NoteSkinFor(int musicIndex, bool take) {
    const MusicInfo* record = DataManager::PlayerInfo.MusicInfo.GetMusicInfo(musicIndex);
    int skin =
        record && record->NoteSkinIndex > 0 ? record->NoteSkinIndex : DataManager::PlayerInfo.GlobalNoteSkinIndex;
    // Zero means nothing is lent. With song skin 3 and preview skin 7 during highlight play the
    // result is 7; taking it clears the loan, so the next call gives 3. The special chance is
    // applied last and wins over a preview.
    const auto borrow = [&](bool applies, int& lent) {
        if (applies && lent != 0) skin = take ? std::exchange(lent, 0) : lent;
    };
    borrow(DataManager::InGameInfo.IsHighLightPlay, GlobalValueUtility::gPreviewNoteSkinIndex);
    borrow(DataManager::InGameInfo.IsSpecialChance, GlobalValueUtility::gSpecialChanceNoteSkinIndex);
    return skin;
}

// This uses up a lent skin, so a second call would pick the ordinary one. Without a skin record
// the present prefabs stay as they are.
void NoteObjPoolManager::SetNoteSkin() {
    const MusicNoteSkinInfoCSVData* skin = MusicNoteSkinInfoUtility::GetMusicNoteSkin(NoteSkinFor(_musicIndex, true));
    if (!skin) return;
    _tapNotePrefab = LoadSkinned(DEFAULT_TAP_NOTE, skin->PrefabName);
    _longNotePrefab = LoadSkinned(DEFAULT_LONG_NOTE, skin->PrefabName);
    _missNotePrefab = LoadSkinned(DEFAULT_MISS_NOTE, skin->PrefabName);
}

// Runs once per created object; running it on each take would add the same listeners again.
void NoteObjPoolManager::Connect(GuitarNoteBase& note) {
    note._judgeMentCallback = Bind(_gm, &GameModeManager::CheckJudgeMent);
    note._judgeMentDefaultCallback = Bind(_gm, &GameModeManager::DefaultJudgeMent);
    // Sets the opening BPM directly, since the callback below brings just the later changes.
    note.ChangeBPM(_musicInfo->StartBpm(), false);
    _gm->_bpmChangeCallback.Add(Bind(note, &GuitarNoteBase::ChangeBPM));
    // Keeps a waiting note from accepting touches until StartNote or a state change puts it in
    // play.
    note.SetGameState(GameState::State_None);
    _gm->_gameStateChangeCallback.Add(Bind(note, &GuitarNoteBase::SetGameState));
    // The pools hold base class references, so the cast picks out the taps.
    if (auto* tap = dynamic_cast<GuitarTapNote*>(&note)) {
        _gm->_noteHitCallback.Add(Bind(tap, &GuitarTapNote::NoteHitCallback));
    }
}

void NoteObjPoolManager::Connect(SpriteAnimationObject& point) {
    point._endPosCallBack.Add(Bind(_gm, &GameModeManager::AddBonusPoint));
}

void NoteObjPoolManager::DisposeAll() {
    // A newly added pool has to be disposed of here as well.
    for (NotePool* pool : {&TapNotePool, &LongNotePool, &MissNotePool, &BonusNotePool, &BonusBoxNotePool,
                           &BombBoxNotePool, &MaterialBoxNotePool, &PotionNotePool}) {
        pool->Dispose();
    }
    BonusPointPool.Dispose();
    BonusBoxIconPool.Dispose();
    MaterialBoxIconPool.Dispose();
}

} // namespace KVRT::GameMode
