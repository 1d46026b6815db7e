#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

class Object;

// Names an object without holding it: a slot of the object table and the slot's generation.
class Handle {
public:
    constexpr Handle() = default;
    Handle(const Handle& other) : _slot(other._slot), _generation(other._generation) {
        if (_cloning) FollowClone();
    }
    Handle& operator=(const Handle&) = default;

    Object* Get() const { return _slots[_slot].generation == _generation ? _slots[_slot].object : nullptr; }
    // Whether it ever named an object, alive or not.
    bool IsSet() const { return _slot != 0; }
    bool operator==(const Handle&) const = default;

    // True while a subtree is being copied.
    static bool IsCloning() { return _cloning; }
    // Whether it names one of the objects of the subtree being copied now.
    bool IsBeingCloned() const;

private:
    friend class Object;
    friend class CloneScope;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = 0;
    };

    static Handle Reserve();
    void Release() const;
    void FollowClone();

    static Slot _emptySlot;
    static Slot* _slots;
    static bool _cloning;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// The base of whatever a `Ref` points at or a callback is bound to: nodes, components and plain managers.
class Object {
public:
    Object();
    Object(const Object& original);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Handle& GetHandle() const { return _handle; }
    // False from its destruction on, though the memory of a node or component lasts until the frame's end.
    bool IsAlive() const { return _handle.Get() != nullptr; }
    // How the log names it.
    virtual std::string Describe() const;

protected:
    // Empties every reference to this object.
    void Expire() { _handle.Release(); }

private:
    Handle _handle;
};

// While it lives, a copy of one of `originals` takes a handle set aside for it, and so does every copied handle that
// names that original. That is how references inside a cloned subtree come to point at the clones.
class CloneScope {
public:
    explicit CloneScope(std::span<const Object* const> originals);
    CloneScope(const CloneScope&) = delete;
    ~CloneScope();
};

} // namespace engine
