/*
 * Keeps the table of slots through which handles find objects. An object takes a slot when
 * constructed and gives it back when it expires, which raises the slot's generation and so empties
 * the handles that still name it. During a clone, a map leads from each original to the handle
 * reserved for its copy.
 */
#include "engine/base/object.h"

#include <unordered_map>
#include <vector>

#include "engine/base/type_name.h"

namespace engine {
namespace {

// Head of the list of released slots, linked by `nextFree`; 0 means none is left and the table
// must grow.
std::uint32_t firstFreeSlot = 0;

std::unordered_map<const Object*, Handle>& Clones() {
    static std::unordered_map<const Object*, Handle> clones;
    return clones;
}

} // namespace

// Slot 0 stays empty for good, so an unset handle needs no test of its own.
constinit Handle::Slot Handle::_emptySlot;
constinit Handle::Slot* Handle::_slots = &_emptySlot;
constinit bool Handle::_cloning = false;

Handle Handle::Reserve() {
    // Never freed: objects in static storage release their slots at exit, in any order.
    static auto& table = *new std::vector<Slot>(1);
    if (firstFreeSlot == 0) {
        firstFreeSlot = std::uint32_t(table.size());
        table.emplace_back();
        // Growth may move the slots, so the pointer that `Get` reads through is refreshed.
        _slots = table.data();
    }
    Handle handle;
    handle._slot = firstFreeSlot;
    handle._generation = _slots[firstFreeSlot].generation;
    firstFreeSlot = _slots[firstFreeSlot].nextFree;
    return handle;
}

void Handle::Release() const {
    Slot& slot = _slots[_slot];
    // A second release does nothing, as when an object expires before its destructor runs.
    if (slot.generation != _generation) return;
    slot = {nullptr, _generation + 1, firstFreeSlot};
    firstFreeSlot = _slot;
}

void Handle::FollowClone() {
    // Assignment does not follow clones, so this cannot recurse.
    if (const auto clone = Clones().find(Get()); clone != Clones().end()) *this = clone->second;
}

bool Handle::IsBeingCloned() const {
    return _cloning && Get() && Clones().contains(Get());
}

Object::Object() : _handle(Handle::Reserve()) {
    Handle::_slots[_handle._slot].object = this;
}

Object::Object(const Object& original) : _handle(original._handle) {
    // Within a `CloneScope`, copying the handle has already switched it to the reserved one. An
    // unchanged handle means none was set aside.
    if (_handle == original._handle) _handle = Handle::Reserve();
    Handle::_slots[_handle._slot].object = this;
}

Object::~Object() {
    Expire();
}

std::string Object::Describe() const {
    return ShortTypeName(typeid(*this));
}

CloneScope::CloneScope(std::span<const Object* const> originals) {
    for (const Object* original : originals) Clones()[original] = Handle::Reserve();
    Handle::_cloning = true;
}

CloneScope::~CloneScope() {
    Handle::_cloning = false;
    for (const auto& [original, clone] : Clones()) {
        // Returns reserved slots that no copy took.
        if (!clone.Get()) clone.Release();
    }
    Clones().clear();
}

} // namespace engine
