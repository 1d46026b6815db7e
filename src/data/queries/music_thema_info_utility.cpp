/*
 * Looks up theme rows and loads their skeleton animations, keeping the loaded ones in a cache by
 * theme index. `GetIngameThema` answers from that cache or starts `LoadIngameThema`, whose
 * callback fills it. `KeepPicturesAsFiles` reduces the pictures but leaves the cache entries, so
 * later requests still find them.
 */
#include "data/queries/music_thema_info_utility.h"

#include "core/assets/addressable_loader.h"
#include "core/tasks/common_utility.h"
#include "data/queries/query_support.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_data.h"

namespace KVRT {

using namespace queries;

MusicThemaInfoUtility& MusicThemaInfoUtility::Instance() {
    static MusicThemaInfoUtility instance;
    return instance;
}

const Table<MusicThemaInfoCSVData>& MusicThemaInfoUtility::ThemaTableData() {
    return Tables().MUSIC_THEMAINFO;
}

const MusicThemaInfoCSVData* MusicThemaInfoUtility::GetThemaData(int themaIndex) {
    return ByIndex(ThemaTableData(), themaIndex);
}

const MusicThemaInfoCSVData* MusicThemaInfoUtility::GetThemaDataByRecipe(int recipeIndex) {
    return ThemaTableData().Find(&MusicThemaInfoCSVData::RecipeIndex, recipeIndex);
}

void MusicThemaInfoUtility::CheckEnumList() {
    using Thema = MusicThemaInfoCSVData;
    constexpr auto kPrefix = "MusicThemaInfo RemoveAt : ";
    // The second pass sees only the rows that the first one left, so a row goes if either column
    // is unknown.
    DropUnknown<Thema::AnimationType>(Tables().MUSIC_THEMAINFO, &Thema::animationType, kPrefix);
    DropUnknown<Thema::AnchorType>(Tables().MUSIC_THEMAINFO, &Thema::anchorType, kPrefix);
}

void MusicThemaInfoUtility::GetIngameThema(int themaIndex, ThemaCallback complete, bool toDraw) {
    if (const auto cached = _ingameThemas.find(themaIndex); cached != _ingameThemas.end()) {
        // Those the device holds are drawn as they are: decoded again, their pixels would stand beside the copy.
        for (const auto& picture : cached->second->Pictures()) {
            if (toDraw && !picture->deviceCopy) picture->DecodeAhead();
        }
        return complete(cached->second);
    }

    CommonUtility::StartTask(LoadIngameThema(themaIndex, [themaIndex, complete](std::shared_ptr<SkeletonData> asset) {
        // Stored before `complete` runs, so a request made from inside the callback already hits
        // the cache. A failed load is not stored, and the next request tries again.
        if (asset) Instance()._ingameThemas[themaIndex] = asset;
        complete(asset);
    }));
}

void MusicThemaInfoUtility::KeepPicturesAsFiles() {
    for (const auto& [index, thema] : _ingameThemas) {
        for (const auto& picture : thema->Pictures()) {
            // One being made is for a song about to draw it.
            if (!picture->IsDecodeBegun() || picture->IsDecoded()) picture->KeepOnlyTheSource();
        }
    }
}

// Does not touch the cache itself. The callback is taken by value because the coroutine outlives
// the call that starts it; an unknown theme completes before the first wait.
Routine MusicThemaInfoUtility::LoadIngameThema(int themaIndex, ThemaCallback complete) {
    const auto* thema = GetThemaData(themaIndex);
    if (!thema) co_return complete(nullptr);

    const auto load = AddressableLoader::LoadAsync<SkeletonData>("SpineThema/" + thema->FileName,
                                                                 AssetFolder::SpineThema, AssetGroup::GameScene);
    co_await load;
    complete(load.Result<SkeletonData>());
}

} // namespace KVRT
