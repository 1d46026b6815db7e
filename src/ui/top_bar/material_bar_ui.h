#pragma once

#include <vector>

#include "core/app/common_behaviour.h"

namespace KVRT {

class MaterialInfoUI;

// The row of materials under the top bar. Whoever needs it shows and hides it.
class MaterialBarUI : public CommonBehaviour {
public:
    // Shows the player's amounts at once.
    void Init();

    std::vector<Ref<MaterialInfoUI>> _materialList; // materials 1 to 4
    Ref<MaterialInfoUI> _goldenTicket;

    WIRED(_materialList, _goldenTicket)
};

} // namespace KVRT
