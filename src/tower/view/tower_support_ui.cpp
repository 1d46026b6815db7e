#include "tower/view/tower_support_ui.h"

#include <climits>

#include <fmt/format.h>

#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/bonus_box_utility.h"
#include "data/queries/language_utility.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/stage.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/boxes/box_popups.h"
#include "tower/view/badge_spacing.h"
#include "tower/view/tower_interior_item.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/speech_box.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

PlayerInfoData& player = DataManager::PlayerInfo;

constexpr float kCollapsedWidth = 80;
constexpr float kBubbleRise = 1.5f; // world units above the slot's foot
constexpr Vec2 kTailRest{0, 18.97f}, kTailOpen{0, 18};
constexpr int kVisitorsPhase = 10;
constexpr float kSideColumns = 150; // canvas pixels at each edge that the lobby's side buttons stand in

void SetImageAlpha(Image& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

// The slot no longer waits for a visitor; after the floor's last one its cycle ends and the next is tried at once.
// The next visitors come a minute later at the least, when this one's bubble has gone.
void Serve(TowerInteriorItem& item) {
    item.SetWaitSupport(false);
    player.TowerInteriorInfo.SetWaitSupport(item.TowerIdx(), item.FloorIndx(), item.Order(), false);
    if (player.TowerInteriorInfo.IsWaitSupportItem(item.TowerIdx(), item.FloorIndx())) return;
    player.TowerInfo.SetSupportStart(item.TowerIdx(), item.FloorIndx(), false);
    if (const auto view = TowerItemController::Instance()) view->SetTowerSupport(item.TowerIdx(), item.FloorIndx());
}

} // namespace

void TowerSupportItem::Init() {
    _boxType = BoxType::None;
    _addDelay = 0;
    _playBtnOneTimePushCheck = false;
    if (_iconTr) _iconTr->SetActive(true);
    if (_msgBoxImg) {
        Node& box = _msgBoxImg->GetNode();
        box.SetSizeDelta({kCollapsedWidth, _defaultSize.y});
        box.SetAnchoredPosition({0, box.AnchoredPosition().y});
    }
    if (_fadeImgs.size() > 1 && _fadeImgs[1]) _fadeImgs[1]->GetNode().SetAnchoredPosition(kTailRest);
    for (const auto& image : _fadeImgs) {
        if (image) SetImageAlpha(*image, 1);
    }
    if (_supportTxt) {
        _supportTxt->SetColor(_supportTxt->GetColor().WithAlpha(1));
        _supportTxt->SetText("");
    }
    if (!_lobbyScene) _lobbyScene = LobbyScene::Current();
}

void TowerSupportItem::SetItem(Ref<TowerInteriorItem> item) {
    _item = item;
    _boxType = BoxType::BonusBox;
    if (_boxIconImg) _boxIconImg->SetSprite(_bonuxBoxSprite);
    _defaultImgHeight = 114;
    const int line = item->DescriptionMax() > 1 ? Random::Range(1, item->DescriptionMax()) : 1;
    supportStr = LanguageUtility::GetDescription(fmt::format("{}{}", item->SupportDescrtion(), line));
    GetNode().SetActive(true);
}

void TowerSupportItem::OnGetReward() {
    if (_playBtnOneTimePushCheck) return;
    _playBtnOneTimePushCheck = true;
    if (_boxType == BoxType::BonusBox && BonusBoxUtility::IsBoxFull()) {
        PlaySupportSpeak(true);
        if (_iconTr) Tween::Shake(_iconTr, {5, 5}, 0.1f, 10);
        const auto topBar = CommonTopUIPopup::Instance();
        if (!topBar) {
            _playBtnOneTimePushCheck = false;
            return;
        }
        topBar->OnOpenBonusBoxPop(ADManager::RewardAdType::NormalGiftBox,
                                  Bind(this,
                                       [](TowerSupportItem& self, bool result) {
                                           if (result) {
                                               if (const auto lobby = LobbyScene::Current()) lobby->CheckBonusBox();
                                           }
                                           self._playBtnOneTimePushCheck = false;
                                       }),
                                  Bind(this, [](TowerSupportItem& self) { self._playBtnOneTimePushCheck = false; }));
        return;
    }
    if (const auto goods = GoodsGetManager::Instance(); goods && _iconTr) {
        goods->SetGoodsGetAnimation(GoodsType::BonusBox, _iconTr->Position(), 1, false, false, true);
    }
    // The box is given and its visitor served in one trade, with the floor's next cycle when it was the last: a kill
    // while the visitor speaks would otherwise leave it waiting with its box already given, to give it again.
    Trade serve;
    serve.Write([] { BonusBoxUtility::AddBoxes(1); });
    if (const auto item = _item) serve.Write([item] { Serve(*item); });
    serve.Make();
    PlaySupportSpeak(false);
    if (_iconTr) _iconTr->SetActive(false);
    if (const auto goods = GoodsGetManager::Instance()) goods->StartGoodsGetAnimation(0);
    Speak();
}

void TowerSupportItem::OnTap() {
    if (const auto item = _item) item->OnCliclEvent();
}

// The line is typed into a bubble that grows with it, then everything fades.
void TowerSupportItem::Speak() {
    if (!_supportTxt || !_msgBoxImg) return Served();
    _supportTxt->SetRichText(true);
    if (_fadeImgs.size() > 1 && _fadeImgs[1]) _fadeImgs[1]->GetNode().SetAnchoredPosition(kTailOpen);
    Node& box = _msgBoxImg->GetNode();
    Tween::Size(box, _defaultSize, 0.1f);
    if (const float shift = ShiftClearOfSides(); shift != 0) {
        Tween::MoveAnchored(box, {shift, box.AnchoredPosition().y}, 0.1f);
    }
    Tween::TypeText(_supportTxt, supportStr, _strDuration)
        .Ease(Ease::OutQuad)
        .OnUpdate(Bind(this,
                       [](TowerSupportItem& self) {
                           const float height = self._supportTxt->PreferredHeight();
                           const float extra = SpeechBox::ExtraLines(height, self._defaultTextHeight);
                           if (extra <= 0.1f) return;
                           self._addDelay = extra * self._overlineDelay;
                           Tween::Size(self._msgBoxImg->GetNode(),
                                       {self._defaultSize.x,
                                        SpeechBox::Height(height, self._defaultImgHeight, self._defaultTextHeight)},
                                       0.1f);
                       }))
        .OnComplete(Bind(this, [](TowerSupportItem& self) {
            const float delay = self._fadeDelay + self._addDelay;
            for (const auto& image : self._fadeImgs) {
                if (image) Tween::Alpha(image, 0, self._fadeDuration).Delay(delay);
            }
            Tween::Alpha(self._supportTxt, 0, self._fadeDuration)
                .Delay(delay)
                .OnComplete(Bind(self, &TowerSupportItem::Served));
        }));
}

float TowerSupportItem::ShiftClearOfSides() const {
    const Node& box = _msgBoxImg->GetNode();
    const Rect now = box.WorldRect();
    if (now.width <= 0 || box.SizeDelta().x <= 0) return 0;
    const float perUnit = now.width / box.SizeDelta().x;
    const float half = _defaultSize.x / 2 * perUnit, centre = now.Center().x;
    const Rect screen = Viewpoint::Current().WorldRect();
    const float clearance = kSideColumns * screen.width / Screen::CanvasSize().x;
    const float left = screen.x + clearance, right = screen.x + screen.width - clearance;
    if (right - left < 2 * half) return 0;
    if (centre - half < left) return (left - (centre - half)) / perUnit;
    if (centre + half > right) return (right - (centre + half)) / perUnit;
    return 0;
}

void TowerSupportItem::Served() {
    _playBtnOneTimePushCheck = false;
    Close();
}

std::optional<FXSound> TowerSupportItem::VoiceOf(SupportSoundType type) {
    switch (type) {
        case SupportSoundType::None: return std::nullopt;
        case SupportSoundType::SE_SupportSpeakType_2: return FXSound::SE_SupportSpeakType_2;
        case SupportSoundType::SE_SupportSpeakType_3: return FXSound::SE_SupportSpeakType_3;
        case SupportSoundType::SE_SupportSpeakType_1:
        case SupportSoundType::SE_SupportSpeakType_4:
        case SupportSoundType::SE_SupportSpeakType_5:
        case SupportSoundType::SE_SupportSpeakType_6:
        case SupportSoundType::SE_SupportSpeakType_7:
        case SupportSoundType::SE_SupportSpeakType_8:
        case SupportSoundType::SE_SupportSpeakType_9: return FXSound::SE_SupportSpeakType_1;
    }
    // A type that the table lacks is silent.
    return std::nullopt;
}

void TowerSupportItem::PlaySupportSpeak(bool IsFull) {
    if (IsFull) {
        SoundManager::Instance().Play(FXSound(int(FXSound::SupportSpeak_1) + Random::Range(0, 6)));
        return;
    }
    if (!_item) return;
    if (const auto voice = VoiceOf(_item->SoundType())) SoundManager::Instance().Play(*voice);
}

void TowerSupportItem::StandClearOf(const std::vector<Rect>& badges, const Rect& room) {
    constexpr float kGap = 0.05f;
    Node& node = GetNode();
    // Over its object where that stands now: the tower may have scrolled or risen over a sheet since the visitor came.
    if (_item) node.SetPosition(Vec2(_item->GetNode().Position()) + Vec2{0, kBubbleRise});
    // The screen was laid out just before; moved, only the bubble's own parts may need it again.
    RebuildLayout(node);
    // The tail hangs below the box, pointing at the slot: it is as much the bubble as the box.
    // Where it takes touches, which reach beyond its picture: a label there would not be pressed.
    Rect box = _msgBoxImg->GetNode().WorldTransform().Bounds(_msgBoxImg->TouchRect());
    if (_fadeImgs.size() > 1 && _fadeImgs[1]) {
        const Rect tail = _fadeImgs[1]->GetNode().WorldRect();
        box = Rect::Between(glm::min(box.Min(), tail.Min()), glm::max(box.Max(), tail.Max()));
    }
    // It rises rather than moves aside, where its tail would point past its object, or down over the object itself.
    constexpr MoveCosts kCosts{.up = 1, .down = 4, .aside = 3};
    if (const Vec2 move = NearestClearMove(box, badges, room, kGap, kCosts); move != Vec2{}) {
        node.SetPosition(Vec2(node.Position()) + move);
    }
}

void TowerSupportItem::Close() {
    if (const auto view = TowerItemController::Instance(); view && view->TowerSuportUI()) {
        view->TowerSuportUI()->Release(this);
    }
    ReleaseWrapper();
}

void TowerSupportItem::ReleaseWrapper() {
    if (!_supportWrapper) return GetNode().Destroy();
    std::exchange(_supportWrapper, {}).Release();
}

void TowerSupportUI::AddSupoortItem(Ref<TowerItem> toweritem) {
    if (!toweritem || !TutorialManager::IsPhaseComplete(kVisitorsPhase)) return;
    const TowerInfo* floor = player.TowerInfo.GetTowerInfo(toweritem->TowerIndex(), toweritem->FloorIndex());
    if (!floor) return;
    const auto view = TowerItemController::Instance();
    if (!view || !view->TowerSupportItemPool()) return;
    const auto eligible = toweritem->GetSupportItems();
    const bool running = floor->IsSupportStart;
    // A running cycle has its reserved slots, wherever they stand; a new one takes the first ones.
    const int count = running ? int(eligible.size()) : std::min(floor->ActiveCount, int(eligible.size()));
    for (int k = 0; k < count; ++k) {
        const Ref<TowerInteriorItem> slot = eligible[k];
        if (running && !slot->IsWaitSupport()) continue;
        if (!running) {
            slot->SetWaitSupport(true);
            player.TowerInteriorInfo.SetWaitSupport(slot->TowerIdx(), slot->FloorIndx(), slot->Order(), true);
            OffLineDataManager::Instance().SaveGameData();
        }
        if (GetSupportItem(slot->FloorIndx(), slot->Order())) continue;
        const TowerSupportItem::Wrapper handle = view->TowerSupportItemPool()->Take();
        const Ref<TowerSupportItem> bubble = handle.Value();
        bubble->SetWrapper(handle);
        Node& node = bubble->GetNode();
        const Node& place = slot->GetNode();
        node.SetAnchors(place.AnchorMin(), place.AnchorMax());
        node.SetScale(place.Scale());
        node.SetPosition(Vec2(place.Position()) + Vec2{0, kBubbleRise});
        bubble->SetItem(slot);
        _supoortList.push_back(bubble);
        _byPlace[{slot->FloorIndx(), slot->Order()}] = bubble;
    }
    KeepClearOfBadges(toweritem->TowerIndex(), toweritem->FloorIndex());
}

void TowerSupportUI::KeepClearOfBadges(int towerIdx, int floorIdx) {
    const auto view = TowerItemController::Instance();
    const Ref<TowerItem> floor = view ? view->BuiltTowerItem(towerIdx, floorIdx) : Ref<TowerItem>{};
    if (!floor) return;
    const auto& slots = floor->GetTowerInteriorItems();
    const auto hasBubble = [&](const Ref<TowerInteriorItem>& slot) {
        return slot && GetSupportItem(floorIdx, slot->Order());
    };
    // Most floors have no visitor, and laying the screen out has its cost.
    if (std::ranges::none_of(slots, hasBubble)) return;
    Stage::Layout();
    const auto spacing = floor->GetNode().Get<BadgeSpacing>();
    std::vector<Rect> badges;
    for (const auto& slot : floor->GetTowerInteriorItems()) {
        if (!slot) continue;
        // Its words where they are drawn, which may reach beyond their box, where a line cannot break.
        if (const auto& words = slot->_remaindTime; words && words->IsActiveAndEnabled()) {
            const Node& node = words->GetNode();
            badges.push_back(node.WorldRect());
            if (!words->GetText().empty()) badges.push_back(node.WorldTransform().Bounds(words->DrawnRect()));
        }
        if (const auto sign = slot->StateImg(); sign && sign->IsActiveAndEnabled()) {
            badges.push_back(sign->GetNode().WorldRect());
        }
        // The clock of an object still building, with its gauge.
        if (const Ref<Node> timer = slot->TimerObj(); timer && timer->IsActive()) {
            for (const Node& part : timer->Children()) {
                if (part.IsActive()) badges.push_back(part.WorldRect());
            }
        }
        // A mark jumps over its sign.
        for (const auto& mark : slot->ShownMarks()) {
            badges.push_back(spacing ? spacing->MarkInWorld(*mark) : mark->GetNode().WorldRect());
        }
    }
    // Its floor's room holds it: the floor above has visitors of its own.
    const Rect room = spacing ? spacing->RoomInWorld() : Rect{};
    for (const auto& slot : floor->GetTowerInteriorItems()) {
        if (!slot) continue;
        if (const auto bubble = GetSupportItem(floorIdx, slot->Order())) bubble->StandClearOf(badges, room);
    }
}

Ref<TowerSupportItem> TowerSupportUI::GetSupportItem(int flooridx, int order) const {
    const auto found = _byPlace.find({flooridx, order});
    if (found == _byPlace.end() || !found->second) return {};
    // A bubble whose slot is gone belongs to no slot.
    const auto item = found->second->CurItem();
    if (!item || item->FloorIndx() != flooridx || item->Order() != order) return {};
    return found->second;
}

void TowerSupportUI::Release(Ref<TowerSupportItem> item) {
    std::erase(_supoortList, item);
    std::erase_if(_byPlace, [&](const auto& entry) { return entry.second == item; });
}

void TowerSupportUI::ReleaseFloor(int floorIdx) {
    std::vector<Ref<TowerSupportItem>> leaving;
    for (const auto& [place, bubble] : _byPlace) {
        if (place.first == floorIdx && bubble) leaving.push_back(bubble);
    }
    for (const auto& bubble : leaving) {
        Release(bubble);
        bubble->ReleaseWrapper();
    }
}

bool TowerSupportUI::IsServing(int floorIdx) const {
    for (auto at = _byPlace.lower_bound({floorIdx, INT_MIN}); at != _byPlace.end() && at->first.first == floorIdx;
         ++at) {
        if (at->second && at->second->IsServing()) return true;
    }
    return false;
}

void TowerSupportUI::Release() {
    _byPlace.clear();
    for (const auto& bubble : std::exchange(_supoortList, {})) {
        if (bubble) bubble->ReleaseWrapper();
    }
}

} // namespace KVRT
