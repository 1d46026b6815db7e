#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/singletons.h"
#include "data/tables/reward_type.h"
#include "data/tables/shop_types.h"
#include "services/ads/ad_result_queue.h"
#include "services/billing/billing_manager.h"
#include "ui/top_bar/currency_counters.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Template;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonButton;
}
class AppearDisappearMoveObject;
class BonusBoxMessagePopupUI;
class BonusBoxOpenPopupUI;
class GiftBoxPopupUI;
class MaterialBarUI;
class MissionRewardListPopup;
class ScreenShotSharePopup;
class SecretMusicPopup;
class ShopItemPopup;
enum class SecretMusicPopType;

// The top bar: the currency counters, a full-screen touch blocker, and the popups that many screens share.
class CommonTopUIPopup : public DontDestroyOnLoadObject<CommonTopUIPopup> {
public:
    WIRED(_canvas, _appearObject, _touchGroup, _bgImage, _myGlod, _myTicket, _myRuby, _goldButton, _rubyButton,
          MaterialBarUI, _myMaterial_1, _myMaterial_2, _myMaterial_3, _myMaterial_4, _goldenTicket)
    // In canvas pixels from the top of the screen; screens keep their own controls below.
    static constexpr float kHeight = 96;
    // The row of materials that shows below it while materials fly to their counters.
    static constexpr float kMaterialRowHeight = 52;

    void Init();
    void AppearTopUI(bool IsUpdate = false);
    void DisappearTopUI();
    // Shows the player's gold, tickets and rubies at once.
    void UpdateUI();

    // Stops every touch, invisibly, until it is switched off again.
    void SetBlockImg(bool flag);
    // The same image as the backdrop of flying icons. It stays up while either use wants it.
    void SetBackdrop(bool shown);

    // Where the icons are while the bar is slid in.
    Vec3 GoldPos() const { return RestingPosition(*_myGlod); }
    Vec3 RubyPos() const { return RestingPosition(*_myRuby); }
    Vec3 TicketPos() const { return RestingPosition(*_myTicket); }
    Vec3 RestingPosition(const GoodsCounter& counter) const;
    // Empty for goods that the bar does not count.
    Ref<GoodsCounter> CounterOf(GoodsType type) const;

    // Whether the game has the popups to buy an item and to open a box. Without them, screens offer neither.
    static bool HasShop() { return Instance() && Instance()->_shopItemPopInstance; }
    static bool HasBoxes() { return Instance() && Instance()->_bonusBoxPopInstance; }

    // Each does nothing when its popup was not created.
    void OpenShopDetailPop(int shopIdx, int musicIndex = 0, int collectionIndex = 0,
                           ShopSource source = ShopSource::Unknown, Action<bool> onComplete = {});
    void OnOpenMissionRewardPop(const std::string& title);
    void OpenSharePop(Ref<Canvas> canvas, Action<> onClosed);
    void OpenSecretMusicPop(int musicIdx, SecretMusicPopType type, Action<bool> onClosed);
    // Turns the lobby's pager to the shop, unless something else has the player's attention.
    void OnOpenShopPopup(ShopLocationType shopType);

    // Opens a gift box (`NormalGiftBox`), a lucky box (`None`) or a tower's reward box (`TowerRewardBox`).
    // When nothing can be opened, `cancel` runs at once.
    void OnOpenBonusBoxPop(ADManager::RewardAdType rewardType, Action<bool> complete = {}, Action<> cancel = {},
                           int freeBoxidx = 0, bool isNotificationReward = false, const std::string& interiorName = {},
                           Action<> onConfirm = {});
    void CheckBonusBox();
    // Lets the next box road start.
    void EndBoxFlow();
    int BonusBoxCount() const { return _bonusBoxCount; }
    bool IsVaildBonusBox() const { return _bonusBoxCount > 0; }
    Ref<BonusBoxOpenPopupUI> BonusBoxPopInstance() const { return _bonusBoxPopInstance; }
    Ref<BonusBoxMessagePopupUI> BonusBoxPopMsgInstance() const { return _bonusBoxMsgPopInstance; }

    void OnFrame() override;
    void OnLateFrame() override;

    Ref<Canvas> _canvas;
    Ref<AppearDisappearMoveObject> _appearObject;
    Ref<CanvasGroup> _touchGroup; // of the sliding part, which lies above `_bgImage`
    Ref<Image> _bgImage;
    Ref<MyGold> _myGlod;
    Ref<MyTicket> _myTicket;
    Ref<MyRuby> _myRuby;
    Ref<CommonButton> _goldButton, _rubyButton;
    Ref<KVRT::MaterialBarUI> MaterialBarUI;
    Ref<MaterialInfoUI> _myMaterial_1, _myMaterial_2, _myMaterial_3, _myMaterial_4, _goldenTicket;
    // The shared popups. Each brings its own canvas; one without a template is left out.
    std::shared_ptr<Template> _shopItemPopupPrefab, _bonusBoxMsgPopPrefab, _bonusBoxPopPrefab, _giftBoxPrefab,
        _missionRewardPopupPrefab, _screenShotSharePopupPrefab, _secretMusicPopupPrefab;

private:
    void CreateSharedPopups();
    // The pictures of a shared popup's animations go to their files while it is closed, and are decoded again as it
    // opens: built at once and kept, the popups held their boxes' atlases on the graphics device in every scene, drawn
    // or not.
    void KeepClosedPopupsPicturesAsFiles();
    void CheckButtonEvent();
    void RefreshCover();
    bool CanReachShop() const;

    bool OpenGiftBox(Action<bool> complete, Action<> cancel);
    void OpenLuckyBox(int freeBoxidx, bool isNotificationReward, Action<bool> complete);
    bool OfferRewardBox(Action<bool> complete, Action<> cancel, Action<> onConfirm);
    void OpenRewardBox(bool isDouble, Action<bool> complete);
    void PlayRewardAdVideo(ADManager::RewardAdType type, Action<bool> complete);
    std::optional<ADManager::AdResutInfo> PopAdResult() { return _adResultQueue.Take(); }
    void PlayAdResultProc(ADManager::AdResutInfo result);

    Ref<ShopItemPopup> _shopItemPopInstance;
    Ref<BonusBoxMessagePopupUI> _bonusBoxMsgPopInstance;
    Ref<BonusBoxOpenPopupUI> _bonusBoxPopInstance;
    Ref<GiftBoxPopupUI> _giftBoxInstance;
    Ref<MissionRewardListPopup> _missionRewardPopInstance;
    Ref<ScreenShotSharePopup> _screenShotShareInstance;
    Ref<SecretMusicPopup> _secretMusicPopInstance;
    static constexpr std::size_t kSharedPopups = 7;
    std::optional<std::array<bool, kSharedPopups>> _sharedPopupsShown; // as the last frame left them

    Vec2 _slidInPosition{0};
    bool _isBlocked = false, _isBackdropShown = false;
    int _bonusBoxCount = 0;
    Action<bool> _complete; // of the box flow that waits for a video
    Action<> _onConfirm;    // the reward box's, run only once it opens
    bool _oneTimeCheck = false;
    bool _openBonusBoxMessagePop = false;
    AdResultQueue _adResultQueue;
};

} // namespace KVRT
