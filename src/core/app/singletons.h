// The three kinds of component singleton.
#pragma once

#include <mutex>

#include "core/app/common_behaviour.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/scenes.h"

namespace KVRT {

// Placed by a layout and kept across scenes. The first to wake wins; a later one destroys its node, so an override of
// `OnCreate` calls this one and goes on only `if (IsAlive())`.
template <class T>
class DontDestroyOnLoadObject : public CommonBehaviour {
public:
    // Empty until one wakes.
    static Ref<T> Instance() { return _instance; }

    void OnCreate() override {
        if (_instance && _instance.Get() != this) {
            GetNode().DestroyNow();
            return;
        }
        _instance = static_cast<T*>(this);
        GetNode().KeepAcrossScenes();
    }

protected:
    // For the subclasses that make themselves on first use, on a node of that name.
    static T& InstanceOrCreate(const char* name) { return _instance ? *_instance : Node::Create(name).Add<T>(); }

private:
    static inline Ref<T> _instance;
};

// Expected in the open scene, and made there if it is missing.
template <class T>
class SceneSingleton : public Component {
public:
    static T& Instance() {
        if (!instance) instance = Scenes::FindByType<T>();
        if (!instance) {
            const std::string name = FullTypeName(typeid(T));
            Log::Error("{}is nothing", name);
            instance = Node::Create(name).Add<T>();
        }
        return *instance;
    }

    // A duplicate removes itself from its node and answers false.
    bool CheckInstance() {
        if (&Instance() == this) return true;
        DestroyComponent();
        return false;
    }

    void OnCreate() override { CheckInstance(); }

private:
    static inline Ref<T> instance;
};

} // namespace KVRT

namespace SmallKit::Utils {

// Found in the scenes, or else made and kept across them.
template <class T>
class LockedSingleton : public engine::Component {
public:
    static T& Instance() {
        const std::scoped_lock lock(m_Lock);
        if (!m_Instance) m_Instance = FindOrCreate();
        return *m_Instance;
    }

    void OnCreate() override {
        if (&Instance() != this) GetNode().Destroy();
    }

private:
    static engine::Ref<T> FindOrCreate() {
        const std::string name = engine::ShortTypeName(typeid(T));
        const auto found = engine::Scenes::FindAllByType<T>();
        if (found.size() > 1) engine::Log::Info("Internal Error : more than one object of type {} found!", name);
        if (!found.empty()) return found.front();

        engine::Log::Info("will create");
        engine::Node& node = engine::Node::Create(name);
        node.KeepAcrossScenes();
        return node.Add<T>();
    }

    // Recursive, because the new component's OnCreate asks for the instance.
    static inline std::recursive_mutex m_Lock;
    static inline engine::Ref<T> m_Instance;
};

} // namespace SmallKit::Utils
