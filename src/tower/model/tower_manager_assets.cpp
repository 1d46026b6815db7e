#include "core/assets/addressable_loader.h"
#include "data/queries/tower_queries.h"
#include "data/state/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_pictures.h"
#include "layouts/tower/tower_parts.h"
#include "tower/model/tower_manager.h"
#include "tower/view/tower_item.h"

namespace KVRT {
namespace {

PlayerInfoData& player = DataManager::PlayerInfo;

void LoadIconAtlas(const std::string& name, TowerManager::AtlasCallback loaded) {
    AddressableLoader::LoadAsync<Atlas>("IconAtlas/" + name, AssetFolder::Atlas, AssetGroup::LobbyScene,
                                        std::move(loaded));
}

std::string TemplateAddress(const TowerInfoCSVData& tower) {
    return AddressableLoader::GetAssetPath("FloorPrefabs/" + tower.PrefabName, AssetFolder::Prefabs);
}

// A kept design's pictures, gathered once as it is built: a scroll asks for those of the floors in view at every
// floor it passes, and gathering them took a tenth of such a frame. A floor view cloned from the design asks its own
// skeletons, so its copy holds none.
class DesignPictures : public Component {
public:
    explicit DesignPictures(std::set<std::shared_ptr<Texture>> pictures) : pictures(std::move(pictures)) {}
    DesignPictures(const DesignPictures& original) : Component(original) {}
    std::set<std::shared_ptr<Texture>> pictures;
};

std::set<std::shared_ptr<Texture>> PicturesOf(const Node& design) {
    if (const auto held = design.Get<DesignPictures>()) return held->pictures;
    return SkeletonPictures(design);
}

} // namespace

// Each tower's floor is built when it is first asked for: every one holds its pictures, and a player sees the floors
// of a few towers at a time, a new player one floor until the floor picker shows them all.
Routine TowerManager::LoadSAsyncTowerData(Action<> loadedComplete) {
    if (!TowerInfoUtility::TowerInfoTableData().IsLoaded()) co_return;
    for (const auto& [index, floor] : std::exchange(_towerObjDic, {})) {
        if (floor) floor->Destroy();
    }
    _keptAsFiles.clear();
    PrepareTowerObject(0);
    PrepareOpeningTowerObjects();
    loadedComplete();
}

Ref<Node> TowerManager::GetTowerObject(int towerIndex) const {
    if (const auto floor = _towerObjDic.find(towerIndex); floor != _towerObjDic.end() && floor->second) {
        // Its pictures decode beside the rest of the frame that asked.
        if (_keptAsFiles.erase(towerIndex)) {
            for (const auto& picture : PicturesOf(*floor->second)) Assets::SendSoon(picture);
        }
        return floor->second;
    }
    const Ref<Node> built = BuildTowerObject(towerIndex);
    // Asked for before it was ready, it is finished at once; what was loaded ahead is the design's now.
    if (towerIndex == _preparingTower) {
        _preparation.reset();
        _preparingTower = 0;
    }
    std::erase_if(_openingPreparations, [towerIndex](const auto& entry) { return entry.first == towerIndex; });
    return built;
}

Ref<Node> TowerManager::BuildTowerObject(int towerIndex) const {
    const auto tower = std::ranges::find(_towerInfoCSVData, towerIndex, &TowerInfoCSVData::Index);
    if (tower == _towerInfoCSVData.end()) return nullptr;

    Ref<Node> built;
    Guarded("Floor template " + (*tower)->PrefabName, [&] {
        const auto design = Template::Find(TemplateAddress(**tower));
        if (!design) throw std::runtime_error("it is missing");
        Node& floor = design->Instantiate(const_cast<TowerManager*>(this)->GetNode());
        floor.SetLocalPosition(Vec3(0));
        floor.SetScale(1.f);
        floor.SetActive(false);
        built = floor;
    });
    // One holds all its tower's pictures, and the floor picker and the book ask for every tower's: the others serve
    // their caller in this frame, and go at its end.
    const bool kept = IsInPlayersTower(towerIndex);
    if (built && kept) {
        _towerObjDic[towerIndex] = built;
        auto& parsed = _parsedSkeletons[towerIndex];
        parsed.clear();
        for (const auto& spine : built->GetAllInChildren<SkeletonGraphic>(Search::All)) {
            if (spine->Data()) parsed.push_back(spine->Data()->Parsed());
        }
        built->Add<DesignPictures>(SkeletonPictures(*built));
    }
    if (built && !kept) built->Destroy();
    return built;
}

bool TowerManager::ParseAhead(int towerIndex, std::vector<std::shared_ptr<const SkeletonData>>& parsed) const {
    if (const auto floor = _towerObjDic.find(towerIndex); floor != _towerObjDic.end() && floor->second) return false;
    const auto tower = std::ranges::find(_towerInfoCSVData, towerIndex, &TowerInfoCSVData::Index);
    if (tower == _towerInfoCSVData.end()) return false;
    const auto design = Template::Find(TemplateAddress(**tower));
    if (!design) return false;
    const int before = SkeletonData::FilesParsed();
    for (const std::string& need : design->Needs()) {
        if (!SkeletonData::IsAddress(need)) continue;
        if (const auto bytes = Assets::ReadBytes(need)) parsed.push_back(SkeletonData::ParseAhead(need, *bytes));
    }
    return SkeletonData::FilesParsed() > before;
}

std::shared_ptr<TemplatePreparation> TowerManager::MakePreparation(int towerIndex) const {
    if (const auto floor = _towerObjDic.find(towerIndex); floor != _towerObjDic.end() && floor->second) return nullptr;
    const auto tower = std::ranges::find(_towerInfoCSVData, towerIndex, &TowerInfoCSVData::Index);
    if (tower == _towerInfoCSVData.end()) return nullptr;
    auto design = Template::Find(TemplateAddress(**tower));
    return design ? std::make_shared<TemplatePreparation>(std::move(design)) : nullptr;
}

void TowerManager::PrepareTowerObject(int towerIndex) {
    if (towerIndex == _preparingTower) return;
    _preparation.reset();
    _preparingTower = 0;
    if (towerIndex == 0 || !IsInPlayersTower(towerIndex)) return;
    // A design kept as files decodes those of its pictures that are not on the device while the view comes to it.
    if (const auto floor = _towerObjDic.find(towerIndex);
        floor != _towerObjDic.end() && floor->second && _keptAsFiles.contains(towerIndex)) {
        for (const auto& picture : PicturesOf(*floor->second)) {
            if (!picture->deviceCopy) picture->DecodeAhead();
        }
    }
    if ((_preparation = MakePreparation(towerIndex))) _preparingTower = towerIndex;
}

void TowerManager::PrepareOpeningTowerObjects() {
    _openingPreparations.clear();
    ShowLobbyTowerArt();
    std::vector<int> towers{CurTowerIndex};
    for (const TowerInteriorInfo& slot : player.TowerInteriorInfo.TowerInteriorInfoList()) {
        if (slot.Order <= 0 || slot.SelectType == TowerInteriorType::Default) continue;
        if (slot.State == TowerInteriorState::Wait || slot.State == TowerInteriorState::WaitComplete) {
            towers.push_back(slot.ParentIndex);
        }
    }
    const auto& floors = player.TowerInfo.TowerInfoList();
    for (auto floor = floors.rbegin(); floor != floors.rend() && floor - floors.rbegin() < 2; ++floor) {
        towers.push_back(floor->Index);
    }
    for (const int tower : towers) {
        if (std::ranges::find(_openingPreparations, tower, &decltype(_openingPreparations)::value_type::first) !=
            _openingPreparations.end()) {
            continue;
        }
        if (auto preparation = MakePreparation(tower)) _openingPreparations.emplace_back(tower, std::move(preparation));
    }
}

bool TowerManager::AreOpeningTowerObjectsReady() const {
    return std::ranges::all_of(_openingPreparations, [](const auto& entry) { return entry.second->IsReady(); });
}

// A step a frame; the design is built in a frame of its own once everything it needs is loaded and on the device.
// Those of the lobby's opening come first, and are built by the lobby.
void TowerManager::OnFrame() {
    for (const auto& [tower, preparation] : _openingPreparations) {
        if (preparation->IsReady()) continue;
        preparation->Step();
        return;
    }
    if (!_preparation) return;
    if (!_preparation->IsReady()) {
        _preparation->Step();
        return;
    }
    GetTowerObject(_preparingTower);
}

void TowerManager::KeepTowerObjectsOf(const std::vector<int>& inView, bool othersAsFiles) {
    if (_preparingTower != 0 && std::ranges::find(inView, _preparingTower) == inView.end()) PrepareTowerObject(0);
    std::erase_if(_openingPreparations,
                  [&inView](const auto& entry) { return std::ranges::find(inView, entry.first) == inView.end(); });
    const auto kept = [&](int index) {
        return index == CurTowerIndex || std::ranges::find(inView, index) != inView.end();
    };
    if (othersAsFiles) {
        // A picture that a design in view shares, such as the sign every floor shows, stays.
        std::set<std::shared_ptr<Texture>> shown;
        for (const auto& [index, floor] : _towerObjDic) {
            if (floor && kept(index)) shown.merge(PicturesOf(*floor));
        }
        for (const auto& [index, floor] : _towerObjDic) {
            if (!floor || kept(index) || !_keptAsFiles.insert(index).second) continue;
            for (const auto& picture : PicturesOf(*floor)) {
                if (!shown.contains(picture)) picture->KeepOnlyTheSource();
            }
        }
        return;
    }
    std::erase_if(_towerObjDic, [&](const auto& entry) {
        const auto& [index, floor] = entry;
        if (kept(index)) return false;
        _keptAsFiles.erase(index);
        if (floor) floor->Destroy();
        return true;
    });
}

void TowerManager::KeepAllPicturesAsFiles() {
    PrepareTowerObject(0);
    ExpectTowerObject(0);
    for (const auto& [index, floor] : _towerObjDic) {
        if (!floor || !_keptAsFiles.insert(index).second) continue;
        for (const auto& picture : PicturesOf(*floor)) picture->KeepOnlyTheSource();
    }
}

void TowerManager::ExpectTowerObject(int towerIndex) {
    if (towerIndex == _expectedTower) return;
    // Only a design kept as files has pictures to decode; one that has come into view since sends its own.
    const auto decodable = [this](int index) -> std::set<std::shared_ptr<Texture>> {
        const auto floor = _towerObjDic.find(index);
        if (index == 0 || floor == _towerObjDic.end() || !floor->second || !_keptAsFiles.contains(index)) return {};
        auto pictures = PicturesOf(*floor->second);
        std::erase_if(pictures, [](const auto& picture) { return picture->deviceCopy != nullptr; });
        return pictures;
    };
    const auto expected = decodable(towerIndex);
    for (const auto& picture : decodable(std::exchange(_expectedTower, towerIndex))) {
        if (!expected.contains(picture)) picture->KeepOnlyTheSource();
    }
    for (const auto& picture : expected) Assets::DecodeNext(picture);
}

bool TowerManager::HoldsPicturesOf(int towerIndex) const {
    const auto floor = _towerObjDic.find(towerIndex);
    return floor != _towerObjDic.end() && floor->second && !_keptAsFiles.contains(towerIndex);
}

bool TowerManager::IsInPlayersTower(int towerIndex) const {
    return towerIndex == CurTowerIndex || std::ranges::find(_floorIndexList, towerIndex) != _floorIndexList.end();
}

bool TowerManager::HasTowerObject(int towerIndex) const {
    if (const auto floor = _towerObjDic.find(towerIndex); floor != _towerObjDic.end() && floor->second) return true;
    const auto tower = std::ranges::find(_towerInfoCSVData, towerIndex, &TowerInfoCSVData::Index);
    return tower != _towerInfoCSVData.end() && Template::Find(TemplateAddress(**tower));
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

std::shared_ptr<Sprite> TowerManager::InteriorIcon(int towerIndex, const std::string& name) {
    const auto* tower = TowerInfoUtility::GetTowerInfoData(towerIndex);
    if (!tower) return nullptr;
    const std::string_view wanted = name;
    const auto copies = Atlas::Copies("IconAtlas/" + tower->IconName, std::span(&wanted, 1));
    return copies.empty() ? nullptr : copies.front();
}

} // namespace KVRT
