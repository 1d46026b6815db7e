#pragma once

#include "core/app/singletons.h"

namespace KVRT {

// The background that the title and the lobby share.
class DistantView : public DontDestroyOnLoadObject<DistantView> {
public:
    // TODO(distant view): turn the gradient and load the logo; the layout shows both as they end up.
    void TitleFade() {}
};

} // namespace KVRT
