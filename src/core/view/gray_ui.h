#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/canvas/graphic.h"

namespace KVRT {

// Draws the listed images and skeleton graphics without colour.
class GrayUI : public Component {
public:
    void SetGrayMaterial(bool isOn) {
        for (const auto& graphic : grayShaderImageList) {
            if (graphic) graphic->SetGrey(isOn);
        }
    }

    std::vector<Ref<Graphic>> grayShaderImageList;

    WIRED(grayShaderImageList)
};

} // namespace KVRT
