/*
 * Declares an interface for objects that produce a `T` on request.
 */
#pragma once

#include "core/namespaces.h"

namespace KVRT {

template <class T>
class Builder {
public:
    virtual ~Builder() = default;
    virtual T builder() = 0;
};

} // namespace KVRT
