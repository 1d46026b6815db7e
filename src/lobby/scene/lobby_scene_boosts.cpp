/*
 * Runs the ticket boost and the angel wing through one path: a LobbyBoostKind carries the text
 * keys, the ad type and pointers into the player's data, so TakeBoost and GrantBoost need no
 * branch per boost. TakeBoost offers stored minutes first, then a grant without a video to players
 * who need none, then a video. GrantBoost is reached from that second dialog or, after a video,
 * from PlayAdResultProc. _oneTimeCheck is held from the tap until the dialog is refused or the
 * boost has started.
 */
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/buttons/boost_button.h"
#include "lobby/scene/lobby_scene.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {

using RewardAdType = ADManager::RewardAdType;

// What tells the two boosts apart.
struct LobbyBoostKind {
    // Keys, not texts: LanguageUtility looks up the three messages, and KeyValueInfoUtility the
    // seconds.
    const char *storedMessage, *vipMessage, *adMessage, *adSeconds;
    RewardAdType adType;
    // Pointers to members, applied to DataManager::PlayerInfo at each use, so a kind can be a
    // constant while the player's values change.
    int PlayerInfoData::*stored;
    int PlayerInfoData::*adsLeft;
    bool (PlayerInfoData::*isRunning)() const;
    void (PlayerInfoData::*add)(int);
};

namespace {

constexpr LobbyBoostKind kTicketBoost{"TICKETBOOST_ENABLE_MSG",
                                      "LOBBY_VIP_TICKETBOOST_MSG",
                                      "LOBBY_AD_TICKETBOOST_MSG",
                                      "DAILY_TICKET_BOOST_AD_TIME",
                                      RewardAdType::TicketBoostAD,
                                      &PlayerInfoData::TicketBoostTime,
                                      &PlayerInfoData::ADTicketBoostCount,
                                      &PlayerInfoData::IsVaildTicketBoost,
                                      &PlayerInfoData::AddTicketBoostTime};
constexpr LobbyBoostKind kAngelWing{"ANGEL_ENABLE_MSG",
                                    "LOBBY_VIP_ANGEL_MSG",
                                    "LOBBY_AD_ANGEL_MSG",
                                    "DAILY_ANGEL_AD_TIME",
                                    RewardAdType::AngelWingAD,
                                    &PlayerInfoData::AngelWingTime,
                                    &PlayerInfoData::ADAngelWingCount,
                                    &PlayerInfoData::IsVaildAngelWing,
                                    &PlayerInfoData::AddAngelWingTime};

int EarnedMinutes(const LobbyBoostKind& boost) {
    // The division drops the rest: 1800 seconds give 30 minutes, 90 give 1, and fewer than 60 give
    // 0.
    return KeyValueInfoUtility::GetValue<int>(boost.adSeconds) / 60;
}

void Start(const LobbyBoostKind& boost, int minutes) {
    InstanceMessageUtility::SetInstanceMessage(LanguageUtility::GetDescription("ENABLE_MSG"));
    SoundManager::Instance().Play(FXSound::BuyPackageItem);
    (DataManager::PlayerInfo.*boost.add)(minutes);
    // Saved last, so that the save holds the new minutes and whatever the caller changed before.
    OffLineDataManager::Instance().SaveGameData();
}

} // namespace

void LobbyScene::OnClickTicketBoost() {
    TakeBoost(kTicketBoost, Bind(this, &LobbyScene::SetTicketBoostIcon), Bind(this, &LobbyScene::SetAdTicketBoostInfo));
}

void LobbyScene::OnClickAngelWing() {
    TakeBoost(kAngelWing, Bind(this, &LobbyScene::SetAngelWingIcon), Bind(this, &LobbyScene::SetAdAngelWingInfo));
}

void LobbyScene::TakeBoost(const LobbyBoostKind& boost, Action<> refresh, Action<> grant) {
    auto& player = DataManager::PlayerInfo;
    const auto release = Bind(this, [](LobbyScene& self) { self._oneTimeCheck = false; });
    // Stored minutes are offered without a look at adsLeft or isRunning, so they can be used when
    // the day's videos are spent or a boost already runs.
    if (player.*boost.stored > 0) {
        if (std::exchange(_oneTimeCheck, true)) return;
        const int minutes = player.*boost.stored;
        // Runs after TakeBoost has returned, so minutes and refresh are copied. The kind is held
        // by reference, which works because kTicketBoost and kAngelWing last as long as the
        // program; a kind built on the stack would dangle.
        const auto confirm = Bind(this, [&boost, minutes, refresh](LobbyScene& self) {
            Start(boost, minutes);
            refresh();
            self._oneTimeCheck = false;
        });
        MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescriptionFormat(boost.storedMessage, minutes),
                                                   confirm, release, release, BtnStringType::Use_NextUse);
        return;
    }
    // The lock is taken by the last test, so a tap turned down by the first two leaves it free.
    if (player.*boost.adsLeft <= 0 || (player.*boost.isRunning)() || std::exchange(_oneTimeCheck, true)) return;

    const int minutes = EarnedMinutes(boost);
    if (!player.NeedsVideo()) {
        // Confirming runs the SetAd...Info method directly. It sets the icon and frees the lock
        // itself, so neither refresh nor release is needed on that way.
        MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescriptionFormat(boost.vipMessage, minutes),
                                                   std::move(grant), release, release, BtnStringType::Confirm_Cancel);
        return;
    }
    const auto watch = Bind(this, [&boost](LobbyScene& self) {
        if (ADManager::Instance().IsValidAd(ADManager::AdFormat::REWARDED_VIDEO)) {
            self.PlayRewardAdVideo(boost.adType);
        } else {
            self.OnAdError();
        }
    });
    MessageBoxUtility::MessageBoxAdCancel(LanguageUtility::GetDescriptionFormat(boost.adMessage, minutes), watch,
                                          release, release, BtnStringType::Ad_Cacel);
}

void LobbyScene::SetAdTicketBoostInfo() {
    GrantBoost(kTicketBoost);
    SetTicketBoostIcon();
}

void LobbyScene::SetAdAngelWingInfo() {
    GrantBoost(kAngelWing);
    SetAngelWingIcon();
}

// A VIP player spends one of the day's videos too, without watching it.
void LobbyScene::GrantBoost(const LobbyBoostKind& boost) {
    auto& player = DataManager::PlayerInfo;
    // Taken off before Start, which saves: the spent video and the minutes it earned land in the
    // same save. TakeBoost lets a tap through only with a count above 0, so the last video goes
    // from 1 to 0.
    player.*boost.adsLeft -= 1;
    Start(boost, EarnedMinutes(boost));
    _oneTimeCheck = false;
}

} // namespace KVRT
