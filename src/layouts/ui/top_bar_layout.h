#pragma once

namespace KVRT {

// Orders on `SortingLayer::Top`, around those of the two effect canvases. A popup below the first keeps the bar bright.
constexpr int kTopBarOrder = 7700;
constexpr int kFlyingGoodsOrder = 8200;

} // namespace KVRT
