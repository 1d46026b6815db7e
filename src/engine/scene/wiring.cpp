/*
 * Finds the members that components declare as required but that are still empty, and names them.
 * UnwiredMembers walks down from a node and gives each component a fresh Wiring to fill, whose
 * Check picks the member's name out of the macro's argument text.
 */
#include "engine/scene/wiring.h"

#include <typeinfo>

#include "engine/base/type_name.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Each comma counts as a separator. For index 1, "_group, _bg" loses "_group," and the rest is
// trimmed to "_bg".
std::string_view NameAt(std::string_view names, std::size_t index) {
    for (; index > 0; --index) {
        const auto comma = names.find(',');
        if (comma == names.npos) return {};
        names.remove_prefix(comma + 1);
    }
    return Trimmed(names.substr(0, names.find(',')));
}

void Collect(const Node& node, std::vector<std::string>& missing) {
    for (const Component& component : node.Components()) {
        Wiring wiring;
        component.DeclareWiring(wiring);
        for (const auto& member : wiring.Missing()) {
            // `typeid` on the reference gives the component's actual class, not Component.
            missing.push_back(ShortTypeName(typeid(component)) + "::" + member);
        }
    }
    for (const Node& child : node.Children()) Collect(child, missing);
}

} // namespace

void Wiring::Check(std::string_view names, std::size_t index, bool filled) {
    if (!filled) _missing.emplace_back(NameAt(names, index));
}

std::vector<std::string> UnwiredMembers(const Node& root) {
    std::vector<std::string> missing;
    Collect(root, missing);
    return missing;
}

} // namespace engine
