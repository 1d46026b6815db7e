#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Node;

// The members that a component's layout must fill. A component lists them once in its class, `WIRED(_group, _bg)`,
// and building a template logs each one left empty, naming the component, the member and the template's address.
class Wiring {
public:
    // `names` is the members' list as written, comma separated, in the order of `members`.
    template <class... Members>
    void Need(std::string_view names, const Members&... members) {
        std::size_t index = 0;
        ((Check(names, index++, IsFilled(members))), ...);
    }

    const std::vector<std::string>& Missing() const { return _missing; }

private:
    template <class T>
    static bool IsFilled(const Ref<T>& ref) {
        return bool(ref);
    }
    template <class T>
    static bool IsFilled(const std::shared_ptr<T>& pointer) {
        return bool(pointer);
    }
    // A list is filled when it has entries and each is.
    template <class T>
    static bool IsFilled(const std::vector<T>& list) {
        if (list.empty()) return false;
        for (const auto& entry : list) {
            if (!IsFilled(entry)) return false;
        }
        return true;
    }

    void Check(std::string_view names, std::size_t index, bool filled);

    std::vector<std::string> _missing;
};

// "Component::_member" for each declared member left empty from the node down, hidden nodes included.
std::vector<std::string> UnwiredMembers(const Node& root);

} // namespace engine

// In a component's class body: the members its layout must fill.
#define WIRED(...)                                                \
    void DeclareWiring(::engine::Wiring& wiring) const override { \
        wiring.Need(#__VA_ARGS__, __VA_ARGS__);                   \
    }
