#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/routine/routine.h"
#include "engine/scene/wiring.h"

namespace engine {

class Node;
class Wiring;

// What a component is to the engine's own passes, which would otherwise have to try a cast on every one.
enum class ComponentKind : std::uint8_t {
    Script,
    Canvas,
    CanvasGroup,
    Graphic,
    MeshEffect,
    Mask,
    Layout,
    WorldRenderer,
    SortingGroup,
    Collider,
    InFront,
};

// One piece of a node's behaviour. It is made by `Node::Add` and copied, members and all, by `Node::Clone`; a class
// that cannot be copied deletes its copy constructor. The node is not known yet in the constructor.
class Component : public Object {
public:
    explicit Component(ComponentKind kind = ComponentKind::Script) : _kind(kind) {}
    Component(const Component& original);

    Node& GetNode() const { return *_node; }
    ComponentKind Kind() const { return _kind; }
    std::string Describe() const override;

    // Shorthands for the node's.
    const std::string& Name() const;
    void SetActive(bool active);
    bool IsActiveSelf() const;
    template <class T>
    Ref<T> GetComponent() const;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const;

    // Runs the first step at once. The routine ends early when this component is destroyed or its node hidden
    // (disabling the component does not end it). On a hidden node nothing starts.
    Task StartTask(Routine routine);
    void StopTask(const Task& task) { task.Stop(); }
    void StopAllTasks();

    // Removes this component from its node, at the frame's end or at once.
    void DestroyComponent();
    void DestroyComponentNow();

    // The hooks, in the order of a life. An exception that leaves one is logged and ends only that call.
    virtual void OnCreate() {} // once, as soon as the node is active; parents first, and all before any OnEnable
    virtual void OnEnable() {} // whenever it becomes active and enabled
    virtual void OnStart() {}  // once, before its first OnFrame
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}  // after routines and tweens
    virtual void OnEndOfFrame() {} // after drawing
    virtual void OnAppPause(bool paused) {}
    virtual void OnAppQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {} // only if OnCreate ran; references into the dying subtree still hold

    // Lists the members that its layout must fill; `WIRED(...)` in the class writes it.
    virtual void DeclareWiring(Wiring& wiring) const {}
    // Whether it shows one record of many and is reused for others, as a list's cell: a copy of a node below it
    // needs a copy of it, made as it is now.
    virtual bool HoldsRecord() const { return false; }

private:
    friend class Node;
    friend class Frame;

    // What `Node::Add` knows of the concrete class.
    struct Traits {
        std::unique_ptr<Component> (*clone)(const Component&);
        bool starts, physics, frame, lateFrame, endOfFrame;
    };

    void Create();
    void SyncEnabled();
    void Retire();
    template <class Hook>
    void Call(Hook hook) {
        try {
            std::invoke(hook, *this);
        } catch (const std::exception& error) {
            LogFailure(this, error);
        }
    }

    Node* _node = nullptr;
    const Traits* _traits = nullptr;
    ComponentKind _kind;
    bool _enabled = true;
    bool _created = false;
    bool _running = false; // between OnEnable and OnDisable
    bool _started = false;
    bool _listed = false; // known to the frame loop
    bool _hostsTasks = false;
    bool _retired = false;
};

} // namespace engine
