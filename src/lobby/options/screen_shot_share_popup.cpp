/*
 * Takes a picture of the screen, shows it in a popup and hands it to the share sheet. Open works
 * out whether a reward is due, slides the lobby's bars away and starts Capture, which fills the
 * panel and reveals the buttons. A tap on share goes out through ShareManager and comes back in
 * OnShared, which pays, closes and then tells the player. Close drops the picture and hands
 * RestoreScreen to Hide, so that the bars slide back.
 */
#include "lobby/options/screen_shot_share_popup.h"

#include "core/review/share_manager.h"
#include "core/scene/scene_base.h"
#include "core/tasks/wait_second.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/picture.h"
#include "engine/render/sprite.h"
#include "gamemode/sound/sound_manager.h"
#include "services/analytics/analytics_manager.h"
#include "tower/view/tower_item_controller.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

// The settling time has to outlast the slide that SlideScreen starts, or the picture would catch
// the bars on their way out.
constexpr float kSettleSeconds = 0.5f, kBlinkSeconds = 0.4f, kFlashSeconds = 0.35f;

// Either instance may be missing, and its half is then skipped.
void SlideScreen(bool appear) {
    if (const auto topBar = CommonTopUIPopup::Instance())
        appear ? topBar->AppearTopUI(false) : topBar->DisappearTopUI();
    if (const auto tower = TowerItemController::Instance()) {
        appear ? tower->AppearTopUI() : tower->DisAppearTopUI();
        tower->TowerProgressUIAppear(appear);
    }
}

} // namespace

void ScreenShotSharePopup::Open(Ref<Canvas>, Action<> onClose) {
    _isVaildReward = _oneTimeShareClick = false;
    _shareCount = DataManager::PlayerInfo.ShareRewardCount;
    _limitCount = KeyValueInfoUtility::GetValue<int>("SNS_SHARE_REWARD_LIMIT");
    // With a limit of 3, a count of 2 still earns the rubies and shows the notice, while a count
    // of 3 shows no notice and pays nothing.
    _isVaildReward = _shareCount < _limitCount;
    _shareRewardObj->SetActive(_isVaildReward);
    if (_isVaildReward) {
        _shareTxt->SetText(LanguageUtility::GetDescriptionFormat(
            "SHARE_REWARD_NOTICE_MSG", KeyValueInfoUtility::GetValue<int>("SNS_SHARE_REWARD_RUBY")));
        SizeNoticeFrame();
    }
    _onClose = std::move(onClose);
    _scene = SceneBase::Current().As<Object>();
    SlideScreen(false);
    panel->SetActive(false);
    shareButtons->SetActive(false);
    _group->SetActive(true); // a capture stopped halfway may have left them aside
    _bg->GetNode().SetActive(true);
    Show();
    // A capture left from an earlier opening would write to the same picture and window as the new
    // one.
    _capture.Stop();
    _capture = StartTask(Capture());
}

// With a default text height of 40, a text of 60 gives a ratio of 1.5, and a frame of 100 grows to
// 150. A shorter text leaves the frame at its default height, and so does a default text height of
// zero, which is kept out of the division. The width stays the same.
void ScreenShotSharePopup::SizeNoticeFrame() {
    const float ratio = _defaultTextHeight > 0 ? _shareTxt->PreferredHeight() / _defaultTextHeight : 0;
    _msgBoxImg->GetNode().SetSizeDelta({_defaultSize.x, ratio > 1 ? _defaultImgHeight * ratio : _defaultImgHeight});
}

// The picture is the screen as it stands once the popup has opened and the top bar has slid away; the popup's window
// and its dimming step aside for that frame, or they would cover and darken the tower.
Routine ScreenShotSharePopup::Capture() {
    co_await WaitSecond::Get(kSettleSeconds);
    _group->SetActive(false);
    _bg->GetNode().SetActive(false);
    // The screen is read at the end of the frame, once it has been drawn without the window.
    co_await Wait::EndOfFrame();
    _texture = Application::ReadScreen();
    _group->SetActive(true);
    _bg->GetNode().SetActive(true);
    fileName = fmt::format("Screenshot_{}.png", DateTime::Now().ToString("dd-MM-yyyy-HH-mm-ss"));
    co_await Wait::EndOfFrame();
    // With no picture the panel and the buttons stay hidden, and OnClickShare refuses as well.
    if (!_texture) co_return;
    _sp = std::make_shared<Sprite>(_texture);
    _panelImage->SetSprite(_sp);
    panel->SetActive(true);
    shareButtons->SetActive(true);
    BlinkUI();
}

// The sound plays even without a veil, and the result is then an empty tween. The veil is checked
// again at the end because it may have gone with its screen during the fade.
Tween ScreenShotSharePopup::Flash(Ref<Image> veil) {
    SoundManager::Instance().Play(FXSound::ShutterSound);
    if (!veil) return {};
    veil->GetNode().SetActive(true);
    return Tween::Alpha(veil, 1.f, 0.f, kFlashSeconds).OnComplete([veil] {
        if (veil) veil->GetNode().SetActive(false);
    });
}

void ScreenShotSharePopup::BlinkUI() {
    if (!blink) return;
    blink->GetNode().SetActive(true);
    _blink = Tween::Alpha(blink, 1.f, 0.f, kBlinkSeconds).OnComplete(Bind(this, [](ScreenShotSharePopup& self) {
        self.blink->GetNode().SetActive(false);
    }));
}

void ScreenShotSharePopup::OnClickShare() {
    // The picture is tested first, so a tap that comes too early does not set the flag. Once set,
    // the flag swallows further taps until OnShared clears it.
    if (!_texture || std::exchange(_oneTimeShareClick, true)) return;
    shareButtons->SetActive(false);
    ShareManager::Instance().ShareScreenShotUsingShareSheet(Picture::Of(*_texture), fileName,
                                                            Bind(this, &ScreenShotSharePopup::OnShared));
}

void ScreenShotSharePopup::OnShared(std::string path) {
    _oneTimeShareClick = false;
    shareButtons->SetActive(true);
    // An empty path means that the share failed. The popup stays open with its buttons back, so
    // the player can try again, and neither the mission count nor the reward is touched.
    if (path.empty()) {
        InstanceMessageUtility::SetInstanceMessage(LanguageUtility::GetDescription("SHARE_SAVE_FAILED_MSG"));
        return;
    }
    DataManager::MissionInfo.AddShareSNSCount();
    // Paid before anything shows it: the rubies fly to a count that holds them.
    const bool paid = _isVaildReward && PlayDataManager::LobbyProc().ShareReward() == PlayDataResult::Success;
    if (paid) {
        AnalyticsManager::Instance().LogEvent("SNS_Share_Today_Ruby", "CurRuby",
                                              std::to_string(DataManager::PlayerInfo.Ruby()));
    }
    // Read while the window still stands in its place; the rubies start from here after Close.
    const Vec3 from = _group->Position();
    Close();
    // Only that it was kept: the folder's path is the player's own business, and too long for a toast. It comes once
    // the popup has gone, so that it stands clear of the lobby's panel.
    InstanceMessageUtility::SetInstanceMessage(LanguageUtility::GetDescription("SHARE_SAVED_MSG"));
    if (!paid) return;
    if (const auto goods = GoodsGetManager::Instance()) {
        goods->SetGoodsGetAnimation(GoodsType::Ruby, from, KeyValueInfoUtility::GetValue<int>("SNS_SHARE_REWARD_RUBY"),
                                    true, true, true);
        goods->StartGoodsGetAnimation(0, {});
    }
}

// A capture still under way goes with it.
void ScreenShotSharePopup::Close() {
    if (!IsOpen()) return;
    _capture.Stop();
    // The image lets go of the sprite before the sprite and its texture are released.
    _panelImage->SetSprite(nullptr);
    _sp.reset();
    _texture.reset();
    panel->SetActive(false);
    if (blink) blink->GetNode().SetActive(false);
    // The callback is taken out before it runs, so a call to Close from inside it cannot run it a
    // second time.
    if (auto closed = std::exchange(_onClose, {})) closed();
    Hide(Bind(this, &ScreenShotSharePopup::RestoreScreen));
}

// When the scene that was current at Open has gone, the popup closes and its node is switched off
// at once, without waiting for the hiding to play out. The inactive node then keeps this branch
// from running again.
void ScreenShotSharePopup::OnFrame() {
    PopupWindow::OnFrame();
    if (!_scene && GetNode().IsActiveSelf()) {
        Close();
        GetNode().SetActive(false);
    }
}

void ScreenShotSharePopup::RestoreScreen() {
    SlideScreen(true);
}

} // namespace KVRT
