#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace skeleton {

// Whether there is a sprite "Atlas/name".
using PictureCheck = std::function<bool(const std::string& picture)>;

// Turns a skeleton's JSON source into the bytes that `engine::SkeletonData` reads. Throws with the place and the
// reason.
std::string Compile(std::string_view source, const PictureCheck& hasPicture);

} // namespace skeleton
