/*
 * Makes readable type names, with or without their scope.
 */
#include "engine/base/type_name.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' ignores scopes inside template arguments: "a::B<c::D>"
    // gives "B<c::D>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

} // namespace engine
