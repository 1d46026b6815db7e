#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace CorvinaGames::Consent {
class ConsentScreen;
}

namespace KVRT {

// The first scene: starts purchases and ads behind the publisher's screen, then opens "Initializer".
class LogoScene : public Component {
public:
    void OnStart() override { StartTask(Run()); }

    Ref<CorvinaGames::Consent::ConsentScreen> consentScreen;

private:
    Routine Run();

    WIRED(consentScreen)
};

} // namespace KVRT
