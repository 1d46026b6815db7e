/*
 * Shows drawn cards, turns them and credits their goods at most once per armed result.
 * `ShowGachaResult` marks either the single or the ten-draw as waiting, and `CreditWaiting` clears
 * that mark as it pays. The results and the cards must be set before either is called, since the
 * ten-draw is paid from the tally in `_summary` that `SetTenGachaCard` builds. A double marks the
 * same result as waiting again, so it is paid a second time. Every way of taking the cards ends in
 * `Finish`, which closes the panel after a delay.
 */
#include "rewards/channel/yaro_gacha_panel.h"

#include <fmt/format.h>

#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/trade.h"
#include "data/state/saved_keys.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "rewards/channel/yaro_static_manager.h"
#include "services/ads/ad_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

using CardType = CardDrawingSystem::CardType;
// The time of one turn. `Finish` adds it to the look time, so the panel closes 2 seconds after the
// cards are taken.
constexpr float kTurnSeconds = 0.5f;
// How long the turned cards stay to be read once the draw is taken, before the panel closes by itself.
constexpr float kLookSeconds = 1.5f;

template <class T>
const T& At(const std::vector<T>& list, CardType type) {
    // Static because the function returns a reference, which must outlive the call. A type beyond
    // the end of the list gets this empty entry. Lists are indexed by the enum value, so entry 0
    // belongs to None and Coupon6 is entry 1.
    static const T none{};
    const auto index = std::size_t(type);
    return index < list.size() ? list[index] : none;
}

void Enable(const Ref<CommonButton>& button, bool enabled) {
    if (button) button->SetInteractable(enabled);
}

// Once the adverts are removed, or for a VIP, a double is given at once.
void WithVideo(Action<> reward, Action<> unwatched) {
    ADManager::Instance().ShowAdThen(ADManager::RewardAdType::None, std::move(reward), std::move(unwatched));
}

} // namespace

void YaroGachaCard::SetCard(CardType type) {
    // A turn still running from an earlier draw must end first, or it would go on rotating the new
    // card and reveal it.
    _turn.Kill();
    cardImage->GetNode().SetRotationY(0);
    cardImage->SetSprite(backSprite);
    isFront = false;
    cardType = type;
    if (hint) hint->SetActive(true);
}

void YaroGachaCard::Flip() {
    // `isFront` is set only when the turn ends, so `_turn` covers the half second before that.
    // Repeated calls are therefore harmless, and the ten-draw methods rely on this.
    if (isFront || _turn) return;
    SoundManagerEntryExtension::Play(FXSound::SelectObj);
    if (hint) hint->SetActive(false);
    // The card turns until it is edge-on at 90 degrees; `ShowFront` then swaps the sprite and sets
    // the rotation back to 0, so the front is not mirrored.
    _turn = Tween::RotateY(cardImage->GetNode(), 90, kTurnSeconds).OnComplete(Bind(this, &YaroGachaCard::ShowFront));
}

void YaroGachaCard::ShowFront() {
    cardImage->SetSprite(At(frontSprites, cardType));
    cardImage->GetNode().SetRotationY(0);
    isFront = true;
}

void YaroGachaResultCard::SetResultCard(CardType type, int number) {
    image->SetSprite(At(resultSprites, type));
    numberText->SetText(fmt::format("x{}", number));
}

void YaroGachaPanel::SetOneGachaCard() {
    oneGachaCard->SetCard(oneDrawResult.cardType);
}

void YaroGachaPanel::SetTenGachaCard() {
    // None gets no line, so a type sits at its value minus one: Coupon6 (1) in slot 0,
    // UncommonSkinChip5 (6) in slot 5. Rebuilding every line also drops the last draw's numbers.
    for (int kind = 0; kind < CardDrawingSystem::kKinds; ++kind) _summary[kind] = {CardType(kind + 1), 0};
    // Only results that have a card view are tallied, and the tally is what gets credited, so
    // `gachaCards` needs a view for each card drawn.
    for (std::size_t i = 0; i < gachaCards.size() && i < cardDrawResults.size(); ++i) {
        const CardType type = cardDrawResults[i].cardType;
        gachaCards[i]->SetCard(type);
        if (type != CardType::None) _summary[int(type) - 1].Number += 1;
    }
    if (summaryObj) summaryObj->SetActive(false);
}

void YaroGachaPanel::ShowGachaResult(bool ten) {
    if (const auto bar = CommonTopUIPopup::Instance()) bar->DisappearTopUI();
    theOneGachaEnd = ten;
    theTenGachaEnd = !ten;
    oneObj->SetActive(!ten);
    tenObj->SetActive(ten);
    // A close still scheduled by the previous draw would otherwise hide this one.
    _finish.Stop();
    EnableChoices(true);
    SetActive(true);
}

void YaroGachaPanel::EnableChoices(bool enabled) {
    for (const auto& button : {oneSetBtn, oneAdsBtn, tenSetBtn, tenAdsBtn}) Enable(button, enabled);
}

void YaroGachaPanel::Finish() {
    // The goods were saved with the draw: all that is left is to let the turned cards be seen.
    EnableChoices(false);
    _finish.Stop();
    _finish = Invoke(Bind(this, &YaroGachaPanel::ClosePanel), kTurnSeconds + kLookSeconds);
}

void YaroGachaPanel::SetGachaResult(bool ten) {
    // Avoids making a trade when there is nothing to pay, as after a draw that was credited in its
    // own trade.
    if (!IsWaiting(ten)) return;
    Trade().Write(Action<>(Bind(this, &YaroGachaPanel::CreditWaiting, ten))).Make();
}

void YaroGachaPanel::CreditWaiting(bool ten) {
    bool& done = ten ? theTenGachaEnd : theOneGachaEnd;
    // Marks the result as paid and returns if it already was, so a second call credits nothing.
    if (std::exchange(done, true)) return;
    if (ten) {
        // Six Coupon6 cards make one line with Number 6, credited as 36 vouchers at once. Lines
        // with Number 0 add zero.
        for (const auto& line : _summary) CardDrawingSystem::Credit(line.cardType, line.Number);
    } else {
        CardDrawingSystem::Credit(oneDrawResult.cardType, 1);
    }
    YaroStaticManager::YaroChangeCouponEvent();
}

void YaroGachaPanel::OneShowResultPanel() {
    TurnOne();
    Finish();
}

void YaroGachaPanel::TurnOne() {
    oneGachaCard->Flip();
    // Pays only if the result still waits; after a draw credited in its own trade this does
    // nothing.
    SetGachaResult(false);
    Enable(oneSetBtn, false);
}

void YaroGachaPanel::OneAdsDouble() {
    TurnOne();
    // While the video plays neither choice can be made again; one left unwatched gives both back.
    EnableChoices(false);
    WithVideo(Bind(this, &YaroGachaPanel::OneAdsDoubleCallBack), Bind(this, &YaroGachaPanel::EnableChoices, true));
}

void YaroGachaPanel::OneAdsDoubleCallBack() {
    // Arms the paid result again so that the next call credits it once more: a Coupon30 gave 30
    // with the draw and gives another 30 here.
    theOneGachaEnd = false;
    SetGachaResult(false);
    Enable(oneAdsBtn, false);
    Finish();
}

void YaroGachaPanel::FlipAllCard() {
    for (const auto& card : gachaCards) card->Flip();
    SetGachaResult(true);
    Enable(tenSetBtn, false);
    ShowSummary();
}

void YaroGachaPanel::TenShowResultPanel() {
    TurnTen();
    Finish();
}

void YaroGachaPanel::TurnTen() {
    // A card in the middle of its turn does not count as front yet, so this may flip again; `Flip`
    // ignores such cards.
    if (std::ranges::any_of(gachaCards, [](const auto& card) { return !card->IsFront(); })) return FlipAllCard();
    SetGachaResult(true);
    Enable(tenSetBtn, false);
    ShowSummary();
}

void YaroGachaPanel::TenAdsDouble() {
    TurnTen();
    EnableChoices(false);
    WithVideo(Bind(this, &YaroGachaPanel::TenAdsDoubleCallBack), Bind(this, &YaroGachaPanel::EnableChoices, true));
}

void YaroGachaPanel::TenAdsDoubleCallBack() {
    for (const auto& card : gachaCards) card->Flip();
    Enable(tenAdsBtn, false);
    Enable(tenSetBtn, false);
    // Must come before `SetGachaResult`, which returns at once while the ten-draw counts as paid.
    theTenGachaEnd = false;
    SetGachaResult(true);
    Finish();
}

void YaroGachaPanel::ShowSummary() {
    for (std::size_t i = 0; i < gachaResultCards.size() && i < _summary.size(); ++i) {
        gachaResultCards[i]->SetResultCard(_summary[i].cardType, _summary[i].Number);
    }
    if (summaryObj) summaryObj->SetActive(true);
}

void YaroGachaPanel::ClosePanel() {
    // One press credits whatever still waits, and closes.
    _finish.Stop();
    // `ShowGachaResult` leaves only one of the two waiting, so at least one of these calls does
    // nothing.
    SetGachaResult(false);
    SetGachaResult(true);
    SetActive(false);
    if (const auto bar = CommonTopUIPopup::Instance()) bar->AppearTopUI();
}

} // namespace KVRT
