#pragma once

namespace KVRT {

// What the tower panel's sheet is open for, on one slot.
enum class TowerUIType { None, Making, Swap, Immediate };

} // namespace KVRT
