#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/namespaces.h"
#include "services/widgets_fwd.h"

namespace KVRT {

// The stand-in store's question: this copy of the game sells nothing for money, so a purchase is only confirmed.
class StoreCheckout : public Component {
public:
    static constexpr auto kAddress = "Resources/Billing/StoreCheckout";

    // `answer` is told once whether the player confirmed; then the card is destroyed.
    void Show(const std::string& productName, Action<bool> answer);
    void OnClickConfirm() { Finish(true); }
    void OnClickCancel() { Finish(false); }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    // A card that dies unanswered, as with a change of scene, is a cancel.
    void OnDestroy() override { Finish(false); }

    Ref<Text> productName;

private:
    void Finish(bool confirmed);

    Action<bool> _answer;

    WIRED(productName)
};

} // namespace KVRT
