#pragma once

#include <memory>
#include <string>

#include "core/namespaces.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace KVRT {

// What a mission's button looks like in one state: its plate and its caption's colours.
struct MissionButtonLook {
    std::shared_ptr<Sprite> plate;
    Color text = Color::White(), outline = Color::Black();

    // An empty key leaves the caption empty.
    void ApplyTo(Ref<Image> image, Ref<Text> label, const std::string& key) const;
};

struct MissionButtonLooks {
    MissionButtonLook progress, complete, play, challengePlay;
};

} // namespace KVRT
