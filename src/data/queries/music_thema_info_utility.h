#pragma once

#include <map>
#include <memory>

#include "data/tables/music_records.h"
#include "data/tables/table.h"
#include "engine/base/callback.h"
#include "engine/routine/routine.h"

namespace engine {
class SkeletonData;
}

namespace KVRT {

// The themes of note play and a cache of their animations.
class MusicThemaInfoUtility {
public:
    using ThemaCallback = Action<std::shared_ptr<SkeletonData>>;

    static MusicThemaInfoUtility& Instance();

    static const Table<MusicThemaInfoCSVData>& ThemaTableData();
    static const MusicThemaInfoCSVData* GetThemaData(int themaIndex);
    static const MusicThemaInfoCSVData* GetThemaDataByRecipe(int recipeIndex);
    static void CheckEnumList();

    // Always completes: at once from the cache, and with no asset for an unknown theme or a failed load.
    void GetIngameThema(int themaIndex, ThemaCallback complete);
    static Routine LoadIngameThema(int themaIndex, ThemaCallback complete);

    void ClearAllThemaData() { ClearAll_InGameThema(); }
    void ClearAll_InGameThema() { _ingameThemas.clear(); }

private:
    std::map<int, std::shared_ptr<SkeletonData>> _ingameThemas;
};

} // namespace KVRT
