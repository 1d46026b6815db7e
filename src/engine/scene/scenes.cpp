/*
 * Keeps the open scenes, a lasting root that outlives them and an inactive workbench, and swaps
 * scenes on request. Load queues a request that ActivatePending later carries out, while LoadNow
 * goes straight to Activate; both build the scene's template under a root. One World holds all the
 * state, and at least one scene is open whenever hooks run, so the active scene can be read
 * without a test.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/template.h"

namespace engine {

struct Scenes::World {
    struct OpenScene {
        std::string name;
        std::unique_ptr<Node> root;
    };

    // Runs after the members below are initialised, so ListRoots already finds the lasting root.
    World() { Open({}); }

    static std::unique_ptr<Node> MakeRoot(bool active) {
        std::unique_ptr<Node> root(new Node({}));
        root->_active = active;
        return root;
    }

    Node& Open(std::string name) {
        open.push_back({std::move(name), MakeRoot(true)});
        ListRoots();
        return *open.back().root;
    }

    // The list holds plain pointers, so it must be rebuilt whenever `open` or `lasting` changes.
    // The workbench is left out, which keeps half-built nodes from being found by searches.
    void ListRoots() {
        roots.clear();
        for (const auto& scene : open) roots.push_back(scene.root.get());
        roots.push_back(lasting.get());
    }

    // Leaves one nameless scene open, which takes whatever the dying scenes' hooks create.
    void CloseAll() {
        auto closing = std::exchange(open, {});
        Open({});
        for (auto& scene : closing) {
            scene.root->DestroyNow();
            Frame::Bury(std::move(scene.root));
            if (!scene.name.empty()) unloaded(scene.name);
        }
    }

    std::unique_ptr<Node> lasting = MakeRoot(true), workbench = MakeRoot(false);
    std::vector<OpenScene> open; // the first is the active one
    std::vector<Node*> roots;
    std::vector<std::shared_ptr<SceneLoad::State>> pending;
    Event<const std::string&, LoadSceneMode> loaded;
    Event<const std::string&> unloaded;
    Event<const std::string&, const std::string&> activeChanged;
};

namespace {

// Templates come in address order, so of two scenes with the same name the one with the lower
// address is found.
std::shared_ptr<Template> FindScene(std::string_view nameOrAddress) {
    for (const auto& entry : Template::All()) {
        if (entry->IsScene() && (entry->Name() == nameOrAddress || entry->Address() == nameOrAddress)) return entry;
    }
    Log::Error("there is no scene \"{}\"", nameOrAddress);
    return nullptr;
}

} // namespace

Scenes::World& Scenes::TheWorld() {
    // Never freed: `Frame::Quit` takes the nodes down while what they use still exists.
    static auto& world = *new World;
    return world;
}

SceneLoad Scenes::Load(std::string_view scene, LoadSceneMode mode, Activation activation) {
    const auto found = FindScene(scene);
    SceneLoad load;
    // The handle and the queue share this state, so AllowActivation on the handle reaches the
    // queued load. A load that found nothing starts out done and is never queued.
    load._state =
        std::make_shared<SceneLoad::State>(SceneLoad::State{found, mode, activation == Activation::NextFrame, !found});
    if (found) TheWorld().pending.push_back(load._state);
    return load;
}

bool Scenes::LoadNow(std::string_view scene, LoadSceneMode mode) {
    const auto found = FindScene(scene);
    if (found) Activate(*found, mode);
    return found != nullptr;
}

void Scenes::ActivatePending() {
    auto& pending = TheWorld().pending;
    // The count is fixed before the loop, so a load requested by a hook during an activation waits
    // for the next call.
    for (size_t i = 0, count = pending.size(); i < count; ++i) {
        // A copy, because such a request can make the vector grow and move its elements.
        const auto load = pending[i];
        if (!load->allowed) continue;
        Activate(*load->scene, load->mode, true);
        load->done = true;
    }
    // Held loads stay queued. Erasing waits until the loop is over, since it would shift the
    // indices.
    std::erase_if(pending, [](const auto& load) { return load->done; });
}

void Scenes::Activate(const Template& scene, LoadSceneMode mode, bool settled) {
    World& world = TheWorld();
    // Copied, because CloseAll destroys the scene that owns the string.
    const std::string previous = ActiveName();
    const bool single = mode == LoadSceneMode::Single;
    if (single) {
        world.CloseAll();
        // The closed scenes' pictures and sounds go before the next scene loads its own, so that the two are never
        // held at once: that moment was the game's peak of memory.
        if (settled) Frame::FreeRemains();
        // The nameless scene left by CloseAll becomes the new one, together with anything the
        // dying hooks put in it.
        world.open.front().name = scene.Name();
    }
    // An additive scene goes to the back of `open`, so the active scene stays the same and
    // ActiveChanged is not raised. The reference outlasts a growing `open`, because each root is
    // allocated on its own.
    Node& root = single ? ActiveRoot() : world.Open(scene.Name());
    Guarded(scene.Name(), [&] { scene.Instantiate(root); });
    if (single) world.activeChanged(previous, scene.Name());
    world.loaded(scene.Name(), mode);
}

void Scenes::DestroyEverything() {
    World& world = TheWorld();
    world.pending.clear();
    world.CloseAll();
    // A fresh root is in place and listed before the old nodes die, so hooks that ask for the
    // lasting root still get a live one.
    auto lasting = std::exchange(world.lasting, World::MakeRoot(true));
    world.ListRoots();
    lasting->DestroyNow();
    Frame::Bury(std::move(lasting));
}

const std::string& Scenes::ActiveName() {
    return TheWorld().open.front().name;
}

Event<const std::string&, LoadSceneMode>& Scenes::Loaded() {
    return TheWorld().loaded;
}

Event<const std::string&>& Scenes::Unloaded() {
    return TheWorld().unloaded;
}

Event<const std::string&, const std::string&>& Scenes::ActiveChanged() {
    return TheWorld().activeChanged;
}

// The span looks into a list that opening or closing a scene rewrites, so it must not be kept
// across either.
std::span<Node* const> Scenes::Roots() {
    return TheWorld().roots;
}

Node& Scenes::ActiveRoot() {
    return *TheWorld().open.front().root;
}

Node& Scenes::LastingRoot() {
    return *TheWorld().lasting;
}

Node& Scenes::Workbench() {
    return *TheWorld().workbench;
}

Ref<Node> Scenes::FindByName(std::string_view name) {
    for (Node* root : Roots()) {
        if (auto found = root->FindDescendant(name, Search::Active)) return found;
    }
    return {};
}

std::vector<Ref<Node>> Scenes::FindByTag(std::string_view tag) {
    std::vector<Ref<Node>> found;
    // The lambda is handed itself in order to recurse. An inactive node hides its whole subtree,
    // even children with the tag.
    const auto search = [&](const auto& again, const Node& parent) -> void {
        for (Node& child : parent.Children()) {
            if (!child.IsActive()) continue;
            if (child.Tag() == tag) found.push_back(child);
            again(again, child);
        }
    };
    for (Node* root : Roots()) search(search, *root);
    return found;
}

} // namespace engine
