#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/appear_disappear_object.h"
#include "core/scene/pop_up.h"
#include "core/scene/scene_controller.h"
#include "core/scene/scene_type.h"
#include "engine/render/sorting.h"

namespace engine {
enum class NetworkReachability;
}

namespace KVRT {

// The root component of a managed scene: it keeps the popup stack, answers the back key and tidies up after the scene.
// An override of any hook also calls this class's.
class SceneBase : public CommonBehaviour,
                  public ISceneControllerLoaded,
                  public ISceneControllerDestroy,
                  public ISceneControllerProgress,
                  public ISceneControllerDone {
public:
    SceneBase(std::string sceneName, SceneType sceneType) : _sceneName(std::move(sceneName)), _sceneType(sceneType) {}

    // `GameManager::SceneCtr->GetScene<SceneBase>()`; empty when there is none, or no controller.
    static Ref<SceneBase> Current();

    void AddPopUp(Ref<IPopUpBase> popUp);
    void RemovePopUp(Ref<IPopUpBase> popUp);
    void AllClosePopUp();
    bool IsOpenPop() const;

    void AddAppearDisappear(Ref<IAppearDisappearBase> object);
    void RemoveAppearDisappear(Ref<IAppearDisappearBase> object);
    float GetMaxAppearDisappearDurationTime() const;
    bool IsAnyAppearDisappearMoving() const;
    // Slides every listed element out, oldest first.
    virtual void AllDisappearAction();
    bool IsAllDisappear() const { return _allDisappear; }

    // An object keeps the first order it claimed on a layer.
    void AddSortingLayerAndOrder(NodeArg object, SortingLayer layer, int sortingOrder);
    void RemoveSortingLayerAndOrder(NodeArg object, SortingLayer layer);
    // An order well above every claimed one; 0 when none above 0 is claimed.
    int GetMaxSortingOrder(SortingLayer layer) const;

    // The back key with no popup open. Unless overridden, it asks whether to quit.
    virtual void EscapeInput();

    void RefreshPreferenceData();
    // Schedules the local notifications anew.
    void UpdatePush();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

    bool LoadedDone() const override { return true; }
    void SceneLoaded() override {}
    void SceneDestroy() override {}
    void NextSceneProgress(float progress) override {}
    void SceneDone() override { _sceneDone = true; }
    bool IsSceneDone() const { return _sceneDone; }

    // Where `Popups` builds the scene's popups; a scene without one opens none.
    Ref<Node> _popupParent;

protected:
    virtual void AddDeviceNetworkStateCallback();
    virtual void RemoveDeviceNetworkStateCallback();
    virtual void DeviceNetworkStateChangeCallback(NetworkReachability state);

private:
    struct SortingClaim {
        Ref<Node> object;
        int order;
    };

    void CheckEscape();

    std::string _sceneName;
    SceneType _sceneType;
    bool _allDisappear = false;
    std::vector<Ref<IPopUp>> _popUpList;                           // newest first
    std::vector<Ref<IAppearDisappearObject>> _appeardisappearList; // newest first
    std::map<SortingLayer, std::vector<SortingClaim>> _sortingLayerAndOrderInfo;
    Task _refreshPreferance;
    bool _sceneDone = false;
};

} // namespace KVRT
