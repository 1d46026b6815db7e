#pragma once

#include <memory>
#include <set>

namespace engine {

class Node;
class Texture;

// Every picture that the skeletons on and below `root` draw from, shown or not.
std::set<std::shared_ptr<Texture>> SkeletonPictures(const Node& root);

} // namespace engine
