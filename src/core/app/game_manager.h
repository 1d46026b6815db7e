#pragma once

#include <memory>
#include <vector>

#include "core/app/base_manager.h"
#include "engine/scene/component.h"

namespace KVRT {

class NetworkReachabilityState;
class SceneControllManager;

// The application object: it ticks the plain managers, pauses the game and hosts the routines that outlive scenes.
class GameManager : public Component {
public:
    static GameManager& Instance();

    // Both are empty until the application object exists.
    static inline Ref<NetworkReachabilityState> NetworkState;
    static inline Ref<SceneControllManager> SceneCtr;
    // Whether there is a poller and it reports no connection.
    static bool IsOffline();

    GameManager() = default;
    GameManager(const GameManager&) = delete;

    void AddManagerInterface(Ref<BaseManager> manager);
    void RemoveManagerInterface(Ref<BaseManager> manager);
    void AddPauseResumeInterface(Ref<IPauseResumeBase> listener);
    void RemovePauseResumeInterface(Ref<IPauseResumeBase> listener);

    // These set the time scale to 0 and to 1. Each does nothing when the game is in that state already.
    void Pause(bool tutorialPause);
    void UnPause();
    bool IsPause() const { return _isPause; }
    bool IsTutorialPause() const { return _isTutorialPause; }
    // Scaled seconds since the start.
    float PlayTime() const { return _playtime; }

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

private:
    static inline Ref<GameManager> _instance;

    std::unique_ptr<Object> _networkState, _sceneCtr;
    std::vector<Ref<IPause>> _pauseList;
    std::vector<Ref<IUnPause>> _unpauseList;
    std::vector<Ref<ManagerUpdate>> _update;
    std::vector<Ref<ManagerLateTick>> _latetick;
    std::vector<Ref<ManagerPhysicsTick>> _physicstick;
    bool _isPause = false;
    bool _isTutorialPause = false;
    float _playtime = 0;
};

} // namespace KVRT
