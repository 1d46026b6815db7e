#include "lobby/scene/lobby_scroll_controller.h"

#include <algorithm>
#include <cmath>

#include "core/scene/scene_base.h"
#include "data/state/data_manager.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/glyph_atlas.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/missions/marble_mission_controller.h"
#include "rewards/shop/shop_scroll_controller.h"
#include "tower/panel/tower_ui.h"
#include "tower/view/object_copy.h"
#include "tower/view/tower_item_controller.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_scroll_rect.h"

namespace KVRT {
namespace {

using Page = LobbyScrollType;

constexpr int kSwipePhase = 11;
constexpr float kShopX = 0, kMainX = 0.5f, kMarbleX = 1;
// Glyphs drawn in a frame while the lobby readies the shop, at tens of microseconds each: more while the loop runs at
// its idle rate, fewer otherwise. A touch that comes in such a frame waits for it, so the idle rate buys no more than
// a millisecond or two. Counted in glyphs rather than texts, as one text may need none and the next dozens.
constexpr int kGlyphsPerIdleFrame = 48, kGlyphsPerFrame = 12;

float PositionOf(Page page) {
    return page == Page::Shop ? kShopX : page == Page::Main ? kMainX : kMarbleX;
}

// The tower's sheet and its preview over the lobby belong to the tower's page, and would stay over any other: a second
// thumb can ask for another page, or swipe to one, while the first opens the sheet.
void LeaveTheTower() {
    if (const auto panel = TowerUI::Instance(); panel && panel->IsSheetOpen()) panel->OnClickCloseSheet();
    if (const auto copy = ObjectCopy::Instance(); copy && copy->IsShowing()) copy->DestroyGameObject();
    // Its rows open the sheet.
    if (const auto lobby = LobbyScene::Current()) lobby->CloseDashBoard(false);
}

bool IsSwipingTaught() {
    DataManager::PlayerInfo.TutorialInfo.GetOrAddTutorialInfo(kSwipePhase);
    return TutorialManager::IsPhaseComplete(kSwipePhase);
}

// In whole degrees: 0 is straight right and 180 straight left.
float AngleOf(Vec2 travel) {
    return std::ceil(std::abs(glm::degrees(std::atan2(travel.y, travel.x))));
}

// Where a swipe leads; the marble board is reached only by request.
Page Neighbour(Page from, bool movingRight) {
    if (from == Page::Main && movingRight) return Page::Shop;
    if (from == Page::Shop && !movingRight) return Page::Main;
    if (from == Page::Marble && movingRight) return Page::Main;
    return Page::None;
}

} // namespace

void LobbyScrollController::OnCreate() {
    _instance = this;
    for (const auto& page : _scrollItemList) {
        page.ScrollRect->_onBeginDragAction.Add(Bind(this, &LobbyScrollController::OnBeginDrag));
        page.ScrollRect->_onDragAction.Add(Bind(this, &LobbyScrollController::OnDrag));
        page.ScrollRect->_onEndDragAction.Add(Bind(this, &LobbyScrollController::OnEndDrag));
    }
    ShowPage(Page::Shop, true);
    ShowPage(Page::Marble, false);
}

void LobbyScrollController::OnDestroy() {
    for (const auto& page : _scrollItemList) {
        page.ScrollRect->_onBeginDragAction.Remove(Bind(this, &LobbyScrollController::OnBeginDrag));
        page.ScrollRect->_onDragAction.Remove(Bind(this, &LobbyScrollController::OnDrag));
        page.ScrollRect->_onEndDragAction.Remove(Bind(this, &LobbyScrollController::OnEndDrag));
    }
}

void LobbyScrollController::OnFrame() {
    PrepareShop();
    // Away from the tower the key closes the popups, then leads home; on the tower the scene asks to leave.
    const bool away =
        _curScrollType == Page::Shop || (_curScrollType == Page::Marble && !TutorialManager::AnyTutorialPlaying());
    if (!away || !Input::BackPressed()) return;
    if (const auto scene = SceneBase::Current(); scene && scene->IsOpenPop()) {
        scene->AllClosePopUp();
    } else {
        GotoContent(Page::Main, true, kMoveSeconds);
    }
}

void LobbyScrollController::OnLateFrame() {
    // The pages follow a new width, but the strip keeps its offset in pixels, which would leave the page shown shifted
    // by part of one and a neighbour's edge in view. A move sets its own place each frame.
    const float width = _scrollRect->GetNode().LocalRect().Size().x;
    if (width != _restingWidth && _restingWidth > 0 && !IsMoving()) SetPosition(_restingX);
    _restingX = _scrollRect->HorizontalNormalizedPosition();
    _restingWidth = width;
}

bool LobbyScrollController::IsScrolling() const {
    const auto moves = [](const auto& scroll) {
        return scroll && (scroll->IsDragging() || scroll->Velocity() != Vec2(0));
    };
    return IsMoving() || moves(_scrollRect) ||
           std::ranges::any_of(_scrollItemList, [&](const auto& page) { return moves(page.ScrollRect); });
}

bool LobbyScrollController::HasPage(Page page) const {
    return page == Page::Main || (page == Page::Shop && _shopScrollController) ||
           (page == Page::Marble && (_marbleMissionController || _buildMarbleBoard) &&
            MarbleMissionController::HasMarbleMission());
}

void LobbyScrollController::PrepareMarbleBoard() {
    if (_marbleMissionController || !_buildMarbleBoard || !HasPage(Page::Marble)) return;
    for (const auto& item : _scrollItemList) {
        if (item.Type == Page::Marble) _marbleMissionController = _buildMarbleBoard(item);
    }
}

void LobbyScrollController::LetTheBoardGo() {
    // A song tapped on the board as a thumb turned the pager away is still paid for, and played, from there.
    if (!_buildMarbleBoard || !_marbleMissionController || _marbleMissionController->IsPaying()) return;
    _marbleMissionController->GetNode().Destroy();
    _marbleMissionController = {};
}

void LobbyScrollController::ShowPage(Page page, bool shown) {
    for (const auto& item : _scrollItemList) {
        if (item.Type == page) item.UIGroup->SetActive(shown);
    }
}

void LobbyScrollController::SetPosition(float x) {
    _scrollRect->SetNormalizedPosition({x, 0});
}

void LobbyScrollController::LoadData(Page scrollType) {
    if (!HasPage(scrollType)) return;
    ShowPage(scrollType, true);
    if (scrollType == Page::Marble) {
        PrepareMarbleBoard();
        _marbleMissionController->InitMarbleBoard();
    } else if (scrollType == Page::Shop) {
        if (_shopPrepared == Prepared::Top || _shopPrepared == Prepared::Group) FinishShop();
        _shopScrollController->LoadData(_shopType, std::exchange(_refillShop, false));
    } else {
        _towerItemController->RefreshTowers();
        _shopType = ShopLocationType::RecommendedShop;
    }
}

// The first turn to the shop made its rows, shaped their texts and drew their glyphs all in one frame, well over a
// frame's time. While the lobby rests on the tower with no finger down they are made here instead, undrawn: the rows
// in one frame, then a few of their texts a frame, first those at the top of the list, where a turn starts, then
// those of the group that it scrolls to. The turn fills the rows again from the state of its moment, which reuses
// them and finds their glyphs drawn, so that it shows the page it always would have.
void LobbyScrollController::PrepareShop() {
    if (_shopPrepared == Prepared::Yes || !HasPage(Page::Shop) || _curScrollType != Page::Main ||
        _heading != Page::Main || _move.IsPlaying() || !Input::Touches().empty()) {
        return;
    }
    const Ref<Node> rows = _shopScrollController->CachedScrollRect()->content;
    const auto queueShownTexts = [&] { _textsToPrepare = rows->GetAllInChildren<Text>(Search::Active); };
    if (_shopPrepared == Prepared::No) {
        if (!Time::IsIdle()) return;
        // Shown at no alpha, the rows fill as they would on screen, but no text of theirs is drawn until it is ready.
        _shopVeil = rows->Add<CanvasGroup>(0.f);
        _shopScrollController->LoadData(_shopType, false);
        _shopScrollController->JumpTo(ShopLocationType::None);
        queueShownTexts();
        _shopPrepared = Prepared::Top;
        _refillShop = true;
        return;
    }
    const GlyphAtlas& glyphs = GlyphAtlas::Instance();
    const int until = glyphs.Rasterised() + (Time::IsIdle() ? kGlyphsPerIdleFrame : kGlyphsPerFrame);
    while (glyphs.Rasterised() < until && !_textsToPrepare.empty()) {
        const Ref<Text> text = _textsToPrepare.back();
        _textsToPrepare.pop_back();
        if (text) text->GetMesh();
    }
    if (!_textsToPrepare.empty()) return;
    if (_shopPrepared == Prepared::Top) {
        // The list binds its rows to the records in view as it moves.
        _shopScrollController->JumpTo(_shopType);
        queueShownTexts();
        _shopPrepared = Prepared::Group;
        return;
    }
    FinishShop();
}

void LobbyScrollController::FinishShop() {
    if (_shopVeil) _shopVeil->SetAlpha(1);
    _textsToPrepare.clear();
    _shopPrepared = Prepared::Yes;
}

void LobbyScrollController::OnClickMoveContent(Page scrollType, ShopLocationType shopType, bool isAnimation,
                                               float duration) {
    _shopType = shopType;
    // The top bar's plus buttons ask for a tab also while the shop shows, where no move would bring it into view.
    if (scrollType == Page::Shop && _curScrollType == Page::Shop && _heading == Page::Shop && HasPage(Page::Shop)) {
        _shopScrollController->ShopAutoScroll(shopType);
    }
    GotoContent(scrollType, isAnimation, duration);
}

void LobbyScrollController::GotoContent(Page scrollType, bool isAnimation, float duration) {
    if (!HasPage(scrollType)) return;
    if (scrollType != Page::Main) LeaveTheTower();
    if (scrollType == Page::Shop) PrepareKeeper(isAnimation);
    MoveContents(scrollType, duration, isAnimation);
}

void LobbyScrollController::MoveContents(Page target, float durationTime, bool IsAnimation) {
    // A swipe before swiping is taught holds the requested moves, but never the way home: a player on a side page
    // would have no other.
    _isTutorial = _isTutorial && !IsSwipingTaught();
    if (_isTutorial && target != Page::Main) return;
    _move.Kill();
    _heading = target;
    _move = Tween::Value(_scrollRect->HorizontalNormalizedPosition(), PositionOf(target), durationTime,
                         Bind(this, &LobbyScrollController::SetPosition))
                .Ease(_scrollEaseType)
                .OnStart(Bind(this, &LobbyScrollController::BeginMove, target))
                .OnComplete(Bind(this, &LobbyScrollController::Arrive, target, IsAnimation));
}

void LobbyScrollController::BeginMove(Page target) {
    const Page filled = std::exchange(_filledUnderFinger, Page::None);
    if (target != _curScrollType && target != filled) LoadData(target);
}

void LobbyScrollController::Arrive(Page page, bool isAnimation) {
    _curScrollType = page;
    if (page != Page::Main) LeaveTheTower();
    for (const auto& item : _scrollItemList) item.UIGroup->SetActive(item.Type == page);

    // The board's page is reached only by its button, which makes the board again as a finger comes down on it.
    if (page != Page::Marble) LetTheBoardGo();
    if (page == Page::Shop) GreetCustomer(isAnimation);
    // A roll is made whole as it is thrown. A page left during the walk, or a kill, leaves what it wrote: a roll
    // that a die cell gave is thrown on the next visit, and a reward cell's question is asked again.
    if (page == Page::Marble && _marbleMissionController) {
        if (DataManager::MissionInfo.IsGetDice) {
            _marbleMissionController->SetDiceSpot();
        } else {
            _marbleMissionController->AskOpenReward();
        }
    }
}

void LobbyScrollController::PrepareKeeper(bool holdsIntro) {
    SpineUtility::SetAnimation(_NpcSpine, 1, "Idle_Light", true, {.isTrack = true});
    if (holdsIntro) SpineUtility::SetAnimation(_NpcSpine, 0, "Intro_Hold", false);
}

void LobbyScrollController::GreetCustomer(bool isAnimation) {
    if (isAnimation) {
        SoundManager::Instance().Play(FXSound::ShopOpen);
        SpineUtility::SetAnimation(_NpcSpine, 0, "Intro", false,
                                   {.spineEvent = Bind(this, &LobbyScrollController::OnKeeperEvent)});
    }
    SpineUtility::AddAnimation(_NpcSpine, 0, "Idle", true);
}

void LobbyScrollController::OnKeeperEvent(const SkeletonEvent& event) {
    if (event.name == "Talk" && event.value == 1) _shopScrollController->SetNpcSpeach();
}

void LobbyScrollController::OnBeginDrag(PointerEvent& event) {
    if (!_scrollRect->IsEnabled()) return;
    _isTutorial = !IsSwipingTaught();
    if (_isTutorial) return;
    _beginPos = event.pressPosition;
    _beginTime = Time::Real();
    _filledUnderFinger = Page::None;
    if (_curScrollType == Page::Main) PrepareKeeper(true);
}

void LobbyScrollController::OnDrag(PointerEvent& event) {
    const Vec2 travel = event.position - _beginPos;
    if (_isTutorial || !_scrollRect->IsEnabled() || std::abs(travel.x) <= _limitdx) return;
    const bool movingRight = travel.x > 0;
    const bool expectsRight = _curScrollType == Page::Main && movingRight;
    const float slant = expectsRight ? AngleOf(travel) : 180 - AngleOf(travel);
    if (_curScrollType != Page::Marble && slant > _limitAngle) return;

    const Page next = Neighbour(_curScrollType, movingRight);
    if (!HasPage(next)) {
        if (_curScrollType == Page::Main) SetPosition(kMainX);
        return;
    }
    // A page shows its rows as it comes in, not only once it has arrived.
    if (std::exchange(_filledUnderFinger, next) != next) LoadData(next);
    float share = std::abs(travel.x) / float(Screen::Width());
    if (_curScrollType != Page::Marble) share = std::min(share, kMainX);
    SetPosition(PositionOf(_curScrollType) + (movingRight ? -share : share));
}

void LobbyScrollController::OnEndDrag(PointerEvent& event) {
    if (!_scrollRect->IsEnabled()) return;
    const float x = _scrollRect->HorizontalNormalizedPosition();
    const auto restsAt = [x](float position) { return std::abs(x - position) < 1e-4f; };
    if (restsAt(kMainX)) return MoveContents(Page::Main, kMoveSeconds, true);
    if (restsAt(kShopX)) return MoveContents(Page::Shop, kMoveSeconds, false);

    const Vec2 travel = event.position - _beginPos, distance = glm::abs(travel);
    const float angle = _curScrollType == Page::Shop ? 180 - AngleOf(travel) : AngleOf(travel);
    const bool isFlick =
        distance.x >= _limitdx && Time::Real() - _beginTime <= _scrollingcheckTime && angle <= _limitTimeAngle;
    const bool fallsShort = distance.x / float(Screen::Width()) < _scrollingcheckDistance ||
                            (angle <= _limitAngle && distance.y >= _limitdy);

    const Page next = Neighbour(_curScrollType, travel.x > 0);
    if (HasPage(next) && (isFlick || !fallsShort)) {
        MoveContents(next, kMoveSeconds, isFlick);
    } else {
        MoveContents(_curScrollType, kMoveSeconds, _curScrollType != Page::Shop);
    }
}

} // namespace KVRT
