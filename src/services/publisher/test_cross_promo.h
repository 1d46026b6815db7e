#pragma once

#include "core/app/common_behaviour.h"
#include "services/namespaces.h"

namespace CorvinaGames::GifCrossPromo {

// For trying the popup out: the key A asks for it.
class TestCrossPromo : public Component {
public:
    void OnStart() override;
    void OnFrame() override;
    void Show();
};

} // namespace CorvinaGames::GifCrossPromo
