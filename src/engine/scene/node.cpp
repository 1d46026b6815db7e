/*
 * Keeps the tree of nodes: parents own their children, and each node caches whether it is active.
 * RefreshActive and DestroyNow first gather the affected components in a HookBatch and only then
 * call hooks, which may change the tree in turn. Moves and clones are made with LeaveParent and
 * Adopt; between the two, the caller's pointer is the node's sole owner. Adopt leaves the active
 * state alone, so RefreshActive has to follow once the node is in place.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

std::size_t liveNodes = 0;

// The components that a change to the tree is about to notify. Hooks change the tree in turn, so all batches share one
// stack; the pointers hold because nothing is freed before the frame's end.
class HookBatch {
public:
    ~HookBatch() { Stack().resize(_begin); }

    void Add(Component& component) { Stack().push_back(&component); }
    template <class Visit>
    void ForEach(Visit visit) const {
        // The stack is fetched at each turn because a nested batch may reallocate it. If this
        // batch ends at 3, a nested one begins at 3 and shrinks the stack back to 3 when it is
        // done.
        for (size_t i = _begin, end = Stack().size(); i < end; ++i) visit(*Stack()[i]);
    }

private:
    static std::vector<Component*>& Stack() {
        static std::vector<Component*> stack;
        return stack;
    }

    size_t _begin = Stack().size();
};

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    auto taken = std::move(*place);
    owners.erase(place);
    return taken;
}

} // namespace

int LayerIndex(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    // An unknown name gets the next number on its first request, so the first one after "Default"
    // becomes 1. The numbers therefore depend on the order of first use.
    const auto known = std::ranges::find(names, name);
    if (known != names.end()) return int(known - names.begin());
    names.emplace_back(name);
    return int(names.size()) - 1;
}

template <class Visit>
void Node::ForEachInTree(Visit visit) const {
    visit(const_cast<Node&>(*this));
    for (const auto& child : _children) child->ForEachInTree(visit);
}

Node::Node(std::string name) : _name(std::move(name)) {
    ++liveNodes;
}

Node::Node(const Node& original)
    : Object(original),
      _name(original._name),
      _tag(original._tag),
      _layer(original._layer),
      _kinds(original._kinds),
      _activeSelf(original._activeSelf),
      _place(original._place) {
    for (const auto& component : original._components) {
        auto copy = component->_traits->clone(*component);
        if (!copy) throw std::logic_error(component->Describe() + " cannot be cloned");
        copy->_node = this;
        // A copy constructor of its own may have built the base afresh.
        copy->_traits = component->_traits;
        _components.push_back(std::move(copy));
    }
    for (const auto& child : original._children) Adopt(std::unique_ptr<Node>(new Node(*child)));
    // Counted last: if a component above cannot be cloned and the constructor throws, the
    // destructor that would lower the count does not run.
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
}

std::size_t Node::LiveCount() {
    return liveNodes;
}

Node& Node::Create(std::string name, Ref<Node> parent) {
    return (parent ? *parent : Scenes::ActiveRoot()).AddChild(std::move(name));
}

Node& Node::AddChild(std::string name) {
    Node& node = Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    node.RefreshActive();
    return node;
}

Node& Node::Clone(Ref<Node> parent) const {
    Node& home = parent ? *parent : Scenes::ActiveRoot();
    // Looks for the nearest ancestor that holds a record. The search starts at the parent, so a
    // holder that is itself cloned needs no second copy.
    const Node* holder = _parent;
    const auto holdsRecord = [](const auto& component) { return component->HoldsRecord(); };
    while (holder && std::ranges::none_of(holder->_components, holdsRecord)) holder = holder->_parent;
    // A copy that stays inside the holder is part of it and follows its record.
    if (holder && home.IsWithin(*holder)) holder = nullptr;
    const Node& top = holder ? *holder : *this;

    std::vector<const Object*> originals;
    top.ForEachInTree([&](const Node& node) {
        originals.push_back(&node);
        for (const auto& component : node._components) originals.push_back(component.get());
    });
    std::unique_ptr<Node> copy;
    {
        // The scope covers the copying alone and ends before RefreshActive can run any hook of the
        // clone.
        const CloneScope scope(originals);
        copy.reset(new Node(top));
    }
    if (holder) {
        std::vector<int> steps;
        // Gathered from this node upwards and followed in reverse. For child 2 of the holder's
        // child 0 the steps are 2, 0, and the copy is descended by 0, then 2.
        for (const Node* node = this; node != holder; node = node->_parent) steps.push_back(node->SiblingIndex());
        Node* counterpart = copy.get();
        for (const int step : std::views::reverse(steps)) counterpart = counterpart->_children[step].get();
        auto part = counterpart->LeaveParent();
        // The copied holder is hidden before it is adopted, so RefreshActive below does not wake
        // it. The part must have left it first, or the two would own each other.
        copy->_activeSelf = false;
        part->Adopt(std::move(copy));
        copy = std::move(part);
    }
    Node& clone = home.Adopt(std::move(copy));
    clone.RefreshActive();
    return clone;
}

void Node::Destroy() {
    Frame::DestroyLater(this);
}

void Node::DestroyNow() {
    if (!IsAlive() || std::exchange(_dying, true)) return;
    // With _dying set the node no longer counts as active, so tasks stop and OnDisable runs
    // throughout the subtree before the first OnDestroy.
    RefreshActive();

    HookBatch batch;
    ForEachInTree([&](Node& node) {
        for (const auto& component : node._components) batch.Add(*component);
    });
    // A hook may rescue a descendant by moving it elsewhere.
    batch.ForEach([&](Component& component) {
        if (component._node->IsWithin(*this)) component.Retire();
    });

    // Expiry waits until the hooks have run, so that an OnDestroy can still reach the rest of the
    // subtree through a Ref.
    ForEachInTree([](Node& node) {
        node.Expire();
        for (const auto& component : node._components) component->Expire();
    });
    if (_parent) Frame::Bury(LeaveParent());
}

void Node::KeepAcrossScenes() {
    SetParent(Scenes::LastingRoot());
}

std::string Node::Path() const {
    const auto parent = Parent();
    return parent ? parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

void Node::RefreshActive() {
    const auto shouldBeActive = [](const Node& node) {
        return node._activeSelf && !node._dying && node._parent && node._parent->_active;
    };
    const bool active = shouldBeActive(*this);
    if (active == _active) return;

    HookBatch batch;
    ForEachInTree([&](Node& node) {
        // Parents are visited first, so the test reads a parent's new state. When a node is shown,
        // a child hidden by its own flag already matches and is left out, as is everything below
        // it.
        if (node._active == shouldBeActive(node)) return;
        node._active = active;
        for (const auto& component : node._components) batch.Add(*component);
    });
    // Two rounds, so that each OnCreate of the batch precedes its first OnEnable. Both rounds
    // check the current state again, which covers hooks that have hidden or shown nodes meanwhile.
    batch.ForEach([active](Component& component) { active ? component.Create() : component.StopAllTasks(); });
    batch.ForEach([](Component& component) { component.SyncEnabled(); });
}

Ref<Node> Node::Parent() const {
    return _parent && _parent->_parent ? _parent : nullptr;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    // Only the top of a dying subtree carries _dying, so its descendants can still be moved out by
    // a hook.
    if (!IsAlive() || _dying) return;
    Node* target = parent.Get();
    if (!target) {
        for (target = _parent; target->_parent;) target = target->_parent;
    }
    if (target == _parent) return;
    if (target->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // These are copies taken before the move, as afterwards the node would resolve against its new
    // parent.
    const Affine world = WorldTransform();
    const Vec3 position = Position();
    const Vec2 size = Size();
    const Affine oldParent = _parent->WorldTransform();
    target->Adopt(LeaveParent());
    if (keep == Keep::World) {
        const auto angleOf = [](const Affine& a) { return glm::degrees(std::atan2(a.xAxis.y, a.xAxis.x)); };
        const Affine local = target->WorldTransform().Inverse() * world;
        if (local.Determinant() != 0) {
            // Lengths carry no sign, so mirroring is taken from the old scale: a scale of -2 that
            // must become half as large gives -1 * 1 = -1.
            SetScale(glm::sign(Scale()) * Vec2{glm::length(local.xAxis), glm::length(local.yAxis)});
        }
        // The node's own angle makes up for the difference between the parents: 10 degrees, moved
        // from a parent at 30 to one at 45, becomes -5.
        SetRotation(Rotation() + angleOf(oldParent) - angleOf(target->WorldTransform()));
        SetSize(size);
        SetPosition(position);
    }
    RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    auto self = TakeOut(siblings, *this);
    // The index counts places after the node has been taken out: in A, B, C, moving A to 1 gives
    // B, A, C. An index past the end puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Siblings may share a name, so a failed branch is not the end: for "List/Item", a second
    // "List" is tried when the first has no "Item".
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name, Search search) const {
    for (const auto& child : _children) {
        // Skips the child's whole subtree. The starting node's own state is not asked, so a search
        // below a hidden node still works.
        if (search == Search::Active && !child->_activeSelf) continue;
        if (child->_name == name) return child.get();
        if (auto found = child->FindDescendant(name, search)) return found;
    }
    return {};
}

void Node::Attach(std::unique_ptr<Component> component, const Component::Traits& traits) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    added._traits = &traits;
    _kinds |= 1u << int(added.Kind());
    // On an inactive node neither call runs a hook; RefreshActive makes up for it when the node is
    // shown.
    added.Create();
    added.SyncEnabled();
}

void Node::Detach(Component& component) {
    Frame::Bury(TakeOut(_components, component));
    // Built anew from what is left, since another component of the same kind may remain and its
    // bit must stay set.
    _kinds = 0;
    for (const auto& rest : _components) _kinds |= 1u << int(rest->Kind());
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    child->Invalidate();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::LeaveParent() {
    // Needs a parent. The caller must keep the result, because dropping it destroys the node and
    // its subtree.
    return TakeOut(std::exchange(_parent, nullptr)->_children, *this);
}

} // namespace engine
