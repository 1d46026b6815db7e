#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// "outer::Inner"
std::string FullTypeName(const std::type_info& type);
// "Inner"
std::string ShortTypeName(const std::type_info& type);

} // namespace engine
