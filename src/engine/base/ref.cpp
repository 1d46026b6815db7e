/*
 * Turns use of an empty `Ref` into an exception naming its declared type.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("used an empty reference to a " + ShortTypeName(type));
}

} // namespace engine
