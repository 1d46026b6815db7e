#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Template;

enum class LoadSceneMode { Single, Additive };

// A scene on its way in. It replaces the open ones at the start of a frame, never in the middle of one.
class SceneLoad {
public:
    // Whether there is such a scene. A failed load is logged, and done at once.
    bool IsValid() const { return _state->scene != nullptr; }
    void AllowActivation(bool allow) const { _state->allowed = allow; }
    // 0.9 while it waits for its activation, then 1.
    float Progress() const { return _state->done ? 1.f : 0.9f; }
    bool IsDone() const { return _state->done; }

private:
    friend class Scenes;
    struct State {
        std::shared_ptr<Template> scene;
        LoadSceneMode mode;
        bool allowed, done;
    };
    std::shared_ptr<State> _state;
};

// The open scenes, and the nodes kept across them.
class Scenes {
public:
    enum class Activation { NextFrame, Held };

    // By name or address. The order is: the old scenes are destroyed, `Unloaded`; the new one is built and its OnCreate
    // and OnEnable hooks run; `ActiveChanged`, `Loaded`; its OnStart hooks.
    static SceneLoad Load(std::string_view scene, LoadSceneMode mode = LoadSceneMode::Single,
                          Activation activation = Activation::NextFrame);
    // The same before it returns.
    static bool LoadNow(std::string_view scene, LoadSceneMode mode = LoadSceneMode::Single);

    // Empty before the first load.
    static const std::string& ActiveName();

    static Event<const std::string&, LoadSceneMode>& Loaded();
    static Event<const std::string&>& Unloaded();
    static Event<const std::string&, const std::string&>& ActiveChanged(); // previous, current

    // Nameless holders whose children are the top nodes: one for each open scene, then the lasting one.
    static std::span<Node* const> Roots();

    // Searches among the active nodes.
    static Ref<Node> FindByName(std::string_view name);
    static std::vector<Ref<Node>> FindByTag(std::string_view tag);
    template <class T>
    static Ref<T> FindByType() {
        for (Node* root : Roots()) {
            if (auto found = root->GetInChildren<T>()) return found;
        }
        return {};
    }
    template <class T>
    static std::vector<Ref<T>> FindAllByType(Search search = Search::Active) {
        std::vector<Ref<T>> all;
        for (Node* root : Roots()) {
            const auto found = root->GetAllInChildren<T>(search);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

private:
    friend class Node;
    friend class Frame;
    friend Node& BuildNode(std::string, Ref<Node>, const std::function<void(Node&)>&);

    struct World;
    static World& TheWorld();
    static Node& ActiveRoot();
    static Node& LastingRoot();
    // Never active: what is built here runs no hook until it is moved out.
    static Node& Workbench();
    // `settled` when no hook of the closing scenes is running, so that they can go at once.
    static void Activate(const Template& scene, LoadSceneMode mode, bool settled = false);
    static void ActivatePending();
    static void DestroyEverything();
};

} // namespace engine
