#pragma once

#include <vector>

#include "data/tables/shop_types.h"
#include "engine/tween/tween.h"
#include "ui/list/table_view_controller.h"

namespace engine {
class CanvasGroup;
class SkeletonGraphic;
class Text;
struct SkeletonEvent;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonScrollRect;
}
class MarbleMissionController;
class ShopScrollController;
class TowerItemController;

enum class LobbyScrollType { None, Main, Shop, Marble, End };

struct LobbyScrollItemInfo {
    LobbyScrollType Type = LobbyScrollType::None;
    Ref<Node> UIGroup;
    Ref<CommonScrollRect> ScrollRect; // the page's own, whose drags the pager follows
};

// Turns between the lobby's pages: the shop on the left, the tower in the middle and the marble board on the right.
// It never turns to a page whose list or board is missing.
class LobbyScrollController : public TableViewController<LobbyScrollItemInfo> {
public:
    static constexpr float kMoveSeconds = 0.2f;

    static Ref<LobbyScrollController> Instance() { return _instance; }

    // Changes when a move completes.
    LobbyScrollType CurScrollType() const { return _curScrollType; }
    // Where the last move went or is going.
    LobbyScrollType Heading() const { return _heading; }
    void OnClickMoveContent(LobbyScrollType scrollType, ShopLocationType shopType, bool isAnimation, float duration);
    // Shows a page and fills it.
    void LoadData(LobbyScrollType scrollType);
    // Builds the shop's rows again from the state of now, at their next showing.
    void RefillShop() { _refillShop = true; }
    // Makes the marble board now, if it is not there: as its button is pressed, so that the press, not the turn, pays
    // for its pictures.
    void PrepareMarbleBoard();
    // While disabled, every drag is ignored.
    void ScrollRectEnable(bool isEnable) { _scrollRect->SetEnabled(isEnable); }
    // Whether it is turning to a page.
    bool IsMoving() const { return _move.IsPlaying(); }
    // Whether a finger drags the pages or a page's own list (the tower), or either runs on after one.
    bool IsScrolling() const;

    void OnBeginDrag(PointerEvent& event);
    void OnDrag(PointerEvent& event);
    void OnEndDrag(PointerEvent& event);

    float CellWidthAtIndex(int index) const override { return _baseWidth; }

    void OnCreate() override;
    void OnStart() override {} // the pages are not cells, so there is nothing to recycle
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    std::vector<LobbyScrollItemInfo> _scrollItemList;
    Ref<ScrollRect> _scrollRect;
    Ref<ShopScrollController> _shopScrollController;
    Ref<TowerItemController> _towerItemController;
    Ref<MarbleMissionController> _marbleMissionController;
    // Makes the board in its page. The board is made when it is first needed and goes once the pager rests on another
    // page, so that a lobby whose board is not shown holds none of its pictures.
    using BoardBuilder = MarbleMissionController& (*)(const LobbyScrollItemInfo& page);
    BoardBuilder _buildMarbleBoard = nullptr;
    Ref<SkeletonGraphic> _NpcSpine;

    float _baseWidth = 720;
    float _scrollingcheckTime = 0.1f;      // the longest flick
    float _scrollingcheckDistance = 0.25f; // of the screen's width; a shorter slow swipe snaps back
    float _limitdx = 0, _limitdy = 30;     // screen pixels
    float _limitAngle = 25, _limitTimeAngle = 45;
    float _scrollMoveTime = kMoveSeconds;
    Ease _scrollEaseType = Ease::Linear;

private:
    bool HasPage(LobbyScrollType page) const;
    void LetTheBoardGo();
    void ShowPage(LobbyScrollType page, bool shown);
    void SetPosition(float x);
    void GotoContent(LobbyScrollType scrollType, bool isAnimation, float duration);
    void MoveContents(LobbyScrollType target, float durationTime, bool IsAnimation);
    void BeginMove(LobbyScrollType target);
    void Arrive(LobbyScrollType page, bool isAnimation);
    void PrepareKeeper(bool holdsIntro);
    void GreetCustomer(bool isAnimation);
    void OnKeeperEvent(const SkeletonEvent& event);
    void PrepareShop();
    void FinishShop();

    static inline Ref<LobbyScrollController> _instance;

    LobbyScrollType _curScrollType = LobbyScrollType::Main, _heading = LobbyScrollType::Main;
    ShopLocationType _shopType = ShopLocationType::RecommendedShop;
    bool _isTutorial = false;                                   // a swipe came before the tutorial allowed it
    LobbyScrollType _filledUnderFinger = LobbyScrollType::None; // by the swipe going on
    Vec2 _beginPos{0};
    double _beginTime = 0;
    Tween _move;
    // Where the pages stood at the end of the last frame, and at what width.
    float _restingX = 0.5f, _restingWidth = 0;
    // The shop's rows, made while the lobby rests, and the texts of theirs not yet drawn into the glyph atlas.
    enum class Prepared { No, Top, Group, Yes } _shopPrepared = Prepared::No;
    std::vector<Ref<Text>> _textsToPrepare;
    Ref<CanvasGroup> _shopVeil; // keeps the rows undrawn until their texts are ready
    bool _refillShop = false;   // at its next showing, from the state of then

    WIRED(_scrollRect, _shopScrollController, _towerItemController, _NpcSpine)
};

} // namespace KVRT
