/*
 * Draws one slot of the shop and carries out its purchases. SetShopItemUI resets the slot and
 * fills it from a shop row, with ShowPrice choosing the button and any countdown. OnClickBuy
 * branches by purchase type to rubies, the store or the lucky box, while rows of two or more goods
 * go to the detail popup. A guard is held from the tap until the question, store or box has
 * answered, so each way out has to release it. Ad rewards take their own path, through a queue
 * read in OnFrame. Broadcast results redraw the slot.
 */
#include "rewards/shop/shop_item_ui.h"

#include <fmt/format.h>

#include "core/app/game_manager.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/channel/yaro_static_manager.h"
#include "rewards/shop/channel_packs.h"
#include "rewards/shop/purchase_question.h"
#include "rewards/shop/shop_scroll_controller.h"
#include "services/billing/billing_manager.h"
#include "services/device/network_reachability_state.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

using Purchase = ShopPurchaseType;
constexpr auto kVideo = ADManager::AdFormat::REWARDED_VIDEO;
constexpr auto kAdRuby = ADManager::RewardAdType::GetFreeRuby;

template <class T>
void Show(const Ref<T>& part, bool shown) {
    // Slots differ in the parts they have, so an unset one is skipped here rather than tested at
    // each call.
    if (part) part->SetActive(shown);
}

void SetText(const Ref<Text>& text, std::string_view value) {
    if (text) text->SetText(value);
}

void SetLook(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
    // Without a sprite the image keeps the one it has.
    if (image && sprite) image->SetSprite(sprite);
}

bool IsOnline() {
    // Before a network state exists the device counts as online.
    return !GameManager::NetworkState || GameManager::NetworkState->IsOnline();
}

std::string Clock3(TimeSpan left) {
    // Whole hours: a wait of more than a day shows them all.
    return fmt::format("{:02}:{:02}:{:02}", int(left.TotalHours()), left.Minutes(), left.Seconds());
}

} // namespace

PlayDataCallbacks ShopItemUI::DeclaredCallbacks() const {
    return {LOBBY::AD_FREE_RUBY,         LOBBY::LUCKYBOX_OPEN, LOBBY::CHARGE_RUBY, LOBBY::CHARGE_GOLD,
            LOBBY::CHANGE_NETWORK_STATE, LOBBY::BUY_PACKAGE,   LOBBY::UPDATE_STORE};
}

bool ShopItemUI::ValidPlayDataRecvState() const {
    return IsActiveAndEnabled();
}

void ShopItemUI::PlayDataResultCallback(PlayDataCode code, PlayDataResult result) {
    // Handled apart from the trades because here a failure has an effect too: it covers the slot
    // and hides the remaining count, while a success redraws the slot.
    if (code == LOBBY::CHANGE_NETWORK_STATE) {
        if (result == PlayDataResult::Success) return UpdateUI();
        Show(_offLineBlockGroup, true);
        Show(_remainCountGroup, false);
        return;
    }
    // Comes before the test of the result, so that a failed charge frees the buy button as well.
    if (code.IsAnyOf(LOBBY::CHARGE_RUBY, LOBBY::CHARGE_GOLD)) ClearGuard();
    if (result != PlayDataResult::Success) return;
    if (code == LOBBY::AD_FREE_RUBY && _adButton) _adButton->SetInteractable(true);
    // A bought row's limit and look change; so does the lucky box's wait.
    if (code.IsAnyOf(LOBBY::AD_FREE_RUBY, LOBBY::LUCKYBOX_OPEN, LOBBY::BUY_PACKAGE, LOBBY::UPDATE_STORE,
                     LOBBY::CHARGE_GOLD, LOBBY::CHARGE_RUBY)) {
        UpdateUI();
    }
}

void ShopItemUI::SetShopItem(const ShoplIitemInfo& entry) {
    // Set before the slot is drawn, as SetShopItemUI reads it to decide on the recommendation
    // effect.
    _isRecommaned = entry.IsRecommended;
    SetShopItemUI(entry.Index);
}

void ShopItemUI::SetEnable(bool enable) {
    Show(_uiGroup, enable);
}

void ShopItemUI::StopTimers() {
    _adTimer.Stop();
    _freeTimer.Stop();
}

void ShopItemUI::SetShopItemUI(int itemIndex) {
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoData(itemIndex);
    if (!row) return SetEnable(false);
    SetEnable(true);

    // The same slot is redrawn for other rows and other states. The steps below mostly turn parts
    // on, so whatever they may show is turned off first; a part missed here would stay from the
    // last drawing.
    _isLimit = false;
    Show(_remainCountGroup, false);
    SetText(_multiplierLabel, "");
    for (const auto& part :
         {_adEnableGroup, _adDisableGroup, _freeEnableGroup, _freeDisableGroup, _purchaseObj, _offLineBlockGroup,
          _freeBtnObj, _adBtnObj, _rubyBtnObj, _cashBtnObj, _purchaseCountGroup}) {
        Show(part, false);
    }
    // A countdown of the previous drawing would go on writing to its label. ShowPrice starts a new
    // one if this row needs it.
    StopTimers();
    _productList.clear();
    Show(_rateSpine, false);
    Show(_recommendSpine, false);
    ClearGuard();

    for (const int index : row->ProductInfos) {
        // Unknown products are left out, so this list can be shorter than the row's, or empty.
        // That is why its front is tested before use.
        if (const auto* product = ShopProductInfoUtility::GetShopProductInfoData(index))
            _productList.push_back(product);
    }
    const bool isOnline = IsOnline();
    _currentItemIndex = itemIndex;

    // The largest slots are animated when they have a skeleton; the others use a still picture.
    if (ShopSlotSize(row->SlotSize) == ShopSlotSize::Super && _itemSpine) {
        SpineUtility::SetAnimationSkin(_itemSpine, row->ItemSkinName);
        SpineUtility::SetAnimation(_itemSpine, 0, "Idle", true);
        Show(_itemSpine, true);
        if (_isRecommaned && _recommendSpine) {
            SpineUtility::SetAnimation(_recommendSpine, 0, "Idle", true);
            Show(_recommendSpine, true);
        }
    } else if (_itemImage) {
        _itemImage->SetSprite(ShopInfoUtility::Instance().GetShopItemSprite(itemIndex));
    }

    const ChannelPack* pack = FindChannelPack(row->ItemCodeName);
    SetText(_ItemName, pack ? LanguageUtility::GetDescription(pack->name) : row->GetItemName());
    SetText(_ItemDesc, LanguageUtility::GetDescription(row->ItemDesc));

    if (_rateSpine && row->RateSkinName != "0" && !row->RateSkinName.empty()) {
        SpineUtility::SetAnimationSkin(_rateSpine, row->RateSkinName);
        SpineUtility::SetAnimation(_rateSpine, 0, "Idle", true);
        Show(_rateSpine, true);
    }

    if (_purchaseCountTxt) {
        // A count below 1 means the row has no purchase limit.
        if (row->PurchaseCount < 1) {
            SetLook(_cashBtnImg, _cashEnableImg);
        } else {
            const ShopInfo* record = DataManager::ShopInfo.GetShopInfo(row->GetProductID());
            // No record means nothing was bought yet. With a limit of 3, one purchase shows 2 of 3
            // left; the third sets _isLimit and shows 0 of 3.
            const int bought = record ? record->PurchaseCount : 0;
            _isLimit = record && bought >= row->PurchaseCount;
            SetLook(_cashBtnImg, _isLimit ? _commonDisableImg : _cashEnableImg);
            Show(_purchaseObj, _isLimit);
            if (_purchaseImg) _purchaseImg->SetColor(_isLimit ? _purchaseBgColor : Color::White());
            _purchaseCountTxt->SetColor(_isLimit ? _purchaseTxtColor : Color::White());
            _purchaseCountTxt->SetText(LanguageUtility::GetDescriptionFormat(
                "SHOP_LIMITED_COUNT_TXT", _isLimit ? 0 : row->PurchaseCount - bought, row->PurchaseCount));
            Show(_purchaseCountGroup, true);
        }
    }

    if (!_productList.empty() && _itemCountTxt) _itemCountTxt->SetText(fmt::format("x{}", _productList.front()->Value));
    ShowPrice(*row, isOnline);
    // The sold-out mark stands where the price was.
    if (_isLimit) {
        // Has to follow ShowPrice, which turns these buttons on.
        Show(_cashBtnObj, false);
        Show(_rubyBtnObj, false);
    }

    const bool linked = ShopInfoUtility::GetLinkItem(row->Index) != nullptr;
    SetText(_linkPriceTxt, linked ? "Get" : "");
    Show(_limitedGroup, linked);
    Show(_offLineBlockGroup, !isOnline);
}

void ShopItemUI::ShowPrice(const ShopCSVData& row, bool isOnline) {
    const ChannelPack* pack = FindChannelPack(row.ItemCodeName);
    switch (Purchase(row.PurchaseType)) {
        case Purchase::Cash:
            // A ruby pack of the channel shows its vouchers, so SHOP_ITEM_10_RUBY reads 168. Other
            // cash rows show a plain label in place of an amount.
            SetText(_cashPrice, pack && pack->isRubyPack ? fmt::format("{}", pack->vouchers)
                                                         : LanguageUtility::GetDescription("BUTTON_GET"));
            Show(_cashIcon, pack && pack->isRubyPack);
            Show(_cashBtnObj, true);
            break;
        case Purchase::Ruby:
            // Gold packs are ruby rows whose price is replaced by vouchers: SHOP_ITEM_GOLD_1 reads
            // 168 beside the voucher icon, while an ordinary row reads its own price beside the
            // ruby.
            SetText(_rubyPrice, fmt::format("{}", pack && !pack->isRubyPack ? pack->vouchers : row.Price));
            SetLook(_rubyIcon, pack && !pack->isRubyPack ? _voucherSprite : _rubySprite);
            Show(_rubyBtnObj, true);
            break;
        case Purchase::Ad:
            // A value of 3 reads 3x; a value of 1 needs no multiplier.
            if (!_productList.empty() && _productList.front()->Value > 1) {
                SetText(_multiplierLabel, fmt::format("{}x", _productList.front()->Value));
            }
            Show(_adBtnObj, true);
            ShowAdButton(isOnline);
            break;
        case Purchase::Free:
            Show(_freeBtnObj, true);
            ShowFreeButton();
            break;
        default: break;
    }
}

void ShopItemUI::ShowAdButton(bool isOnline) {
    PlayerInfoData& player = DataManager::PlayerInfo;
    if (player.IsValidADFreeRuby()) {
        Show(_remainCountGroup, isOnline);
        SetText(_remainCountTxt, fmt::format("{}", player.ADFreeRubyCount));
        Show(_adEnableGroup, true);
        SetLook(_adBtnImg, _adBtnEnableImg);
        _adTimer.Stop();
    } else {
        Show(_adDisableGroup, true);
        SetLook(_adBtnImg, _commonDisableImg);
        // The task is started on the GameManager, not on this slot, so the slot has to stop it
        // itself. The test keeps a second countdown from starting beside a running one.
        if (!_adTimer) _adTimer = GameManager::Instance().StartTask(CountDown(this, _remainTimeTxt, false));
    }
}

void ShopItemUI::ShowFreeButton() {
    if (DataManager::PlayerInfo.IsValidFreeItem()) {
        SetLook(_freeBtnImg, _freeEnableImg);
        Show(_freeEnableGroup, true);
        _freeTimer.Stop();
    } else {
        SetLook(_freeBtnImg, _commonDisableImg);
        Show(_freeDisableGroup, true);
        if (!_freeTimer) _freeTimer = GameManager::Instance().StartTask(CountDown(this, _freeRemainTimeTxt, true));
    }
}

// Serves both waits, with isFree choosing which. It asks the player data again each second instead
// of counting down a number of its own, so a change to the wait shows at the next tick.
Routine ShopItemUI::CountDown(Ref<ShopItemUI> slot, Ref<Text> label, bool isFree) {
    PlayerInfoData& player = DataManager::PlayerInfo;
    while (isFree ? !player.IsValidFreeItem() : !player.IsValidADFreeRuby()) {
        // The label may be gone while the task lives on; then there is nothing left to update.
        if (!label) co_return;
        label->SetText(Clock3(isFree ? player.NextFreeItemRemaindTime() : player.NextADFreeRubyRemaindTime()));
        co_await Wait::RealSeconds(1);
    }
    // The wait is over: the slot shows its button again, once this routine has ended.
    if (slot) slot->Invoke(Bind(slot, &ShopItemUI::UpdateUI), 0);
}

void ShopItemUI::OnClickBuy() {
    // A row bought up to its limit ignores taps.
    if (_isLimit) return;
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoData(_currentItemIndex);
    // The row is tested first, so a missing one does not take the guard. From here on each branch
    // either clears the guard or leaves that to a callback.
    if (!row || std::exchange(_oneTimeBuyCheck, true)) return;

    if (row->GetProductID().empty()) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("PURCHASE_ERROR_10"));
        return ClearGuard();
    }
    switch (Purchase(row->PurchaseType)) {
        case Purchase::Ruby: return BuyWithRubies(*row);
        case Purchase::Free: return OpenLuckyBox();
        // Ads are started by OnClickAdVideoPlay, so this tap only gives the guard back.
        case Purchase::Ad: return ClearGuard();
        default: return BuyWithCash(*row);
    }
}

void ShopItemUI::BuyWithRubies(const ShopCSVData& row) {
    const ChannelPack* pack = FindChannelPack(row.ItemCodeName);
    // A gold pack is checked against the vouchers held, any other row against the rubies: at a
    // price of 100, 99 rubies are refused and 100 pass.
    if (pack && !pack->isRubyPack) {
        if (!YaroStaticManager::YaroCheckCouponCount(pack->vouchers)) {
            MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("代金券不足"));
            return ClearGuard();
        }
    } else if (DataManager::PlayerInfo.Ruby() < row.Price) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("PURCHASE_ERROR_07"));
        return ClearGuard();
    }
    if (row.ProductInfos.size() >= 2) return OpenDetail(row);
    const std::string price = pack && !pack->isRubyPack
                                  ? LanguageUtility::GetDescriptionFormat("SHOP_PRICE_VOUCHERS", pack->vouchers)
                                  : LanguageUtility::GetDescriptionFormat("SHOP_PRICE_RUBIES", row.Price);
    // The guard stays taken while the question is open. Cancelling clears it directly, and
    // ConfirmRubyBuy clears it at its end.
    MessageBoxUtility::MessageBoxConfirmCancel(PurchaseQuestion(row, price), Bind(this, &ShopItemUI::ConfirmRubyBuy),
                                               Bind(this, &ShopItemUI::ClearGuard));
}

void ShopItemUI::ConfirmRubyBuy() {
    // The grant's own broadcast may not reach this slot, so it clears and refreshes itself here.
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoData(_currentItemIndex);
    if (row) {
        LobbyPlayDataProc& lobby = PlayDataManager::LobbyProc();
        PlayDataResult result = PlayDataResult::Success;
        switch (ShopLocationType(row->ShopType)) {
            case ShopLocationType::RecommendedShop: result = lobby.BuyRecommendedItem(*row); break;
            case ShopLocationType::SpecialShop: result = lobby.BuySepcialItem(*row); break;
            case ShopLocationType::GoldShop: result = lobby.ChargeGold(*row); break;
            default: break;
        }
        // Each confirm pays with what is held when it is pressed: a second box, opened beside the first, may find
        // the price spent.
        const ChannelPack* pack = FindChannelPack(row->ItemCodeName);
        // A lack of rubies has a result of its own. A lack of vouchers is recognised by counting
        // them again after a failure, so other failures bring no message from here.
        if (result == PlayDataResult::NotEnoughRuby) {
            MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("PURCHASE_ERROR_07"));
        } else if (result != PlayDataResult::Success && pack &&
                   !YaroStaticManager::YaroCheckCouponCount(pack->vouchers)) {
            MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("代金券不足"));
        }
    }
    ClearGuard();
    UpdateUI();
}

void ShopItemUI::BuyWithCash(const ShopCSVData& row) {
    if (row.ProductInfos.size() >= 2) return OpenDetail(row);
    const ChannelPack* pack = FindChannelPack(row.ItemCodeName);
    // Only ruby packs are paid in vouchers on this path, so other cash rows go straight to the
    // question.
    if (pack && pack->isRubyPack && !YaroStaticManager::YaroCheckCouponCount(pack->vouchers)) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("代金券不足"));
        return ClearGuard();
    }
    // This copy's store charges nothing; the channel edition's packs cost vouchers.
    const std::string price = pack && pack->isRubyPack
                                  ? LanguageUtility::GetDescriptionFormat("SHOP_PRICE_VOUCHERS", pack->vouchers)
                                  : LanguageUtility::GetDescription("STORE_CHECKOUT_PRICE");
    MessageBoxUtility::MessageBoxConfirmCancel(
        PurchaseQuestion(row, price), Bind(this, &ShopItemUI::StartStorePurchase), Bind(this, &ShopItemUI::ClearGuard));
}

void ShopItemUI::StartStorePurchase() {
    const ShopCSVData* row = ShopInfoUtility::GetShopInfoData(_currentItemIndex);
    BillingManager& billing = BillingManager::Instance();
    // Tested after the question, since the store's state may have changed while it was open.
    if (!row || !billing.IsAvailable() || !billing.IsProductRequestFinished()) {
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("PURCHASE_ERROR_10"));
        return ClearGuard();
    }
    // The guard is kept until OnStoreResult, so the slot starts no second purchase while the store
    // is working.
    billing.BuyProduct(row->ItemCodeName, ShopSource::Store, Bind(this, &ShopItemUI::OnStoreResult));
}

void ShopItemUI::OnStoreResult(bool granted) {
    // Cleared for a refusal as well, or the button would stay dead.
    ClearGuard();
    if (granted) UpdateUI();
}

void ShopItemUI::OpenDetail(const ShopCSVData& row) {
    // Released before the popup opens: the popup guards its own buy button, and if it is closed
    // without a confirm it calls nobody back.
    ClearGuard();
    if (const auto bar = CommonTopUIPopup::Instance()) {
        bar->OpenShopDetailPop(row.Index, 0, 0, ShopSource::Store, Bind(this, &ShopItemUI::OnDetailClosed));
    }
}

void ShopItemUI::OnDetailClosed(bool bought) {
    if (!bought) return;
    // The refresh comes first because the sold-out test below reads _isLimit.
    UpdateUI();
    if (const auto pager = LobbyScrollController::Instance()) {
        pager->LoadData(LobbyScrollType::Shop);
        // A recommended card bought up shows it is sold out for now; the next visit recommends what is still on sale.
        if (_isRecommaned && _isLimit) pager->RefillShop();
    }
}

void ShopItemUI::OpenLuckyBox() {
    PlayerInfoData& player = DataManager::PlayerInfo;
    const auto bar = CommonTopUIPopup::Instance();
    if (!player.IsValidFreeItem() || !bar) return ClearGuard();

    // A copy, so that removing a candidate leaves the slot's own product list whole.
    Rows<ShopProductInfoCSVData> candidates = _productList;
    // A player whose ticket boost is still running cannot draw another. With four goods, one of
    // them the boost, three remain to draw from.
    if (player.IsVaildTicketBoost() || player.IsVaildTicketBoostTime()) {
        const auto boost = std::ranges::find(candidates, int(ShopProductInfoType::TicketBust),
                                             &ShopProductInfoCSVData::ProductInfoType);
        if (boost != candidates.end()) candidates.erase(boost);
    }
    // The boost may have been the sole product, and an empty list has nothing to index.
    if (candidates.empty()) return ClearGuard();
    const ShopProductInfoCSVData* pick = candidates[Random::Range(0, int(candidates.size()))];
    bar->OnOpenBonusBoxPop(ADManager::RewardAdType::None, Bind(this, &ShopItemUI::OnLuckyBoxClosed),
                           Bind(this, &ShopItemUI::ClearGuard), pick->Index);
}

void ShopItemUI::OnClickAdVideoPlay() {
    if (!DataManager::PlayerInfo.IsValidADFreeRuby() || !_adButton) return;
    // Disabled for the length of the ad. An error, a result or the free ruby broadcast enables it
    // again.
    _adButton->SetInteractable(false);
    ADManager& ads = ADManager::Instance();
    if (!ads.IsValidAd(kVideo)) return OnAdError();
    // The result goes into a queue and OnFrame applies it, so the reward and its animation run in
    // the slot's own frame and not inside the ad's callback.
    ads.ShowAd(kVideo, kAdRuby, {}, _adResultQueue.Receiver(), Bind(this, &ShopItemUI::OnAdError), true, false);
}

void ShopItemUI::OnAdError() {
    ADManager::Instance().ShowErrorMsg(kVideo);
    if (_adButton) _adButton->SetInteractable(true);
}

void ShopItemUI::OnFrame() {
    if (const auto result = _adResultQueue.Take()) ApplyAdResult(*result);
}

void ShopItemUI::ApplyAdResult(const ADManager::AdResutInfo& result) {
    // Done before the result is judged, so an ad that earned nothing still gives the button back.
    if (_adButton) _adButton->SetInteractable(true);
    if (result._adType != kAdRuby || !result._rewardResult) return;
    PlayDataManager::LobbyProc().AdFreeRuby();
    const auto goods = GoodsGetManager::Instance();
    // The rubies are already granted at this point; a missing product or goods manager costs only
    // the animation.
    if (_productList.empty() || !goods) return;
    goods->SetGoodsGetAnimation(GoodsType::Ruby, GetNode().Position(), _productList.front()->Value, true, true, true);
    goods->StartGoodsGetAnimation();
}

void ShopItemUI::Release() {
    if (_itemImage) _itemImage->SetSprite(nullptr);
    // The countdowns run on the GameManager and would outlast the slot's use.
    StopTimers();
    _isRecommaned = false;
}

void ShopItemUI::OnDestroy() {
    RemovePlayDataBaseCallback();
    StopTimers();
    // Drops a result that OnFrame has not taken yet.
    _adResultQueue.Clear();
}

} // namespace KVRT
