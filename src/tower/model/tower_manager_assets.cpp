#include "core/assets/addressable_loader.h"
#include "data/queries/tower_queries.h"
#include "engine/assets/atlas.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "tower/model/tower_manager.h"
#include "tower/view/tower_item.h"

namespace KVRT {
namespace {

void LoadIconAtlas(const std::string& name, TowerManager::AtlasCallback loaded) {
    AddressableLoader::LoadAsync<Atlas>("IconAtlas/" + name, AssetFolder::Atlas, AssetGroup::LobbyScene,
                                        std::move(loaded));
}

} // namespace

Routine TowerManager::LoadSAsyncTowerData(Action<> loadedComplete) {
    if (!TowerInfoUtility::TowerInfoTableData().IsLoaded()) co_return;
    for (const auto& [index, floor] : std::exchange(_towerObjDic, {})) {
        if (floor) floor->Destroy();
    }

    const auto towers = _towerInfoCSVData;
    for (const auto* tower : towers) {
        const AssetLoad load = AddressableLoader::LoadAsync<Template>("FloorPrefabs/" + tower->PrefabName,
                                                                      AssetFolder::Prefabs, AssetGroup::LobbyScene);
        co_await load;
        // Asked only now, because a second `Initialize` may be loading alongside.
        if (_towerObjDic.contains(tower->Index)) continue;

        Guarded("Floor template " + tower->PrefabName, [&] {
            const auto design = load.Result<Template>();
            if (!design) throw std::runtime_error("it is missing");
            Node& floor = design->Instantiate(GetNode());
            floor.SetLocalPosition(Vec3(0));
            floor.SetScale(1.f);
            floor.SetActive(false);
            _towerObjDic.emplace(tower->Index, floor);
        });
    }
    loadedComplete();
}

Ref<Node> TowerManager::GetTowerObject(int towerIndex) const {
    const auto floor = _towerObjDic.find(towerIndex);
    return floor == _towerObjDic.end() ? nullptr : floor->second;
}

std::shared_ptr<SkeletonData> TowerManager::GetInteriorSpine(int towerIndex, int interiorIndex,
                                                             TowerInteriorType type) const {
    const Ref<Node> floor = GetTowerObject(towerIndex);
    const Ref<TowerItem> view = floor ? floor->Get<TowerItem>() : nullptr;
    const TowerInteriorInfoCSVData* row = TowerInteriorInfoUtility::GetInteriorData(interiorIndex);
    if (!view || !row || row->Order < 1 || row->Order > std::ssize(view->GetTowerInteriorItems())) return nullptr;

    const Ref<TowerInteriorItem> slot = view->GetTowerInteriorItems()[row->Order - 1];
    if (!slot) return nullptr;
    const auto variant = slot->GetSkeletonData(type);
    return variant ? variant : slot->GetSkeletonData(TowerInteriorType::TypeA);
}

void TowerManager::LoadAsyncTowerIcon(AtlasCallback loadedComplete) {
    if (_towerIconAtlas) return loadedComplete(_towerIconAtlas);
    LoadIconAtlas(TowerIconName, Bind(this, [loadedComplete](TowerManager& self, std::shared_ptr<Atlas> atlas) {
                      self._towerIconAtlas = atlas;
                      loadedComplete(atlas);
                  }));
}

void TowerManager::GetFloorAtlas(int towerIndex, AtlasCallback loadedComplete) {
    if (const auto cached = _spriteAtlasDic.find(towerIndex); cached != _spriteAtlasDic.end()) {
        return loadedComplete(cached->second);
    }
    LoadAsyncTowerAtlas(towerIndex, std::move(loadedComplete));
}

void TowerManager::LoadAsyncTowerAtlas(int towerIndex, AtlasCallback loadedComplete) {
    const auto* tower = TowerInfoUtility::GetTowerInfoData(towerIndex);
    if (!tower) return;
    LoadIconAtlas(tower->IconName,
                  Bind(this, [towerIndex, loadedComplete](TowerManager& self, std::shared_ptr<Atlas> atlas) {
                      self._spriteAtlasDic[towerIndex] = atlas;
                      loadedComplete(atlas);
                  }));
}

} // namespace KVRT
