// What the stages of the skeleton compiler share.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "skeleton/compiler.h"
#include "skeleton/step.h"

namespace skeleton {

using Json = nlohmann::ordered_json;

// One copy of a part.
struct Part {
    Copy copy;
    bool hidden;
    Json built;
};

void RejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known);
// A list's elements, or anything else as a list of one.
Json AsList(const Json& value);

// Back to front, beginning with "root".
std::vector<Part> ReadParts(const Json& source, const PictureCheck& hasPicture);
Json BakeAnimations(const Json& animations, std::span<const Part> parts);

} // namespace skeleton
