/*
 * Runs the options popup: a main page and three sub-pages that slide in and out of one frame, with
 * _curOptionType naming the page in view or None when closed. Open and the back button lead to
 * TurnTo, which fills the new page, slides it in and closes the one that was left. Close shuts the
 * current page and starts the closing tween, whose end, OnClosed, resets the pages, saves the
 * options and sets None. Taps on the push and vibration switches change the options at once, but
 * these two handlers leave saving to OnClosed.
 */
#include "lobby/options/option_popup.h"

#include "core/app/game_manager.h"
#include "core/tasks/common_utility.h"
#include "data/options/option_data_manager.h"
#include "data/queries/language_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_info.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/options/data_sync_ui.h"
#include "lobby/options/language_change_ui.h"
#include "lobby/options/option_support.h"
#include "lobby/options/sound_option_ui.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "services/billing/billing_manager.h"
#include "services/device/notification_manager.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"
#include "ui/popup/tween_animation_utility.h"

namespace KVRT {
namespace {

// None is left out on purpose: GroupOf would give it the main group, which would then be handled
// twice.
constexpr OptionType kPages[] = {OptionType::Main, OptionType::Data, OptionType::Language, OptionType::Sound};

void Tell(std::string_view key) {
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(key));
}

} // namespace

void OptionPopup::Open(OptionType type) {
    // The end of a close that is still under way would hide the pages again.
    _closeTween.Complete();
    // Asking for the page in view does nothing. After a close this test passes because OnClosed
    // has set None, so the same page can be opened again.
    if (type == _curOptionType) return;
    AddPopUpIInterface();
    SetActive(true);
    BillingManager::Instance().OnPurchaseRestored.Add(Bind(this, &OptionPopup::OnPurchaseRestored));
    TweenAnimationUtility::OpenPopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue);
    Init(type);
}

// Wakes the groups that OnClosed switched off, then turns to the page. The data page is reached
// through the main page, since OnClickDataSync opens it a frame later and the frame needs
// something to show until then.
void OptionPopup::Init(OptionType type) {
    for (const OptionType page : kPages) GroupOf(page)->SetActive(true);
    if (type == OptionType::Data) {
        TurnTo(OptionType::Main);
        OnClickDataSync();
    } else {
        TurnTo(type);
    }
    LoadData();
}

void OptionPopup::LoadData() {
    const auto& options = OptionDataManager::Instance();
    _isLocalPushAllow = options.LocalPush();
    ShowSwitch(_localPushToggle, _isLocalPushAllow);
    ShowSwitch(_vibrateToggle, options.Vibrate());
    RefreshAutoSave();
    RefreshAccount();
    _gameVersionTxt->SetText(LanguageUtility::GetDescriptionFormat("OPTION_TITLE_VERSION", Application::Version()));
    _curLanguageTxt->SetText(LanguageChangeUI::NameOf(options.LanguageType()));
}

void OptionPopup::RefreshAccount() {
    _IDTxt->SetText(
        LanguageUtility::GetDescriptionFormat("OPTION_TITLE_CUSTMERCENTER", LanguageUtility::GetDescription("GUEST")));
}

void OptionPopup::RefreshAutoSave() {
    _autoSaveIconImg->SetSprite(_autoSaveIconSprites[OptionDataManager::Instance().AutoSave() ? 0 : 1]);
    SetOptionNotiIcon(OffLineDataManager::Instance().IsChangeData());
}

void OptionPopup::SetOptionNotiIcon(bool isChange) {
    // The notice is for changes that nothing will upload by itself: it shows with changes present
    // and auto-save off, and stays hidden in the other three cases.
    _noticeIcon->SetActive(isChange && !OptionDataManager::Instance().AutoSave());
}

// The offline-data code is paired with SetOptionNotiIcon, which takes its bool directly. The
// sync-option code has no such handler here and is dealt with in PlayDataResultCallback.
PlayDataCallbacks OptionPopup::DeclaredCallbacks() const {
    return {LOBBY::CHANGE_DATA_SYNC_OPTION,
            LOBBY::CHANGE_OFFLINE_DATA,
            {LOBBY::CHANGE_OFFLINE_DATA, &OptionPopup::SetOptionNotiIcon}};
}

void OptionPopup::PlayDataResultCallback(PlayDataCode code, PlayDataResult result) {
    if (code == LOBBY::CHANGE_DATA_SYNC_OPTION && result == PlayDataResult::Success) RefreshAutoSave();
}

Ref<AppearDisappearMoveObject> OptionPopup::GroupOf(OptionType page) const {
    switch (page) {
        case OptionType::Data: return _dataMoveGroup;
        case OptionType::Language: return _languageMoveGroup;
        case OptionType::Sound: return _soundMoveGroup;
        default: return _mainMoveGroup;
    }
}

// A page that is sliding drops requests, and a quick tap would leave the frame empty.
void OptionPopup::FinishSlides() {
    for (const OptionType page : kPages) GroupOf(page)->FinishSlide();
}

void OptionPopup::TurnTo(OptionType page) {
    FinishSlides();
    // The old page is kept, as it is the one that must be closed. It is None on the first turn
    // after opening, and then no page gets a closing action.
    const OptionType left = std::exchange(_curOptionType, page);
    _backBtnObj->SetActive(page != OptionType::Main);
    // A sub-page is filled before it slides in, so it never appears with old values.
    if (page == OptionType::Data) _dataSyncUI->Init();
    if (page == OptionType::Language) _languageChangeUI->Open();
    if (page == OptionType::Sound) _soundOptionUI->Open();

    for (const OptionType other : kPages) {
        if (other == page) continue;
        Action<> whenOut;
        // Only the page that was in view is closed, and not before it has slid out. Going from
        // Sound to Main slides out Data, Language and Sound, but just Sound gets ClosePage.
        if (other == left) whenOut = Bind(this, &OptionPopup::ClosePage, other);
        GroupOf(other)->DisAppearAction(AppearDisappearMoveObject::kDefaultTime, 0, whenOut);
    }
    GroupOf(page)->AppearAction();
}

void OptionPopup::OnClickBack() {
    TurnTo(OptionType::Main);
}

// Main and None pass through without effect, as neither has anything to put away.
void OptionPopup::ClosePage(OptionType page) {
    if (page == OptionType::Data) _dataSyncUI->Close();
    if (page == OptionType::Language) _languageChangeUI->Close();
    if (page == OptionType::Sound) _soundOptionUI->Close();
}

void OptionPopup::OnClickDataSync() {
    _DataSyncPopOpenProcess = StartTask(OpenDataSyncPopCoroutine());
    LoadingBlockUtility::Loading(GameManager::Instance(),
                                 {[opening = _DataSyncPopOpenProcess] { return opening.IsDone(); }});
}

Routine OptionPopup::OpenDataSyncPopCoroutine() {
    // The frame's wait lets OnClickDataSync put up the loading block before the page is turned.
    co_await Wait::Frame();
    RefreshAccount();
    TurnTo(OptionType::Data);
}

void OptionPopup::Close() {
    // Closing can be asked for more than once, for example by a scene that closes all its popups;
    // a popup already hidden ignores it.
    if (!IsActiveSelf()) return;
    FinishSlides();
    // The page is closed first, while _curOptionType still names it; OnClosed clears that later.
    ClosePage(_curOptionType);
    SetActive(false);
    RemovePopUpIInterface();
    // Undoes the Add in Open. Without it each opening would leave another handler, and one restore
    // would be reported several times.
    BillingManager::Instance().OnPurchaseRestored.Remove(Bind(this, &OptionPopup::OnPurchaseRestored));
    _closeTween = TweenAnimationUtility::ClosePopUpTween(objMainUIGroup, _bgImage, _bgAlphaMaxValue,
                                                         Bind(this, &OptionPopup::OnClosed));
}

void OptionPopup::OnClosed() {
    for (const OptionType page : kPages) {
        const auto group = GroupOf(page);
        // Sliding in and finishing at once puts each group back in its resting place before it is
        // hidden, so the next opening doesn't start from a page left outside the frame.
        group->AppearAction();
        group->FinishSlide();
        group->SetActive(false);
    }
    auto& options = OptionDataManager::Instance();
    // Registration follows the final state of the switch, so flipping it several times while the
    // popup is open costs one call here.
    if (options.LocalPush()) {
        NotificationManager::Instance().RegisteRemoteNotifications();
    } else {
        NotificationManager::Instance().UnRegisteRemoteNotifications();
    }
    options.SaveOptionData();
    if (const auto tutorial = TutorialManager::Instance()) tutorial->CheckTutorial(CheckType::Lobby);
    InstanceMessageUtility::InstanceMessageClear();
    // Has to be reset for Open to accept the page that was shown last.
    _curOptionType = OptionType::None;
}

void OptionPopup::OnClickLocalPushAllow() {
    // Holds the switch's movement from the last tap; taps are dropped while it runs, so the switch
    // and the option can't drift apart.
    if (_localPushOneTimeClick) return;
    _isLocalPushAllow = !_isLocalPushAllow;
    _localPushOneTimeClick = ShowSwitch(_localPushToggle, _isLocalPushAllow);
    OptionDataManager::Instance().SetLocalPush(_isLocalPushAllow);
    // Notifications already scheduled are cancelled right away, while the remote registration
    // waits for OnClosed.
    if (!_isLocalPushAllow) NotificationManager::Instance().CancelAllScheduledNotifications();
}

void OptionPopup::OnClickVibrate() {
    if (_vibrateOneTimeClick) return;
    auto& options = OptionDataManager::Instance();
    options.SetVibrate(!options.Vibrate());
    _vibrateOneTimeClick = ShowSwitch(_vibrateToggle, options.Vibrate());
}

void OptionPopup::OnClickRestore() {
    if (_oneTimeRestoreBtnClick) return;
    if (DataManager::ShopInfo.IsRestore()) {
        Tell("OPTION_RESTORE_NOTHING_MSG");
    } else if (BillingManager::Instance().IsAvailable()) {
        BillingManager::Instance().RestorePurchases();
        // Raised just when a request has gone out, so the message for purchases already restored
        // can be called up again and again.
        _oneTimeRestoreBtnClick = true;
        // A store with nothing to restore never answers.
        InstanceMessageUtility::SetInstanceMessage(LanguageUtility::GetDescription("OPTION_RESTORE_ASKED_MSG"));
    }
}

void OptionPopup::OnPurchaseRestored(bool success) {
    Tell(success ? "OPTION_RESTORE_SUCCESS_MSG" : "OPTION_RESTORE_ERROR_MSG");
}

void OptionPopup::OnClickBtn_CustomerCenter() {
    const std::string guest = LanguageUtility::GetDescription("GUEST");
    const std::string subject = LanguageUtility::GetDescriptionFormat("CUSTOMERCENTER_MAIL_TITLE", guest);
    const std::string body =
        LanguageUtility::GetDescription("CUSTOMERCENTER_MAIL_BODY_1") +
        LanguageUtility::GetDescriptionFormat("CUSTOMERCENTER_MAIL_BODY_2", guest, SystemInfo::OperatingSystem(),
                                              SystemInfo::DeviceModel(), Application::Version() + "_GLOBAL_BUILD");
    const std::string address = Settings::Text("supportAddress");
    // Without a mail program the player still learns where to write.
    UrlOpener::Instance().Open(fmt::format("mailto:{}?subject={}&body={}", address, CommonUtility::MyEscapeURL(subject),
                                           CommonUtility::MyEscapeURL(body)),
                               [address](bool opened) {
                                   // The address is captured by value, because the answer may come
                                   // after this method has returned.
                                   if (opened) return;
                                   MessageBoxUtility::MessageBoxConfirm(
                                       LanguageUtility::GetDescriptionFormat("CUSTOMERCENTER_NO_MAIL_MSG", address));
                               });
}

void OptionPopup::OnClickOpenDailyPop() {
    if (const auto lobby = LobbyScene::Current()) lobby->OnOpenDailyPopup();
}

} // namespace KVRT
