#pragma once

#include "engine/scene/template.h"
#include "gamemode/notes/guitar_note_base.h"

namespace engine {
class Image;
}

namespace KVRT {
class SpriteAnimationObject;
struct MusicInfoCSVData;
} // namespace KVRT

namespace KVRT::GameMode {

class GameModeManager;

// Makes every note and flying icon while the song loads, so that playing only has to show them.
class NoteObjPoolManager : public CommonBehaviour {
public:
    using NotePool = ObjectPool<Ref<GuitarNoteBase>>;
    using IconPool = ObjectPool<Ref<Image>>;
    using Prefab = std::shared_ptr<Template>;

    // A skin's templates are these with "_" and its `PrefabName` appended.
    static constexpr const char* RESOURCES_PATH = "InGameNote/";
    static constexpr const char* DEFAULT_TAP_NOTE = "TapNote";
    static constexpr const char* DEFAULT_LONG_NOTE = "LongNote";
    static constexpr const char* DEFAULT_MISS_NOTE = "MissNote";

    void Init(int musicIndex, Ref<GameModeManager> gm);
    Routine CreateAllNotePools();
    void DisposeAll();

    void OnDestroy() override { DisposeAll(); }

    NotePool TapNotePool, LongNotePool, MissNotePool, BonusNotePool;
    NotePool BonusBoxNotePool, BombBoxNotePool, MaterialBoxNotePool, PotionNotePool;
    ObjectPool<Ref<SpriteAnimationObject>> BonusPointPool;
    IconPool BonusBoxIconPool, MaterialBoxIconPool;

    int _tapNoteCreateCount = 15, _longNoteCreateCount = 15, _missNoteCreateCount = 15;
    int _bonusBoxNoteCreateCount = 5, _bombBoxNoteCreateCount = 5;
    int _materialNoteCreateCount = 5, _potionNoteCreateCount = 5;
    int _extendCreateCount = 2;

    Prefab _tapNotePrefab, _longNotePrefab, _missNotePrefab, _bonusNotePrefab, _bonusPointPrefab;
    Prefab _bonusBoxNotePrefab, _bonusBoxIconPrefab, _bombNotePrefab;
    Prefab _materialNotePrefab, _materiallBoxIconPrefab, _potionNotePrefab;
    Ref<Node> _tapNoteParent, _longNoteParent, _missNoteParent, _bonusNoteParent, _bonusPointParent;
    Ref<Node> _bonusBoxNoteParent, _bonusBoxIconParent, _bombNoteParent;
    Ref<Node> _materialNoteParent, _materialBoxIconParent, _potionNoteParent;

    // The skin of the song's notes: its own, else one lent for this play (given back for good when `take`), else the
    // player's.
    static int NoteSkinFor(int musicIndex, bool take);

private:
    void SetNoteSkin();
    template <class T>
    void CreatePool(ObjectPool<Ref<T>>& pool, int count, Prefab prefab, Ref<Node> parent);
    void Connect(GuitarNoteBase& note);
    void Connect(SpriteAnimationObject& point);
    void Connect(Image&) {}

    Ref<GameModeManager> _gm;
    int _musicIndex = 0;
    const MusicInfoCSVData* _musicInfo = nullptr;

    WIRED(_tapNoteParent, _longNoteParent, _missNoteParent, _bonusNoteParent, _bonusPointParent, _bonusBoxNoteParent,
          _bonusBoxIconParent, _bombNoteParent, _materialNoteParent, _materialBoxIconParent, _potionNoteParent)
};

} // namespace KVRT::GameMode
