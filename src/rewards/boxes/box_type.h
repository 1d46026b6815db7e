#pragma once

namespace KVRT {

// The name of each kind is also the name of its skin in the box skeleton.
enum class BoxType { None, BonusBox, MaterialBox, LuckyBox, RewardBox };

const char* BoxSkin(BoxType type);

} // namespace KVRT
