#include "core/app/game_manager.h"
#include "core/assets/addressable_loader.h"
#include "core/scene/scene_controll_manager.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/goods.h"
#include "data/play_data/lobby_play_data_proc.h"
#include "data/play_data/trade.h"
#include "data/queries/language_utility.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "data/state/timers.h"
#include "engine/render/sprite.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

using Product = ShopProductInfoType;

constexpr std::string_view kPurchasedText = "SHOP_PURCHASE_MSG_2";

// The channel edition sells these for vouchers, in amounts of its own.
struct VoucherPack {
    std::string_view itemCodeName;
    int vouchers;
    int amount;
};
constexpr VoucherPack kRubyPacks[] = {{"SHOP_ITEM_10_RUBY", 168, 100},
                                      {"SHOP_ITEM_55_RUBY", 298, 200},
                                      {"SHOP_ITEM_120_RUBY", 648, 500},
                                      {"SHOP_ITEM_330_RUBY", 1288, 1000}};
constexpr VoucherPack kGoldPacks[] = {{"SHOP_ITEM_GOLD_1", 168, 500},
                                      {"SHOP_ITEM_GOLD_2", 298, 1000},
                                      {"SHOP_ITEM_GOLD_3", 648, 2500},
                                      {"SHOP_ITEM_GOLD_4", 1288, 5000}};

PlayerInfoData& player = DataManager::PlayerInfo;

const VoucherPack* FindPack(std::span<const VoucherPack> packs, const ShopCSVData& item) {
    const auto pack = std::ranges::find(packs, item.ItemCodeName, &VoucherPack::itemCodeName);
    return pack == packs.end() ? nullptr : &*pack;
}

// A ruby price is paid in the purchase's trade, which checks it at the confirm: a second confirm box, opened while
// the first was up, may find the rubies spent.
void PayPrice(Trade& purchase, const ShopCSVData& item) {
    if (ShopPurchaseType(item.PurchaseType) == ShopPurchaseType::Ruby) purchase.Pay(Currency::Ruby, item.Price);
}

bool IsAtLimit(const ShopCSVData& item) {
    return item.PurchaseCount > 0 &&
           DataManager::ShopInfo.GetOrAddShopInfo(item.GetProductID()).PurchaseCount >= item.PurchaseCount;
}

// Counted in the purchase's trade; refused whole at the item's limit.
void CountPurchase(Trade& purchase, const ShopCSVData& item) {
    purchase.Require(!IsAtLimit(item)).Write([id = item.GetProductID()] {
        AddTo(DataManager::ShopInfo.GetOrAddShopInfo(id).PurchaseCount, 1);
    });
}

bool IsRecipe(Product type) {
    return type == Product::Thema || type == Product::NoteSkin;
}

void ShowRecipeGuideOnShopPage() {
    if (!GameManager::SceneCtr || GameManager::SceneCtr->CurrentScene() != SceneType::Lobby) return;
    const auto pager = LobbyScrollController::Instance();
    if (!pager || pager->CurScrollType() != LobbyScrollType::Shop) return;
    MessageBoxUtility::MessageBoxWithImg(LanguageUtility::GetDescription("SHOP_CRAFT_SET_GUIDE_TXT"), {}, {}, {},
                                         BtnStringType::Confirm_Cancel,
                                         AddressableLoader::Load<Sprite>("MessageBoxImg/Img_CollectionTutorial",
                                                                         AssetFolder::Texture, AssetGroup::LobbyScene));
}

// Names one product of a purchase in its trade, with the code broadcast for it.
void GrantProduct(Trade& purchase, Product type, int value) {
    if (const GoodsKind* kind = FindGoodsKind(type)) {
        purchase.Give(kind->reward, value, kind->purchaseCode);
    } else if (IsRecipe(type)) {
        purchase.Write([value] { player.RecipeInfo.SetRecipeComplete(value, true); }).Broadcast(LOBBY::CRAFT_USE_CASH);
    } else if (type == Product::VIP) {
        purchase
            .Write([] {
                player.SetOldVip(true);
                player.SetGetDailyReward(false);
                player.SetDailyRewardOrder(1);
            })
            .Broadcast(LOBBY::BUY_OLD_VIP);
    } else if (type == Product::TimedNoAds) {
        purchase.Write(
            [value] { player.ActivateLimitedNoAds(TimeSpan::FromDays(value) + TimeLeftUntil(player.LimitedNoAds)); });
    }
}

// Grants the item's products of the types up to `lastType`, with its count and its price, in one trade.
PlayDataResult BuyBundle(const ShopCSVData& item, bool isRestore, Product lastType) {
    Rows<ShopProductInfoCSVData> products;
    for (const int index : item.ProductInfos) {
        if (const auto* product = ShopProductInfoUtility::GetShopProductInfoData(index)) products.push_back(product);
    }
    if (products.empty()) return PlayDataResult::Failed;
    // A restore finds what the save already holds: nothing to give back.
    if (isRestore && DataManager::ShopInfo.GetPurchaseCount(item.GetProductID()) > 0) return PlayDataResult::Success;

    Trade bundle;
    CountPurchase(bundle, item);
    bool hasRecipe = false;
    for (const ShopProductInfoCSVData* product : products) {
        const auto type = Product(product->ProductInfoType);
        const bool usedUp = isRestore && ShopProductType(product->ProductType) == ShopProductType::Consumable;
        if (usedUp || type > lastType) continue;
        hasRecipe = hasRecipe || IsRecipe(type);
        GrantProduct(bundle, type, product->Value);
    }
    if (!isRestore) PayPrice(bundle.Broadcast(LOBBY::BUY_PACKAGE), item);
    const PlayDataResult result = bundle.Make();
    if (result != PlayDataResult::Success) return result;
    if (hasRecipe) ShowRecipeGuideOnShopPage();
    if (!isRestore) {
        ShowToast(kPurchasedText);
        SoundManagerEntryExtension::Play(FXSound::BuyPackageItem);
    }
    return PlayDataResult::Success;
}

int LeftAfterCraft(const MaterialPopInfo& material) {
    return Saturate(std::int64_t(material.haveCount) - material.needCount);
}

} // namespace

// A voucher pack is paid here, at the confirm, and refused whole when the vouchers are short by then.
PlayDataResult LobbyPlayDataProc::ChargeRuby(const ShopCSVData& product) {
    const ShopProductInfoCSVData* rubies = FirstProductOf(&product);
    if (!rubies) return PlayDataResult::Failed;
    const VoucherPack* pack = FindPack(kRubyPacks, product);
    Trade trade(LOBBY::CHARGE_RUBY);
    if (pack) trade.Pay(Currency::Voucher, pack->vouchers);
    const PlayDataResult result = trade.Give(RewardType::Ruby, pack ? pack->amount : rubies->Value).Make();
    if (result == PlayDataResult::Success) ShowToast(kPurchasedText);
    return result;
}

// Every gold pack is bought here, the shop's slots and the detail popup's alike.
PlayDataResult LobbyPlayDataProc::ChargeGold(const ShopCSVData& product) {
    const ShopProductInfoCSVData* gold = FirstProductOf(&product);
    if (!gold) return PlayDataResult::Failed;
    const VoucherPack* pack = FindPack(kGoldPacks, product);
    Trade trade(LOBBY::CHARGE_GOLD);
    if (pack) {
        trade.Pay(Currency::Voucher, pack->vouchers);
    } else {
        PayPrice(trade, product);
    }
    const PlayDataResult result = trade.Give(RewardType::Gold, pack ? pack->amount : gold->Value).Make();
    if (result == PlayDataResult::Success) ShowToast(kPurchasedText);
    return result;
}

PlayDataResult LobbyPlayDataProc::BuyCollectionItem(const ShopCSVData& product, bool isRestore) {
    const ShopProductInfoCSVData* recipe = FirstProductOf(&product);
    if (!recipe) return PlayDataResult::Failed;
    Trade purchase(LOBBY::CRAFT_USE_CASH);
    if (product.PurchaseCount > 0) CountPurchase(purchase, product);
    const PlayDataResult result =
        purchase.Write([value = recipe->Value] { player.RecipeInfo.SetRecipeComplete(value, true); }).Make();
    if (result == PlayDataResult::Success && !isRestore) ShowToast(kPurchasedText);
    return result;
}

PlayDataResult LobbyPlayDataProc::BuySepcialItem(const ShopCSVData& product, bool /*isRestore*/) {
    const ShopProductInfoCSVData* goods = FirstProductOf(&product);
    const auto type = goods ? Product(goods->ProductInfoType) : Product::None;
    const GoodsKind* kind = FindGoodsKind(type);
    if (!kind || type == Product::Ruby || type == Product::Gold) return PlayDataResult::Failed;

    // A boost is granted only once its question is answered, but the rubies are gone now and the counter must say so:
    // the item's code is broadcast whatever the goods answer.
    Trade purchase(kind->purchaseCode);
    PayPrice(purchase, product);
    CountPurchase(purchase, product);
    const PlayDataResult result = purchase.Give(kind->reward, goods->Value).Make();
    if (result != PlayDataResult::Success) return result;
    ShowToast(kPurchasedText);
    SoundManagerEntryExtension::Play(FXSound::BuySpecialItem);
    return PlayDataResult::Success;
}

PlayDataResult LobbyPlayDataProc::BuyPackageItem(const ShopCSVData& product, bool isRestore) {
    return BuyBundle(product, isRestore, Product::TimedNoAds);
}

PlayDataResult LobbyPlayDataProc::BuyRecommendedItem(const ShopCSVData& product, bool isRestore) {
    return BuyBundle(product, isRestore, Product::VIP);
}

PlayDataResult LobbyPlayDataProc::CraftUseRuby(int value) {
    if (player.Ruby() < value) return PlayDataResult::Failed;
    player.SpendRuby(value);
    return PlayDataResultProcess(LOBBY::CRAFT_USE_RUBY);
}

// One trade with what the materials make: every price is checked against the balance of this moment. A short
// material that the rubies bought drops to 0, so it pays what the list says is held; a list older than the balance
// that holds less is refused rather than paid by what is gone.
PlayDataResult LobbyPlayDataProc::CraftUseRubyMaterial(int value, std::span<const MaterialPopInfo> materials,
                                                       std::function<void()> crafted) {
    Trade craft(value != 0 ? LOBBY::CRAFT_USE_RUBY : LOBBY::CRAFT_USE_AD);
    craft.Pay(Currency::Ruby, value);
    for (const MaterialPopInfo& material : materials) {
        if (!material.useMaterial) continue;
        const bool known = material.materialIndex >= 1 && material.materialIndex <= 4;
        craft.Require(known).Pay(Currency(int(Currency::Material_1) + (known ? material.materialIndex - 1 : 0)),
                                 material.isEnough ? material.needCount : material.haveCount);
    }
    craft.Write(std::move(crafted));
    return craft.Make() == PlayDataResult::Success ? PlayDataResult::Success : PlayDataResult::Failed;
}

PlayDataResult LobbyPlayDataProc::CraftUseMaterial(const std::vector<MaterialPopInfo>* materials) {
    if (!materials) return PlayDataResult::Failed;
    for (const MaterialPopInfo& material : *materials) {
        if (material.useMaterial)
            player.MaterialInfo.SetMaterialCount(material.materialIndex, LeftAfterCraft(material));
    }
    return PlayDataResultProcess(LOBBY::CRAFT_USE_MATERAIL);
}

PlayDataResult LobbyPlayDataProc::YaroAddTicket(int count) {
    player.AddTicket(count);
    return SaveAndBroadcast(LOBBY::BUY_TICKET);
}

PlayDataResult LobbyPlayDataProc::YaroAddBoxKey(int count) {
    AddTo(player.GoldKey, count);
    return SaveAndBroadcast(LOBBY::BUY_GOLD_KEY);
}

PlayDataResult LobbyPlayDataProc::YaroChargeRuby(int count) {
    player.AddRuby(count);
    return SaveAndBroadcast(LOBBY::CHARGE_RUBY);
}

PlayDataResult LobbyPlayDataProc::YaroChargeMaterial(int code, int count) {
    player.MaterialInfo.AddMaterialCount(code, count);
    return SaveAndBroadcast(LOBBY::CRAFT_USE_MATERAIL);
}

PlayDataResult LobbyPlayDataProc::YaroChargeGold(int count) {
    player.AddGold(count);
    return SaveAndBroadcast(LOBBY::CHARGE_GOLD);
}

} // namespace KVRT
