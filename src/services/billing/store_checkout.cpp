#include "services/billing/store_checkout.h"

#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace KVRT {

void StoreCheckout::Show(const std::string& name, Action<bool> answer) {
    productName->SetText(name);
    _answer = std::move(answer);
}

// The back key is the store's until it has answered, and like a store's own sheet it cancels.
void StoreCheckout::OnEnable() {
    Input::SetBackEnabled(false);
}

void StoreCheckout::OnFrame() {
    if (Input::CoverBackPressed()) Finish(false);
}

void StoreCheckout::OnDisable() {
    Input::SetBackEnabled(true);
}

void StoreCheckout::Finish(bool confirmed) {
    if (auto answer = std::exchange(_answer, {})) {
        answer(confirmed);
        GetNode().Destroy();
    }
}

} // namespace KVRT
