/*
 * Shows queued messages one at a time in a single modal box. `MessageBoxPop` queues a message and
 * opens the box if it is idle. A button press then goes through `Answer`, which empties
 * `_current`, runs the callback and starts the close, and `OnClosed` turns to the next message.
 * `_isShowing` stays true from the opening until a finished close finds the queue empty, so a
 * message added by a callback waits its turn. `_current` is set only while a message is still
 * unanswered. `Clear` cuts this cycle short at any point.
 */
#include "core/message/message_box.h"

#include "core/app/game_manager.h"
#include "core/message/font_refresher.h"
#include "data/queries/language_utility.h"
#include "data/state/data_manager.h"
#include "data/tables/music_records.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/popup/message_box_utility.h"
#include "ui/popup/tween_animation_utility.h"

namespace KVRT {
namespace {

using enum MessageBoxType;

// Language keys, not finished texts: `ShowCaptions` looks them up each time a box opens.
struct Captions {
    std::string_view mainKey, cancelKey;
};

// In the order of `BtnStringType`.
constexpr std::array<Captions, 5> kCaptions{{
    {"CONFIRM", "CANCEL"},
    {"YES", "NO"},
    {"BUTTON_GET", "NO"},
    {"BUTTON_TICKETBOOST_ENABLE", "BUTTON_TICKETBOOST_NEXTENABLE"},
    {"BUTTON_DOUBLE_REWARD", "BUTTON_GET_REWARD"},
}};

// These types have the ad button in place of the confirm button, so the main caption goes to
// `_adText` for them.
bool PlaysAd(MessageBoxType type) {
    return type == Type_AdCancel || type == Type_SecetMusic;
}

// The action holds a view of the name, not a copy, so the characters must outlive the box. The
// string literals passed below do.
Action<> LogPress(std::string_view button) {
    return [button] { Log::Info("Pressed {}", button); };
}

} // namespace

void MessageBox::SecretMusicCard::Show(const MusicInfoCSVData& music) const {
    title->SetText(music.Title());
    artist->SetText(music.Artist());
    number->SetText(std::to_string(music.StageNum));

    const ModeLook& mode = modes.at(std::size_t(DataManager::PlayerInfo.CurrGameMode));
    playButton->SetSprite(mode.playButton);
    playOutline->SetColor(mode.outline);

    // An instrument without an entry in the table ends the work here, with the texts and the
    // mode's look already set.
    if (std::size_t(music.instrumentType) >= instruments.size()) return;
    const InstrumentLook& look = instruments[music.instrumentType];
    titleOutline->SetColor(look.outline);
    artistOutline->SetColor(look.outline);
    artist->SetColor(look.artist);
    background->SetSprite(look.background);
}

MessageBox::MessageBox() : _transition(std::make_unique<PopupTransition>()) {}

// Defined here because `unique_ptr` needs the complete `PopupTransition` to destroy it, and the
// header only declares that class.
MessageBox::~MessageBox() = default;

void MessageBox::OnFrame() {
    _transition->Settle();
}

// The base runs first, and `Clear` only follows if the object is still alive after it.
void MessageBox::OnCreate() {
    DontDestroyOnLoadObject::OnCreate();
    if (IsAlive()) Clear();
}

void MessageBox::OnStart() {
    RefreshFontsOnLanguageChange(GetNode(), {_titleText, _messageText, _confirmText, _cancelText, _adText});
}

void MessageBox::MessageBoxPop(MessageInfo message) {
    _queue.push_back(std::move(message));
    if (!_isShowing) StartMessageBox();
}

// The kept messages are moved out before the queue and `_current` are emptied. No callback runs,
// so whoever wants the kept messages shown must pass them to `MessageBoxPop` again.
std::vector<MessageInfo> MessageBox::Clear() {
    std::vector<MessageInfo> kept;
    if (_current && _current->OutlivesScene) kept.push_back(std::move(*_current));
    for (MessageInfo& message : _queue) {
        if (message.OutlivesScene) kept.push_back(std::move(message));
    }
    _queue.clear();
    _current.reset();
    _isShowing = false;
    RemovePopUpIInterface();
    if (_messageGroup) {
        // Without a backdrop the close is done at once, and drops any move still under way.
        _transition->Close(_messageGroup, {}, 0);
        _backdrop->SetActive(false);
    }
    return kept;
}

std::optional<Rect> MessageBox::OpenRect() const {
    if (!_current || !_messageGroup || !_messageGroup->IsActive()) return std::nullopt;
    const Node& group = *_messageGroup;
    // Too small yet to grow back to its size with any care.
    constexpr float kLeastScale = 0.05f;
    const float scale = group.Scale().x;
    if (scale < kLeastScale) return std::nullopt;
    Rect around = group.WorldRect();
    // The ribbon and close button may reach beyond the group's own rectangle, so the result grows
    // to take in each direct child that is switched on.
    for (const Node& part : group.Children()) {
        if (!part.IsActiveSelf()) continue;
        const Rect rect = part.WorldRect();
        around = Rect::Between(glm::min(around.Min(), rect.Min()), glm::max(around.Max(), rect.Max()));
    }
    // Undoes the scale around the group's position. With the pivot at 100 and a scale of 0.5, an
    // edge now at 150 belongs at 100 + 50 / 0.5 = 200. The division relies on the least scale
    // checked above.
    const Vec2 pivot = Vec2(group.Position());
    return Rect::Between(pivot + (around.Min() - pivot) / scale, pivot + (around.Max() - pivot) / scale);
}

// Runs both for a new message in an idle box and after each close. With an empty queue it only
// marks the box idle, which lets the next `MessageBoxPop` open it directly.
void MessageBox::StartMessageBox() {
    _isShowing = !_queue.empty();
    if (!_isShowing) return;
    _current = std::move(_queue.front());
    _queue.pop_front();

    AddPopUpIInterface();
    _transition->Open(_messageGroup, _backdrop, popUpAlphaValue);
    ShowGroups(*_current);
    ShowCaptions(_current->Type, _current->BtnstringType);
    _messageText->SetText(_current->Msg);
}

// The same groups serve each message, so each one is switched on or off here; one left out would
// keep its state from the message before. The prize depends on its icon alone and can join any
// type.
void MessageBox::ShowGroups(const MessageInfo& message) {
    const MessageBoxType type = message.Type;
    _confirmGroup->SetActive(type == Type_Confirm || type == Type_ConfirmCancel || type == Type_Img);
    _cancelGroup->SetActive(type == Type_ConfirmCancel || PlaysAd(type));
    _adGroup->SetActive(PlaysAd(type));
    _secretGroup->SetActive(type == Type_SecetMusic);
    _imageGroup->SetActive(type == Type_Img);
    if (type == Type_Img) _image->SetSprite(message.Spr);
    _prizeGroup->SetActive(message.PrizeIcon != nullptr);
    if (message.PrizeIcon) {
        _prizeIcon->SetSprite(message.PrizeIcon);
        _prizeAmount->SetText(fmt::format("x{}", message.PrizeAmount));
    }
    if (type == Type_SecetMusic && message.Musicinfo) _secret.Show(*message.Musicinfo);
}

// The captions follow the question; the main button is the video's only when the box plays one.
void MessageBox::ShowCaptions(MessageBoxType box, BtnStringType type) {
    _titleText->SetText(LanguageUtility::GetDescription("COMMON_NOTICE"));
    // The cast turns a negative value into a huge one, so this one test covers both ends. For
    // `Ad_Cacel`, index 2, the main button gets "BUTTON_GET" and the cancel button "NO".
    if (std::size_t(type) >= kCaptions.size()) return;
    const Captions& captions = kCaptions[std::size_t(type)];
    (PlaysAd(box) ? _adText : _confirmText)->SetText(LanguageUtility::GetDescription(captions.mainKey));
    _cancelText->SetText(LanguageUtility::GetDescription(captions.cancelKey));
}

// Offline, the confirm callback of a message that needs a video is swapped for one that calls its
// exit callback and queues the offline notice. `Answer` then runs the swapped callback as usual.
// As `_isShowing` is still true at that point, the notice waits until this box has closed.
void MessageBox::ClickConfirmBtn() {
    // A VIP's video button plays none, so it needs no network either.
    const bool playsVideo = _current && PlaysAd(_current->Type) && DataManager::PlayerInfo.NeedsVideo();
    if (playsVideo && _current->Confirm && GameManager::IsOffline()) {
        _current->Confirm = Bind(this, [exit = _current->Exit](MessageBox& self) {
            exit();
            self.MessageBoxPop({.Type = Type_Confirm, .Msg = LanguageUtility::GetDescription("OFFLINE_MSG_02")});
        });
    }
    Answer(&MessageInfo::Confirm);
}

// Closing from outside counts as pressing the exit button. A `Type_None` message ignores it, as
// does a box whose message has been answered already.
void MessageBox::ClosePopUp(bool) {
    if (_current && _current->Type != Type_None) ClickExitBtn();
}

void MessageBox::Answer(Action<> MessageInfo::*callback) {
    if (!_current) return;
    // Taken out first: a callback that closes all popups must not answer this message a second time.
    const MessageInfo message = *std::exchange(_current, {});
    // The message is a local copy, so the callback stays valid even if it clears or refills the
    // box while it runs.
    CallGuarded(message.*callback);
    // The callback may have cleared the box, and even opened it again.
    if (_isShowing && !_current) EndMessageBox();
}

// `_isShowing` stays true during the close, so messages that arrive meanwhile are queued;
// `OnClosed` picks them up.
void MessageBox::EndMessageBox() {
    RemovePopUpIInterface();
    _transition->Close(_messageGroup, _backdrop, popUpAlphaValue, Bind(this, &MessageBox::OnClosed));
}

// The picture is let go only now, so that it stays visible while the box closes. This must come
// before `StartMessageBox`, which may set the sprite of the next message.
void MessageBox::OnClosed() {
    _image->SetSprite(nullptr);
    StartMessageBox();
}

void MessageBox::TestMessageBox() {
    MessageBoxUtility::MessageBoxConfirm("A sample notice.", LogPress("confirm"), LogPress("exit"));
}

void MessageBox::Test213213() {
    MessageBoxUtility::MessageBoxConfirmCancel("A sample question?", LogPress("yes"), LogPress("no"), LogPress("exit"),
                                               BtnStringType::Yes_No);
}

} // namespace KVRT
