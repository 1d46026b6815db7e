#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// The number of a named layer; "Default" is 0.
int LayerIndex(std::string_view name);

// Whether a re-parented node stays where it is on screen or keeps its own numbers.
enum class Keep { World, Local };
// Whether a search also enters hidden nodes.
enum class Search { Active, All };

// One object of a scene: a named, placed rectangle that owns its components and its children.
class Node final : public Object {
public:
    // A new active node, at the top of the active scene unless it is given a parent.
    static Node& Create(std::string name, Ref<Node> parent = {});
    Node& AddChild(std::string name);
    // A deep copy under the same name, with its local placement kept. References and callbacks that point into the
    // subtree point into the copy. The copy's components start life anew, from OnCreate, with empty `Task` and
    // `Tween` handles. Their events keep their listeners, except those that OnCreate added, which it adds again.
    // A copy placed outside a component that holds a record (a list's cell) acts on that record as it is now: the
    // holder is copied too, as it is, and kept hidden below the copy.
    Node& Clone(Ref<Node> parent = {}) const;
    void Destroy(); // at the frame's end
    void DestroyNow();
    // Moves it to the top of the tree that no scene change touches.
    void KeepAcrossScenes();
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const; // "Lobby/Canvas/Play"
    std::string Describe() const override { return Path(); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; } // it and all its ancestors

    // Hierarchy. Later siblings draw over earlier ones.
    Ref<Node> Parent() const; // empty at the top of a scene
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    bool IsWithin(const Node& ancestor) const; // also true of the ancestor itself
    int ChildCount() const { return int(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    // A view of `Node&`; do not add, move or destroy children while walking it.
    auto Children() const { return Pointees<Node>{_children}; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a deeper one by "Child/Grandchild"; hidden ones too.
    Ref<Node> Find(std::string_view path) const;
    // The first node of that name at any depth below.
    Ref<Node> FindDescendant(std::string_view name, Search search = Search::All) const;

    // Components. `T` may be an interface in every search.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInParents() const; // from this node up
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const; // from this node down
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const;
    auto Components() const { return Pointees<Component>{_components}; }
    bool Has(ComponentKind kind) const { return _kinds >> int(kind) & 1; }

    // Placement. The anchors are fractions of the parent's rectangle. The anchored position is the pivot's offset from
    // them, and the size delta is what the node measures beyond them. A new node has no size and is anchored and
    // pivoted at the centre, so outside a canvas all this can be ignored.
    Vec2 AnchorMin() const { return _place.anchorMin; }
    Vec2 AnchorMax() const { return _place.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _place.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _place.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _place.sizeDelta; }
    void SetSizeDelta(Vec2 size);
    // The lower left and upper right corners, each from its anchor.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 Size() const { return Resolved().size; }
    void SetSize(Vec2 size); // whatever the anchors
    Rect LocalRect() const;  // around the pivot
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    // Of the pivot. z only decides which of two world objects is in front; the Vec2 setters leave it alone.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    Vec2 Scale() const { return _place.scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    Vec2 WorldScale() const;
    float Rotation() const { return _place.rotation; }
    void SetRotation(float degrees);
    // A turn about the vertical axis, seen flat: the node narrows and comes back mirrored.
    float RotationY() const { return _place.rotationY; }
    void SetRotationY(float degrees);

    const Affine& WorldTransform() const { return Resolved().world; }
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

    static std::size_t LiveCount();

private:
    friend class Component;
    friend class Scenes;

    template <class T>
    struct Pointees {
        struct Iterator {
            const std::unique_ptr<T>* at;
            T& operator*() const { return **at; }
            void operator++() { ++at; }
            bool operator==(const Iterator&) const = default;
        };
        Iterator begin() const { return {owners.data()}; }
        Iterator end() const { return {owners.data() + owners.size()}; }
        const std::vector<std::unique_ptr<T>>& owners;
    };
    struct Placement {
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, anchoredPosition{0}, sizeDelta{0}, scale{1};
        float z = 0, rotation = 0, rotationY = 0;
    };
    struct Resolution {
        Vec2 size{0};
        Affine world;
        float z = 0;
    };

    explicit Node(std::string name);
    Node(const Node& original);

    void Attach(std::unique_ptr<Component> component, const Component::Traits& traits);
    void Detach(Component& component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> LeaveParent();
    void RefreshActive();
    template <class Visit>
    void ForEachInTree(Visit visit) const;

    template <class T>
    void Change(T& field, T value);
    void Invalidate();
    Vec2 AnchorPoint() const;
    const Resolution& Resolved() const { return _stale ? Resolve() : _resolved; }
    const Resolution& Resolve() const;

    std::string _name, _tag;
    int _layer = 0;
    std::uint32_t _kinds = 0;
    bool _activeSelf = true, _active = false, _dying = false;
    mutable bool _stale = true; // and then so are all its descendants
    Placement _place;
    mutable Resolution _resolved;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

namespace component_traits {

// A hook that a class inherits unchanged still has the base's member type, and then the frame loop never calls it.
using BaseHook = void (Component::*)();
template <class T>
concept InheritsOnStart = std::is_same_v<decltype(&T::OnStart), BaseHook>;
template <class T>
concept InheritsOnPhysicsStep = std::is_same_v<decltype(&T::OnPhysicsStep), BaseHook>;
template <class T>
concept InheritsOnFrame = std::is_same_v<decltype(&T::OnFrame), BaseHook>;
template <class T>
concept InheritsOnLateFrame = std::is_same_v<decltype(&T::OnLateFrame), BaseHook>;
template <class T>
concept InheritsOnEndOfFrame = std::is_same_v<decltype(&T::OnEndOfFrame), BaseHook>;

template <class T>
std::unique_ptr<Component> CopyAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(original));
    return nullptr;
}

} // namespace component_traits

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    static constexpr Component::Traits traits{
        .clone = component_traits::CopyAs<T>,
        .starts = !component_traits::InheritsOnStart<T>,
        .physics = !component_traits::InheritsOnPhysicsStep<T>,
        .frame = !component_traits::InheritsOnFrame<T>,
        .lateFrame = !component_traits::InheritsOnLateFrame<T>,
        .endOfFrame = !component_traits::InheritsOnEndOfFrame<T>,
    };
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), traits);
    return added;
}

template <class T>
Ref<T> Node::Get() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
}

template <class T>
Ref<T> Node::GetInParents() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (auto found = node->Get<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> Node::GetInChildren(Search search) const {
    if (auto found = Get<T>()) return found;
    for (const auto& child : _children) {
        if (search == Search::Active && !child->_activeSelf) continue;
        if (auto found = child->GetInChildren<T>(search)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren(Search search) const {
    std::vector<Ref<T>> all;
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const auto& child : _children) {
        if (search == Search::Active && !child->_activeSelf) continue;
        const auto below = child->GetAllInChildren<T>(search);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

template <class T>
Ref<T> Component::GetComponent() const {
    return _node->Get<T>();
}

// Clones the node that holds `original` and answers with the clone's counterpart.
template <std::derived_from<Component> T>
T& CloneOf(const T& original, Ref<Node> parent = {}) {
    return *original.GetNode().Clone(parent).template Get<T>();
}

// Takes a node, or a component standing for its node, in any form: `this`, a reference or a Ref.
struct NodeArg {
    NodeArg(Ref<Node> node) : node(node) {}
    NodeArg(Node& node) : node(node) {}
    NodeArg(Node* node) : node(node) {}
    NodeArg(const Component& component) : node(component.GetNode()) {}
    NodeArg(const Component* component) : node(component ? &component->GetNode() : nullptr) {}
    template <std::derived_from<Component> T>
    NodeArg(const Ref<T>& component) : NodeArg(component.Get()) {}

    Ref<Node> node;
};

} // namespace engine
