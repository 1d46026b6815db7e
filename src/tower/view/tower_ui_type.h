#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

// The kind of the tower panel's selection sheet.
BOOST_DEFINE_ENUM_CLASS(TowerUIType, None, Making, Swap, Immediate)

} // namespace KVRT
