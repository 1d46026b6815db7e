#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/callback.h"

namespace KVRT {

template <class T>
class ObjectPool;

// The handle through which a taken object goes back. Copies are the same handle.
template <class T>
class ObjectPoolWrapper {
public:
    ObjectPoolWrapper() = default;
    explicit ObjectPoolWrapper(ObjectPool<T>& pool, T value = {})
        : _entry(std::make_shared<Entry>(Entry{pool, std::move(value)})) {}

    // An empty handle has an empty value.
    T Value() const { return _entry ? _entry->value : T{}; }
    void SetValue(T value) {
        if (_entry) _entry->value = std::move(value);
    }
    // Does nothing when the handle is empty or its pool is gone.
    void Release() const {
        if (_entry && _entry->pool) _entry->pool->Release(*this);
    }

    explicit operator bool() const { return _entry != nullptr; }
    bool operator==(const ObjectPoolWrapper&) const = default;

private:
    struct Entry {
        Ref<ObjectPool<T>> pool;
        T value;
    };

    std::shared_ptr<Entry> _entry;
};

// Idle objects of one kind, usually `Ref`s; the last one released is the next one taken. Set the counts and the other
// callbacks first: `SetOnCreate` fills the pool.
template <class T>
class ObjectPool : public Object {
public:
    using Wrapper = ObjectPoolWrapper<T>;
    using CreateFunc = Callback<T()>;
    using ActionFunc = Action<T>;
    using ActionFuncWrapper = Action<Wrapper>;

    struct ObjectPoolException : std::runtime_error {
        explicit ObjectPoolException(const std::string& message = {}) : std::runtime_error(message) {}
    };

    ObjectPool() = default;
    // A pool of just these objects; it cannot grow.
    explicit ObjectPool(const std::vector<T>& objects) : InitializeCreateCount(int(objects.size())), _ready(true) {
        for (const T& object : objects) _objects.emplace_back(*this, object);
    }
    explicit ObjectPool(CreateFunc create) { SetOnCreate(std::move(create)); }
    ObjectPool(CreateFunc create, int initialCount) : InitializeCreateCount(initialCount) {
        SetOnCreate(std::move(create));
    }
    // Two pools cannot share objects, so a cloned component starts with a new pool.
    ObjectPool(const ObjectPool& original) : Object(original) {}
    ObjectPool& operator=(const ObjectPool&) = delete;

    const CreateFunc& OnCreate() const { return _onCreate; }
    void SetOnCreate(CreateFunc create) {
        _onCreate = std::move(create);
        if (std::exchange(_ready, true)) return;
        CreateObjects(InitializeCreateCount);
    }
    bool IsInitialized() const { return _ready; }

    Wrapper Take() {
        if (!_ready) throw ObjectPoolException("Not Initialize Pool. Please assign OnCreate Function");
        if (_objects.empty()) CreateObjects(std::max(ExpandCreateCount, 1));
        const Wrapper handle = Pop();
        OnTake(handle.Value());
        OnTakeWrapper(handle);
        return handle;
    }

    // Does not notice a handle that is idle already.
    void Release(Wrapper handle) {
        OnRelease(handle.Value());
        _objects.push_back(std::move(handle));
    }

    // Discards the idle objects beyond the initial count, or beyond the number now taken if that is more.
    void Reset() {
        const int keep = std::max(_totalCreated - int(_objects.size()), InitializeCreateCount);
        while (int(_objects.size()) > keep) OnObjectDestroy(Pop().Value());
    }

    // Discards the idle objects. Taken ones are their holders' to destroy.
    void Dispose() {
        const auto idle = std::exchange(_objects, {});
        for (auto handle = idle.rbegin(); handle != idle.rend(); ++handle) {
            if (*handle) OnObjectDestroy(handle->Value());
        }
        OnPoolDestroy();
    }

    int TotalCreated() const { return _totalCreated; }
    // The idle handles; the back is the top.
    const std::vector<Wrapper>& Objects() const { return _objects; }

    ActionFunc OnTake;
    ActionFuncWrapper OnTakeWrapper;
    ActionFunc OnRelease;
    ActionFunc OnObjectDestroy;
    Action<> OnPoolDestroy;
    int InitializeCreateCount = 10;
    int ExpandCreateCount = 10;

private:
    void CreateObjects(int count) {
        if (!_onCreate) throw ObjectPoolException("Not Support Create More Objects");
        _totalCreated += count;
        for (int i = 0; i < count; ++i) _objects.emplace_back(*this, _onCreate());
    }

    Wrapper Pop() {
        Wrapper top = std::move(_objects.back());
        _objects.pop_back();
        return top;
    }

    CreateFunc _onCreate;
    std::vector<Wrapper> _objects;
    int _totalCreated = 0;
    bool _ready = false;
};

} // namespace KVRT
