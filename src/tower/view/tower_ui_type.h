#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

// The kind of the tower panel's selection sheet.
enum class TowerUIType { None, Making, Swap, Immediate };
BOOST_DESCRIBE_ENUM(TowerUIType, None, Making, Swap, Immediate)

} // namespace KVRT
