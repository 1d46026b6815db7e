// What the crafting panel's buttons do: craft, apply, the ads and the preview play.

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_base.h"
#include "core/scene/scene_loader.h"
#include "core/sound/fx_sound.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/queries/music_thema_info_utility.h"
#include "data/queries/shop_queries.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "data/state/saved_keys.h"
#include "engine/canvas/image.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/channel/yaro_static_manager.h"
#include "rewards/missions/mission_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/channel/nib_sdk_manager.h"
#include "tower/collection/collection_detail_ui.h"
#include "tower/collection/collection_list_scroll_controller.h"
#include "tower/view/tower_item_controller.h"
#include "ui/effects/fx_effect_manager.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/ui_manager.h"
#include "ui/util/global_value_utility.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using KVRTUtility::SpineUtility;
using AdFormat = ADManager::AdFormat;

// Index of a package in the shop. The text key RECOMMENDED_PACKAGE_39_TXT below carries the same
// number, so the two change together.
constexpr int kAllInOnePackage = 39;
// The presence of this key is what counts; its value is not read here.
constexpr const char* kShareKey = "YaroPlayerDeraziShare";

// The channel's own unlocks, by entry: rare skin chips to spend, ten-draws bought, or a share.
struct EditionRule {
    // Compared with the panel's `_collectionindex`.
    int entry;
    // Each rule in the tables sets one of the three means. EditionUnlock tests chips, then
    // ten-draws, then the share, so a rule with two would follow the first.
    int chips = 0, tenDraws = 0;
    bool share = false;
};
// {1, 18} asks 18 chips for entry 1, {9, 0, 20} asks 20 ten-draws for entry 9, and entry 7 asks
// for the share.
constexpr EditionRule kRubyRules[] = {{1, 18}, {3, 18},         {2, 16}, {4, 16},    {5, 14},
                                      {6, 14}, {7, 0, 0, true}, {8, 10}, {9, 0, 20}, {10, 20}};
constexpr EditionRule kCashRules[] = {{3001, 0, 30}, {3002, 20}, {4001, 0, 0, true},
                                      {4002, 10},    {5004, 12}, {6004, 12}};

// The state chooses the table before the entry is looked up: entry 3 gives the 18-chip rule under
// CollectRuby, but null under CollectCash. The pointer leads into a constant table and stays
// valid.
const EditionRule* RuleOf(CollectState state, int entry) {
    // Generic because the tables differ in length. The return type is spelled out since the two
    // returns, a pointer and nullptr, would not deduce to one type.
    const auto find = [entry](const auto& rules) -> const EditionRule* {
        for (const auto& rule : rules) {
            if (rule.entry == entry) return &rule;
        }
        return nullptr;
    };
    return state == CollectState::CollectRuby   ? find(kRubyRules)
           : state == CollectState::CollectCash ? find(kCashRules)
                                                : nullptr;
}

bool WasBought(const ShopCSVData& row) {
    return DataManager::ShopInfo.GetPurchaseCount(row.GetProductID()) > 0;
}

} // namespace

// Entry point of the main button. `_isCrafting` blocks it while a craft is being shown, and is
// tested first so that such a tap does not set the push flag. The flag blocks repeated taps;
// branches that make or change nothing have to clear it, or the button would stay dead.
void CollectionDetailUI::OnClickEvent() {
    if (_isCrafting || std::exchange(_playBtnOneTimePushCheck, true)) return;
    IsAction = true;
    switch (_state) {
        case CollectState::CollectReady:
        case CollectState::Collecting: RubyCraft(); break;
        case CollectState::CollectRuby:
        case CollectState::CollectCash: EditionUnlock(); break;
        default: Apply(); break;
    }
}

// Crafts against payment. The checks run from waiting materials through rubies to tickets, and the
// trade comes last, so a refusal before it has taken nothing. On success ShowCraft plays the
// result.
void CollectionDetailUI::RubyCraft() {
    auto& player = DataManager::PlayerInfo;
    const bool special = _collectionType == CollectionType::SpecialObject;
    // A special object waits for its materials and tickets; they cannot be bought.
    if (special && _state == CollectState::Collecting) {
        _playBtnOneTimePushCheck = false;
        return;
    }
    // The price of this moment: a box opened or a craft made since the panel was drawn changes it.
    const CraftCost cost = CostNow();
    if (player.Ruby() < cost.rubies) {
        MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("宝石不足，前往获取"),
                                                   Bind(this, [](CollectionDetailUI& self) {
                                                       // The panel and the other popups are closed before
                                                       // the shop opens from the top bar.
                                                       self.Close();
                                                       if (const auto scene = SceneBase::Current())
                                                           scene->AllClosePopUp();
                                                       if (const auto topBar = CommonTopUIPopup::Instance()) {
                                                           topBar->OnOpenShopPopup(ShopLocationType::RubyShop);
                                                       }
                                                   }));
        // Released while the question is still open, since cancelling it reports nothing back to
        // the panel.
        _playBtnOneTimePushCheck = false;
        return;
    }
    // A special object's golden tickets are paid with its rubies; the free crafts (a VIP's, the tutorial's) take none.
    const int tickets = special && _specialObjectData ? _specialObjectData->GoldenTicketCount : 0;
    // Handed to the trade together with the price, so the record and the tickets are written when
    // it goes through. It captures the record and the ticket count by value and does not use the
    // panel.
    const auto crafted = [record = CraftedRecord(), tickets] {
        record();
        auto& player = DataManager::PlayerInfo;
        // Real tickets go first, event tickets cover the rest: with 5 to pay and 3 real ones held,
        // 3 are real and 2 are event tickets. The share is fixed here because the next line
        // changes RealGoldenTicket.
        const int fromReal = std::min(tickets, player.RealGoldenTicket);
        player.SetRealGoldenTicket(player.RealGoldenTicket - fromReal);
        player.SetEventGoldenTicket(player.EventGoldenTicket - (tickets - fromReal));
    };
    // The ticket test stands first, so a shortage stops before any ruby or material is used; the
    // lambda itself does not check the balance.
    if (player.GoldenTicket() < tickets || PlayDataManager::LobbyProc().CraftUseRubyMaterial(
                                               cost.rubies, cost.materials, crafted) != PlayDataResult::Success) {
        _playBtnOneTimePushCheck = false;
        return;
    }
    ShowCraft();
}

// Unlocks an entry by its EditionRule. Chips are spent after a question, ten-draws are just
// compared with a count, and the share goes through the channel's SDK. An entry without a rule
// releases the button and does nothing else.
void CollectionDetailUI::EditionUnlock() {
    const EditionRule* rule = RuleOf(_state, _collectionindex);
    if (!rule) {
        _playBtnOneTimePushCheck = false;
        return;
    }
    if (rule->chips > 0) {
        const int cost = rule->chips;
        if (YaroStaticManager::YaroCheckSkinChipCount(cost)) {
            MessageBoxUtility::MessageBoxConfirmCancel(
                LanguageUtility::GetDescription("是否花费稀有碎片解锁？"), Bind(this, [cost](CollectionDetailUI& self) {
                    // Checked again at the confirm: two questions may have been asked at once, and the chips
                    // spent or the skin made since.
                    Trade unlock;
                    // The condition, the payment and the record are in one trade, so chips are not
                    // spent on an entry that is already crafted.
                    unlock.Require(!self.IsCrafted()).Pay(Currency::SkinChip, cost).Write(self.CraftedRecord());
                    if (unlock.Make() != PlayDataResult::Success) {
                        unlock.TellShortage();
                        return;
                    }
                    self.ShowCraft();
                }));
        } else {
            MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("稀有皮肤碎片不足"));
        }
        _playBtnOneTimePushCheck = false;
    } else if (rule->tenDraws > 0) {
        // The count is a threshold and is not reduced: for entry 9 a count of 19 is refused, while
        // 20 or more unlocks it.
        if (SavedKeys::GetInt(YaroStaticManager::kTenDrawCountKey) >= rule->tenDraws) return CraftResult(true);
        MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("十连氪金次数不足"));
        _playBtnOneTimePushCheck = false;
    } else if (rule->share) {
        // The key is common to the share entries, 7 and 4001, so once one has made the SDK call
        // the other does not repeat it.
        if (!SavedKeys::HasKey(kShareKey)) {
            NibSDKManager::Instance().callSpecialFinc("DeraziShare");
            SavedKeys::SetString(kShareKey, "");
        }
        CraftResult(true);
    }
}

// Puts the look on, or takes it off if it is on already. With a `_musicIndex` the choice belongs
// to that song; with 0 it is the global look.
void CollectionDetailUI::Apply() {
    auto& player = DataManager::PlayerInfo;
    const bool skin = _collectionType == CollectionType::NoteSkin;
    // Special objects are not applied here, and a recipe has to be complete first.
    if (_collectionType == CollectionType::SpecialObject || !player.RecipeInfo.IsRecipeComplete(_collectionindex)) {
        _playBtnOneTimePushCheck = false;
        return;
    }
    auto& missions = MissionManager::Instance();
    const auto mission = skin ? MissionType::NoteSkinSetting : MissionType::ThemaSetting;
    if (_musicIndex != 0) {
        auto& songs = player.MusicInfo;
        // Look 0 stands for no look of the song's own. With `_dataIndex` 5, the first press stores
        // 5 and moves to CollectCustomApplying; the next stores 0 and returns to CollectComplete.
        const int look = _state == CollectState::CollectCustomApplying ? 0 : _dataIndex;
        _state = look == 0 ? CollectState::CollectComplete : CollectState::CollectCustomApplying;
        skin ? songs.SetNoteSkineInfo(_musicIndex, look) : songs.SetThemaInfo(_musicIndex, look);
        // Putting a look on counts for the daily mission and shows a message; taking it off does
        // neither.
        if (look != 0) {
            missions.CheckDailyMission(mission, 0, true, 0);
            InstanceMessageUtility::SetInstanceMessage(
                LanguageUtility::GetDescription(skin ? "SET_CRAFT_CUSTOMTILE" : "SET_CRAFT_CUSTOMTHEMA"));
        }
    } else if (_state == CollectState::CollectApplying) {
        // This entry is itself the value for no global look, so taking it off would change
        // nothing; the button is released without a save.
        if (_dataIndex == GameData::PlayerInfoData::kNoGlobalLook) {
            _playBtnOneTimePushCheck = false;
            return;
        }
        _state = CollectState::CollectComplete;
        (skin ? player.GlobalNoteSkinIndex : player.GlobalThemaIndex) = GameData::PlayerInfoData::kNoGlobalLook;
    } else {
        _state = CollectState::CollectApplying;
        (skin ? player.GlobalNoteSkinIndex : player.GlobalThemaIndex) = _dataIndex;
        missions.CheckDailyMission(mission, 0, true, 0);
        InstanceMessageUtility::SetInstanceMessage(
            LanguageUtility::GetDescription(skin ? "SET_CRAFT_DEFAULTTILE" : "SET_CRAFT_DEFAULTTHEMA"));
    }
    // Both the song's and the global branch meet here, so either change is saved before the panel
    // is drawn again.
    OffLineDataManager::Instance().SaveGameData();
    Rebuild();
}

void CollectionDetailUI::Rebuild() {
    // The previous Init task may still be running; stopped first, it cannot go on drawing over the
    // new one.
    _initProcess.Stop();
    HideStateElements();
    _initProcess = StartTask(Init({}, false));
}

void CollectionDetailUI::OnClickAdCraft() {
    if (std::exchange(_playBtnOneTimePushCheck, true)) return;
    // This video replaces the rubies of one craft, while CraftRemainAd below adds one to a count
    // that earns the craft.
    PlayRewardAdVideo(RewardAdType::CraftCollection);
}

void CollectionDetailUI::OnClickAdCraftRemainCount() {
    if (std::exchange(_playBtnOneTimePushCheck, true)) return;
    PlayRewardAdVideo(RewardAdType::CraftRemainAd);
}

// Shows a rewarded video. The caller has already set the push flag, so the paths here clear it: no
// ad ready, the ad's end, and its error.
void CollectionDetailUI::PlayRewardAdVideo(RewardAdType type) {
    auto& ads = ADManager::Instance();
    if (!ads.IsValidAd(AdFormat::REWARDED_VIDEO)) {
        ads.ShowErrorMsg(AdFormat::REWARDED_VIDEO);
        _playBtnOneTimePushCheck = false;
        return;
    }
    ads.ShowAd(AdFormat::REWARDED_VIDEO, type, {},
               Bind(this,
                    [](CollectionDetailUI& self, bool success, RewardAdType adType) {
                        // The reward is queued and OnFrame takes it up, so crafting runs in the
                        // panel's frame update and not inside the ad callback. An unsuccessful
                        // video queues nothing.
                        if (success) self._adResultQueue.Push(true, adType);
                        self._playBtnOneTimePushCheck = false;
                    }),
               Bind(this,
                    [](CollectionDetailUI& self, std::string) {
                        self._playBtnOneTimePushCheck = false;
                        ADManager::Instance().ShowErrorMsg(AdFormat::REWARDED_VIDEO);
                    }),
               true, false);
}

void CollectionDetailUI::OnFrame() {
    if (const auto result = _adResultQueue.Take()) PlayAdResultProc(result->_rewardResult, result->_adType);
}

// Grants what a video earned. A CraftRemainAd result for a special object matches neither branch
// and has no effect.
void CollectionDetailUI::PlayAdResultProc(bool rewardResult, RewardAdType type) {
    // A video that ends after the panel has closed finds no entry to craft.
    if (!rewardResult || (!_recipeData && !_specialObjectData)) return;
    if (type == RewardAdType::CraftRemainAd && _collectionType != CollectionType::SpecialObject) {
        // In spite of its name, RemainAdCount holds the videos watched. If 3 were needed and 1
        // stored, this one makes 2 and the panel shows 1 left; the next makes 3 and crafts.
        const int watched = DataManager::PlayerInfo.RecipeInfo.GetOrAddRecipeInfo(_collectionindex).RemainAdCount + 1;
        const int needed = KeyValueInfoUtility::GetValue<int>("CRAFT_MAKE_AD_COUNT");
        // The last video and the craft it earns are one trade.
        Trade video;
        video.Write([index = _collectionindex, watched] {
            DataManager::PlayerInfo.RecipeInfo.SstRemainAdCount(index, watched);
        });
        // At or above the needed count, so a setting lowered after some videos were watched still
        // leads to the craft.
        if (watched >= needed) video.Write(CraftedRecord());
        video.Make();
        AnalyticsManager::Instance().LogEvent(fmt::format("FreeCraft_{0}", watched));
        if (watched < needed) {
            _remainAdCountText->SetText(std::to_string(needed - watched));
        } else {
            ShowCraft();
            AnalyticsManager::Instance().LogEvent("GetFreeCraft_" + std::to_string(_collectionindex));
            AnalyticsManager::Instance().LogEvent("ad_tile_all");
        }
    } else if (type == RewardAdType::CraftCollection) {
        IsAction = true;
        // The video pays instead of rubies; the materials are those held now.
        if (PlayDataManager::LobbyProc().CraftUseRubyMaterial(0, CostNow().materials, CraftedRecord()) ==
            PlayDataResult::Success) {
            ShowCraft();
        }
    }
}

void CollectionDetailUI::OnVIPCraftButton() {
    // The subscription is tested at the tap itself, as the craft it gives costs nothing.
    if (DataManager::PlayerInfo.IsVIPSubscriber) CraftResult(true);
}

void CollectionDetailUI::OnTutorialComplete() {
    // The free craft is tied to a tutorial that is playing; outside one the call does nothing.
    if (TutorialManager::AnyTutorialPlaying()) CraftResult(true);
}

// Leads to the shop for this recipe. If the all-in-one package contains it and none of that
// package's themes and note skins is owned, the package is offered first; otherwise the recipe's
// own product page opens.
void CollectionDetailUI::OnClickPackageDetail() {
    if (!_recipeData) return;
    const ShopCSVData* data = nullptr;
    for (const int index : _recipeData->ShopIndexs) {
        // Takes the first of the recipe's shop entries found in the package shop; `data` stays
        // null if there is none, and then no page opens.
        if ((data = ShopInfoUtility::GetShopInfoData(index, ShopLocationType::PackageShop))) break;
    }
    const bool inPackage =
        std::ranges::find(_recipeData->ShopIndexs, kAllInOnePackage) != _recipeData->ShopIndexs.end();
    bool taken = false;
    if (const ShopCSVData* package = ShopInfoUtility::GetShopInfoData(kAllInOnePackage)) {
        for (const int productIndex : package->ProductInfos) {
            const auto* product = ShopProductInfoUtility::GetShopProductInfoData(productIndex);
            if (!product) continue;
            const auto kind = ShopProductInfoType(product->ProductInfoType);
            // Other goods in the package do not decide whether it is still worth offering.
            if (kind != ShopProductInfoType::Thema && kind != ShopProductInfoType::NoteSkin) continue;
            const auto* other = ShopInfoUtility::GetShopInfoDatabyProductInfo(package->Index, productIndex);
            // A product counts as owned through its purchase or through a completed recipe, since
            // it may have been crafted instead of bought. One such product is enough to end the
            // search.
            if ((other && WasBought(*other)) || DataManager::PlayerInfo.RecipeInfo.IsRecipeComplete(product->Value)) {
                taken = true;
                break;
            }
        }
    }
    // Captures by value because it may run after this method has returned, from the package
    // offer's callback. The panel comes in as an argument, so that callback can test it first.
    const auto openDetail = [data, musicIndex = _musicIndex, dataIndex = _dataIndex](Ref<CollectionDetailUI> self) {
        if (!data) return;
        if (const auto topBar = CommonTopUIPopup::Instance()) {
            // A purchase crafts the entry through CraftResult; a closed page passes false, which
            // just releases the button.
            topBar->OpenShopDetailPop(
                data->Index, musicIndex, dataIndex, ShopSource::Unknown,
                Bind(self, [](CollectionDetailUI& panel, bool bought) { panel.CraftResult(bought); }));
        }
    };
    if (!taken && inPackage && data) {
        if (const auto lobby = LobbyScene::Current()) {
            const Ref<CollectionDetailUI> self = this;
            lobby->OpenShopInducePopup(
                ShopPopUpType::TypeA, false, kAllInOnePackage,
                LanguageUtility::GetDescriptionFormat("RECOMMENDED_PACKAGE_39_TXT", data->GetItemName()),
                [self, openDetail](bool bought) {
                    // The panel may be gone by the time the offer is answered.
                    if (!self) return;
                    if (bought) return self->CraftResult(true);
                    // Declining the package still leads to the single product.
                    openDetail(self);
                });
        }
    } else {
        openDetail(this);
    }
    _playBtnOneTimePushCheck = false;
}

// Starts a game with the preview song and this look, and arranges for the panel to come back
// afterwards.
void CollectionDetailUI::OnClickPreviewPlay() {
    if (std::exchange(_playBtnOneTimePushCheck, true)) return;
    IsAction = true;
    DataManager::InGameInfo.SetSelectedMusicIndex(KeyValueInfoUtility::GetValue<int>("CRAFT_PREVIEW_MUSICIDX"), true,
                                                  false, false);
    (_collectionType == CollectionType::NoteSkin ? GlobalValueUtility::gPreviewNoteSkinIndex
                                                 : GlobalValueUtility::gPreviewThemaIndex) = _dataIndex;
    if (const auto loader = SceneLoader::Instance()) {
        loader->_loadsceneType = SceneType::Ingame;
        loader->_useLoadScene = true;
        loader->_loadingSceneType = SceneType::Loading;
    }
    // The popups to reopen are reserved while the panel still holds its entry, so this comes
    // before Close. The music list is added first, and just when the panel was opened for a song.
    UIManager& reserve = UIManager::Instance();
    if (_musicIndex != 0) reserve.SetReserveOpenPopUp(PopUpType::MusicList, _musicIndex);
    reserve.SetReserveOpenPopUp(PopUpType::Collection_Detail, _collectionindex);
    Close();
    if (const auto scene = SceneBase::Current()) scene->AllClosePopUp();
    if (const auto fade = FadeInOut::Instance()) fade->FadeOut();
    _playBtnOneTimePushCheck = false;
}

// Special objects and recipes are completed in separate records, so the type decides which one is
// asked.
bool CollectionDetailUI::IsCrafted() const {
    const auto& player = DataManager::PlayerInfo;
    return _collectionType == CollectionType::SpecialObject
               ? player.SpecialTowerInteriorInfo.IsSpecialTowerinteriorComplete(_collectionindex)
               : player.RecipeInfo.IsRecipeComplete(_collectionindex);
}

// Returns the write that marks the entry as crafted, without doing it; a trade runs it later. The
// index is copied, so a panel that has since moved to another entry does not change what is
// recorded.
std::function<void()> CollectionDetailUI::CraftedRecord() const {
    const int index = _collectionindex;
    if (_collectionType != CollectionType::SpecialObject) {
        return [index] { DataManager::PlayerInfo.RecipeInfo.SetRecipeComplete(index, true); };
    }
    return [index] { DataManager::PlayerInfo.SpecialTowerInteriorInfo.SetSpecialTowerinteriorComplete(index, true); };
}

// Finishes a craft that is paid for elsewhere or free: VIP, tutorial, shop purchase, ten-draws or
// share. The trade has no payment, just the record.
void CollectionDetailUI::CraftResult(bool result) {
    if (!result) {
        _playBtnOneTimePushCheck = false;
        return;
    }
    Trade().Write(CraftedRecord()).Make();
    ShowCraft();
}

// Plays the result of a craft that is already recorded, so leaving during the animation does not
// lose it.
void CollectionDetailUI::ShowCraft() {
    // The tween in OnCraftAnimationEnd leaves the group at the main frame and at a quarter of its
    // size; the next craft has to start from the middle at full size.
    _makeEventGroup->SetPosition(Vec3(0));
    _makeEventGroup->SetScale(1);
    // Has to read `_state` before it becomes CollectComplete below, or the special background
    // would never be chosen.
    _makeCollectionBg->SetSprite(_state == CollectState::CollectRuby ? _specialBgSprite : _normalBGSprite);
    _isCrafting = true;
    _state = CollectState::CollectComplete;
    if (_collectionType == CollectionType::SpecialObject) {
        // Copied for the animation's end, so the callback does not depend on what the panel holds
        // by then.
        const auto* row = _specialObjectData;
        _specialObjCompleteGroup->SetActive(true);
        SpineUtility::SetAnimation(_specialObjCompleteSpine, 0, "Intro", false,
                                   {.complete = Bind(this, [row](CollectionDetailUI& self) {
                                        self._isCrafting = false;
                                        if (const auto scene = SceneBase::Current()) scene->AllClosePopUp();
                                        SoundManagerEntryExtension::Play(FXSound::ChangeTowerObjEnd);
                                        const auto tower = TowerItemController::Instance();
                                        if (row && tower) {
                                            tower->SetSwapSpecialObject(row->TowerIndex, row->InteriorIndex,
                                                                        TowerInteriorType(row->TowerInteriarType),
                                                                        true);
                                        }
                                    })});
        return;
    }
    const auto list = CollectionListScrollController::Instance();
    const auto icons = list ? list->GetSrpites(_collectionType, _recipeData->SpriteIcon, 0) : SpriteList{};
    _makeCollectionImg->SetSprite(icons.empty() ? nullptr : icons.front());
    _makeNumberTxt->SetText(std::to_string(_recipeData->RecipeSortOrder));
    _makeCollectionSpine->SetActive(true);
    // Hidden until the animation's "IllustBookSlot" event brings it in.
    _makeEventGroup->SetActive(false);
    _makeActionGroup->SetActive(true);
    SpineUtility::SetAnimation(_makeCollectionSpine, 0, "Intro", false,
                               {.complete = Bind(this, &CollectionDetailUI::OnCraftAnimationEnd),
                                .spineEvent = Bind(this, [](CollectionDetailUI& self, const SkeletonEvent& event) {
                                    if (event.name == "Sound" && event.value == 1)
                                        SoundManagerEntryExtension::Play(FXSound::GetCraft);
                                    if (event.name == "IllustBookSlot") self._makeEventGroup->SetActive(true);
                                })});
}

void CollectionDetailUI::OnCraftAnimationEnd() {
    // Shown here as well, so the flight below has something to move even if the slot event did not
    // come.
    _makeEventGroup->SetActive(true);
    _makeCollectionSpine->SetActive(false);
    const Vec3 target = _mainFrame->GetNode().Position();
    // After a pause of 0.1 s the picture jumps to the main frame in 0.5 s and shrinks to a quarter
    // in the first 0.25 s of that, about 0.6 s in total.
    _makeTween = Tween::Sequence(this)
                     .AppendInterval(0.1f)
                     .Append(Tween::Jump(_makeEventGroup, target, 1, 1, 0.5f))
                     .Join(Tween::Scale(_makeEventGroup, Vec2(0.25f), 0.25f))
                     .Ease(Ease::OutQuad)
                     .OnComplete(Bind(this, [](CollectionDetailUI& self) {
                         FxEffectManager::Instance().StartExplosionEffect(self._mainFrame->GetNode().Position());
                         self.FinishCraft();
                     }));
}

// Ends the recipe's animation. The lock is lifted and the panel rebuilt in its crafted state; a
// special object does not come here, as its own callback lifts the lock and closes the popups.
void CollectionDetailUI::FinishCraft() {
    _isCrafting = false;
    _makeActionGroup->SetActive(false);
    _makeEventGroup->SetActive(false);
    Rebuild();
}

} // namespace KVRT
