#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/singletons.h"
#include "data/play_data/reward_amounts.h"
#include "data/state/tower_info_data.h"
#include "data/state/tower_interior_info_data.h"
#include "data/tables/reward_type.h"
#include "data/tables/table.h"
#include "data/tables/tower_records.h"

namespace engine {
class SkeletonData;
class Atlas;
class Sprite;
class TemplatePreparation;
} // namespace engine

namespace KVRT {

class TowerInteriorItem;

// The model of the tower: where the player is building, and every cost, time and progress question about it.
// A tower is a floor design, and a clone floor repeats one at the prices and times of the `Clone` columns. A slot is
// counted once it no longer shows its default placeholder. What lasts is in the player's state; this is all derived.
class TowerManager : public DontDestroyOnLoadObject<TowerManager> {
public:
    using AtlasCallback = Action<std::shared_ptr<Atlas>>;

    static constexpr int SUPPORT_TIME_MIN_VALUE = 60;
    static constexpr int SUPPORT_ACTIVE_MIN_VALUE = 1;
    static constexpr const char* TowerIconName = "Icon_Tower";

    static TowerManager& Instance() { return InstanceOrCreate("TowerManager"); }

    int CurTowerIndex = 1;
    int CurFloorIndex = 1;
    int CurOrder = 1; // the next slot to buy; one past the last once all are bought

    // The tower screens' shared state.
    int SelectTowerIdx = 0;
    bool IsSwapMode = false;
    bool IsImmediateMode = false;
    bool IsBuildTower = false;
    FloorBgType SelectFloorType = FloorBgType::A;
    TowerInteriorType SelectInteriorType = TowerInteriorType::None;
    Ref<TowerInteriorItem> TochItem;
    RewardAmounts<RewardType> RewardBoxDic; // the box offered for a finished object
    // The slot whose box `RewardBoxDic` holds: its bonus is marked taken with the box's goods, in the same trade.
    struct BoxSlot {
        int tower = 0, floor = 0, order = 0;
    } RewardBoxSlot;

    // Reads the player's state and the tables anew, and calls back once the floor templates are in.
    void Initialize(Action<> loadedComplete = {});
    int ImmediateRuby() const { return _immediateRuby; }
    int SwapRuby() const { return _swapRuby; }
    // The tower of every floor, from the ground up.
    const std::vector<int>& FloorIndexList() const { return _floorIndexList; }
    const Rows<KVRT::TowerInfoCSVData>& TowerInfoCSVData() const { return _towerInfoCSVData; }
    // Each tower's slots in building order.
    const std::map<int, Rows<TowerInteriorInfoCSVData>>& TowerInteriorDic() const { return _towerInteriorDic; }

    // A hidden copy of the tower's floor template, to clone floors from.
    Ref<Node> GetTowerObject(int towerIndex) const;
    // Lets go of the copies of the towers that are neither the current one nor among `inView`, and so of their
    // pictures: a floor's atlas is as large as the screen.
    // With `othersAsFiles`, those copies stay, and only their own pictures go, to what their files hold: while the
    // view runs faster than a design can be made ahead, a tower that comes back needs only its pictures again.
    void KeepTowerObjectsOf(const std::vector<int>& inView, bool othersAsFiles = false);
    // Parses the skeleton files of a tower's design not built yet into `parsed`, without their pictures, so that
    // building it while somebody holds them reads and parses none of its files. Answers whether it parsed any.
    bool ParseAhead(int towerIndex, std::vector<std::shared_ptr<const SkeletonData>>& parsed) const;
    // Every design stays, and its pictures go to what their files hold: for a song, which draws no floor. The lobby
    // sends them again as it asks for its floors.
    void KeepAllPicturesAsFiles();
    // Whether the tower has a floor template, without building it and loading its pictures.
    bool HasTowerObject(int towerIndex) const;
    // Starts making the tower's floor design over the next frames, for a floor that is about to come into view, so
    // that no frame builds one whole; 0 stops one under way. One at a time, and only of the player's towers. Kept as
    // `KeepTowerObjectsOf` says, as a design built at once is. A design kept as files starts decoding its pictures.
    void PrepareTowerObject(int towerIndex);
    // Whether the tower's design is in being with its pictures, not only as their files.
    bool HoldsPicturesOf(int towerIndex) const;
    // The tower whose floor a fling brings next, 0 for none: kept as files, its pictures decode once this frame has
    // sent its own, so that the frame which brings the floor only sends them. The one expected before lets its
    // pixels go again.
    void ExpectTowerObject(int towerIndex);
    // The tower whose design is being made ahead, or 0.
    int PreparingTower() const { return _preparingTower; }
    // Starts making, over the frames that follow, the designs that the lobby builds as it opens: those of the
    // current floor, of the floors with a build under way and of the top two floors. One is made at a time, before a
    // design for the scroll; each goes once it is built, or once the lobby's view leaves it out.
    void PrepareOpeningTowerObjects();
    // Whether those designs are all ready to build at once.
    bool AreOpeningTowerObjectsReady() const;
    void OnFrame() override;
    std::shared_ptr<SkeletonData> GetInteriorSpine(int towerIndex, int interiorIndex, TowerInteriorType type) const;
    // The callbacks run at once for a loaded atlas, and never for one that fails to load.
    const std::shared_ptr<Atlas>& TowerIconAtlas() const { return _towerIconAtlas; }
    void LoadAsyncTowerIcon(AtlasCallback loadedComplete);
    // A picture of the tower's icons in a texture of its own, held by whatever shows it: a sheet shows a few of a
    // tower's icons, whose whole page would else stay on the graphics device. Null when it has none.
    std::shared_ptr<Sprite> InteriorIcon(int towerIndex, const std::string& name);
    void ReleaseAtlas() { _towerIconAtlas.reset(); }

    // The next slot to buy; null when there is none.
    const TowerInteriorInfoCSVData* GetInteriorData() const { return FindSlot(CurTowerIndex, CurOrder); }
    // A blank row for an unknown slot.
    const TowerInteriorInfoCSVData& GetInteriorData(int order, int towerIndex) const;
    bool IsDefaultData(int order, int towerIndex) const;
    int GetBatchTime(int towerIndex, int floorIndex, int order) const; // seconds
    bool IsSupport(int towerIndex, int order) const { return GetInteriorData(order, towerIndex).Support; }
    int GetSupportTime(int towerIndex, int order) const { return GetInteriorData(order, towerIndex).SupportTime; }
    // Fills `RewardBoxDic` with the slot's bonus.
    void FillRewardBox(int towerIndex, int floorIndex, int order);

    // By the player's floor level.
    int GetNextFloorCost() const;
    int GetSupportTime() const;        // draws the seconds until visitors come
    int GetSupportActiveCount() const; // draws how many
    int GetMaxMaterialBox() const;

    // Of the current floor.
    bool IsEnd() const; // every slot is bought
    int GetLastOrder() const;
    int GetWaitCount() const;
    int GetCompleteItemCount() const;
    bool IsWaitTower() const;
    bool IsBatchCompleteTower() const;
    // Whether every object of that floor stands, by the player's records.
    bool IsBatchCompleteFloor(int towerIndex, int floorIndex) const;
    bool IsLastCreateInteriorItem() const;
    bool IsLastInteriorItemCheckForGetTicket() const { return IsLastCreateInteriorItem(); }
    int GetTotalUseTicket() const;
    // Whether the player can afford the next building step.
    bool IsPlayWait() const;

    // Whether an object of that floor is built and waits for the tap that places it. Read from the records: a floor
    // out of the view has no slot to count its time.
    bool IsWaitingForTap(int towerIndex, int floorIndex) const;
    bool IsWaitingForTap(const TowerInteriorInfo& slot) const;
    // The nearest level from `level` down whose floor has a slot that `waits`, or 0. Each slot is asked once and each
    // floor looked at once: at ten thousand floors, asking every floor over the slots took a tap seconds.
    static int NearestLevelWith(int level, const std::function<bool(const TowerInteriorInfo&)>& waits);

    // Of all floors.
    int GetTotalCompleteItemCount() const;
    int GetTotalSettingtemCount() const;
    // Seconds until the next object is built, and its name; -1 when none is being built.
    int GetMinBatchTime(std::string& objectName) const;
    // Only the lobby's tower view can tell, so it is false elsewhere.
    bool IsCompleteTower(int towerIndex) const;

    // These two save. The floor level and the new floor's record are the caller's to write.
    void SetCurFloorIndex(int towerIndex, int floorIndex);
    void SetLastOrder();
    // What a build buys, written with its price: the slot's record, building from now, the next slot, and the
    // missions that count builds. The view then only shows it.
    void RecordBuild(int towerIndex, int floorIndex, int order, TowerInteriorType type);
    // What a finished build writes, whether its time ran out or it was bought: the slot's record and the missions
    // that count finished objects. What the object then brings (a recipe, a box) is offered by the view.
    void RecordFinish(int towerIndex, int floorIndex, int order, TowerInteriorType type);
    void SetFloorIndexList();

private:
    const TowerInteriorInfoCSVData* FindSlot(int towerIndex, int order) const;
    // Whether a floor of the player's tower is of that tower, or is being chosen from it. Only these keep their
    // design and icons loaded for the run.
    bool IsInPlayersTower(int towerIndex) const;
    std::vector<TowerInteriorInfo*> CurrentSlots() const;
    int GetCost(int order) const;
    Routine LoadSAsyncTowerData(Action<> loadedComplete);
    Ref<Node> BuildTowerObject(int towerIndex) const;
    // The making of the tower's design, if it has one and it is not built.
    std::shared_ptr<TemplatePreparation> MakePreparation(int towerIndex) const;

    int _immediateRuby = 0;
    int _swapRuby = 0;
    std::vector<int> _floorIndexList;
    Rows<KVRT::TowerInfoCSVData> _towerInfoCSVData;
    std::map<int, Rows<TowerInteriorInfoCSVData>> _towerInteriorDic;
    std::shared_ptr<Atlas> _towerIconAtlas;
    // Built on first use, by a query.
    mutable std::map<int, Ref<Node>> _towerObjDic;
    mutable std::shared_ptr<TemplatePreparation> _preparation;
    mutable int _preparingTower = 0;
    // The designs whose own pictures `KeepTowerObjectsOf` sent back to their files.
    mutable std::set<int> _keptAsFiles;
    int _expectedTower = 0;
    // The parsed skeletons of each of the player's towers' designs, without their pictures: a design built again, as
    // every fling after a rest does, parses none of its files again.
    mutable std::map<int, std::vector<std::shared_ptr<const SkeletonData>>> _parsedSkeletons;
    // By tower, in the order they are made.
    mutable std::vector<std::pair<int, std::shared_ptr<TemplatePreparation>>> _openingPreparations;
};

} // namespace KVRT
