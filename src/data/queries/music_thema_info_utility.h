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

    // Always completes: at once from the cache, and with no asset for an unknown theme or a failed load. The cached
    // pictures are decoded ahead for a song about to draw them, unless `toDraw` is false.
    void GetIngameThema(int themaIndex, ThemaCallback complete, bool toDraw = true);
    static Routine LoadIngameThema(int themaIndex, ThemaCallback complete);

    // The cache keeps each theme's animation for the run and its pictures only as their files, which the next draw,
    // or an answer from the cache, decodes again: a theme shown once, in a song or the book's preview, would else
    // keep its whole atlas on the graphics device through every screen after.
    void KeepPicturesAsFiles();

    void ClearAllThemaData() { ClearAll_InGameThema(); }
    void ClearAll_InGameThema() { _ingameThemas.clear(); }

private:
    std::map<int, std::shared_ptr<SkeletonData>> _ingameThemas;
};

} // namespace KVRT
