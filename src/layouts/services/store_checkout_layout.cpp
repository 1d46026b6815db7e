// The stand-in store's checkout card, above the loading block that waits for it.
#include "layouts/services/service_parts.h"
#include "services/billing/store_checkout.h"

namespace KVRT {
namespace {

using namespace kit;

void BuildCheckout(Node& root) {
    MakeOverlay(root, draw_order::kVideo);
    auto& checkout = root.Add<StoreCheckout>();
    // Added before the card, so that it dims what lies behind and not the card itself.
    Blocker(root, "Dim", kInk.WithAlpha(0.7f));
    const Place panel = At({0, 0}, {600, 640});
    Image& card = Panel(root, "StoreCheckout", panel);
    Picture(card, "Bag", "Kit/bag", At(Align::Top, {0, -96}, {120, 120}), kViolet);
    Label(card, "Title", "STORE_CHECKOUT_TITLE", TopBand(170, 50, 24), kHeading);
    // The product's name is the one text handed to the component; the labels around it have fixed
    // keys.
    checkout.productName = Value(card, "Product", TopBand(232, 50, 24), kHeading.Sized(32).Colored(kViolet));
    Label(card, "Price", "STORE_CHECKOUT_PRICE", TopBand(292, 40, 24), kBody);
    Label(card, "Note", "STORE_CHECKOUT_NOTE", TopBand(344, 110, 40), kCaption.Sized(24));
    Node& footer = Row(card, "Footer", BottomBand(40, 96), 24);
    // The two buttons differ only in tone and handler. Together they take 460 of the card's 600,
    // which leaves 140 for the gap and the sides, so a longer caption has little room to widen its
    // button.
    Button(footer, "Cancel", "CANCEL", Tone::Quiet, At({0, 0}, {230, 96}),
           Bind(checkout, &StoreCheckout::OnClickCancel));
    Button(footer, "Confirm", "STORE_CHECKOUT_BUY", Tone::Mint, At({0, 0}, {230, 96}),
           Bind(checkout, &StoreCheckout::OnClickConfirm));
}

const TemplateRegistration kCheckout{StoreCheckout::kAddress, BuildCheckout};

} // namespace
} // namespace KVRT
