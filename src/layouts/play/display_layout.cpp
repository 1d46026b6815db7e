/*
 * Builds what lies over the lanes during play: scores, energy gauge, bonus counters, challenge
 * items, banners and the points shown for notes. BuildDisplay creates the play UI component, and
 * the Add functions fill its fields with the nodes they make, many of them hidden until play needs
 * them. Two small components then work each late frame: Backing fits a dark pill to the digits in
 * front of it, and WhileWaiting swaps the counters for the prelude until the song can start. Since
 * later siblings draw over earlier ones, the order of the calls is also the order of the layers.
 */
#include "core/scene/fade_in_out.h"
#include "core/view/gray_ui.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/particles/particle_emitter.h"
#include "gamemode/display/challenge_item.h"
#include "gamemode/display/challenge_item_tooltip.h"
#include "gamemode/display/in_game_play_ui_manager.h"
#include "gamemode/display/note_score_ui.h"
#include "gamemode/play/game_mode_manager.h"
#include "layouts/play/display_parts.h"
#include "layouts/play/entrance.h"
#include "layouts/play/play_display.h"

namespace KVRT::play_field {
namespace {

using namespace kit;

constexpr TextStyle kScoreStyle = kBanner.Sized(96).Unfitted();
// The counters and their starting pills share this height, so they move together.
constexpr float kScoreY = -146;
constexpr Color kScoreBackingColor = kInk.WithAlpha(0.9f);
// Each ribbon's caption gets this time for its Entrance, so it has to match the length of the
// ribbon's own animation.
constexpr float kBannerTime = 1.5f; // until the ribbon of Play/Banner leaves

// A pill behind counters that fits the digits they show, and goes when they show none.
class Backing : public Component {
public:
    explicit Backing(std::vector<Ref<Text>> texts) : _texts(std::move(texts)) {}

    // Merges the drawn boxes of the visible texts into one box in the parent's space, then centres
    // the pill on it. Running late in the frame lets it measure texts already changed in that
    // frame.
    void OnLateFrame() override {
        constexpr Vec2 kPad{34, 4};
        const Ref<Node> parent = GetNode().Parent();
        std::optional<Rect> around;
        for (const auto& text : _texts) {
            // A text that is gone, inactive or empty adds nothing, so its old size can't stretch
            // the pill.
            if (!text || !text->GetNode().IsActive() || text->GetText().empty()) continue;
            const Rect drawn = text->DrawnRect();
            // Passing through world space takes in any offset or scale between the text and the
            // pill's parent. The corners are sorted afterwards because a turn or a negative scale
            // can swap low and high.
            const Vec2 low = parent->ToLocal(text->GetNode().ToWorld(drawn.Min()));
            const Vec2 high = parent->ToLocal(text->GetNode().ToWorld(drawn.Max()));
            const Rect rect = Rect::Between(glm::min(low, high), glm::max(low, high));
            around =
                around ? Rect::Between(glm::min(around->Min(), rect.Min()), glm::max(around->Max(), rect.Max())) : rect;
        }
        // Just the image goes off. The node stays active, since this component sits on it and has
        // to keep running to bring the pill back.
        GetComponent<Image>()->SetEnabled(bool(around));
        if (!around) return;
        GetNode().SetLocalPosition(around->Center());
        // Digits 200 wide and 90 high give a pill of 268 by 104: 90 + 8 is 98, below the minimum
        // of 104. That minimum keeps the pill from getting thinner with low glyphs.
        GetNode().SetSize({around->width + 2 * kPad.x, std::max(around->height + 2 * kPad.y, 104.f)});
    }

private:
    std::vector<Ref<Text>> _texts;
};

// While the player looks for the first tile (as the scene fades in, before the start and during a ready count), the
// counters at the top of the lanes stay away, and what must be read before the start shows below the first tile. The
// counters keep running, so that nothing waits on a paused animation.
class WhileWaiting : public Component {
public:
    // The nodes to wait for are read once, here, and _startReadySpine is dereferenced, so gameMode
    // must already hold both before BuildDisplay runs. The counters start at alpha 0, in step with
    // _waiting.
    WhileWaiting(Node& hud, Node& prelude, GameModeManager& gameMode)
        : _hud(hud.Add<CanvasGroup>(0)),
          _prelude(prelude),
          _gameMode(gameMode),
          _waits{gameMode._touchToPlay, gameMode._startReadySpine->GetNode()} {}

    void OnLateFrame() override {
        const bool waited = std::ranges::any_of(_waits, [](const Ref<Node>& node) { return node && node->IsActive(); });
        // The song loads and the scene fades in before the first wait for a touch: counters shown then would vanish
        // as it began.
        _begun = _begun || (waited && _gameMode->IsLoaded() && !IsSceneInTransition());
        // Until _begun is set, the display counts as waiting even when neither node is active.
        // While loading, waited and _begun are both false, so waiting is true; once the first wait
        // has been seen after loading and the transition, _begun stays true and waiting just
        // follows the nodes.
        const bool waiting = waited || !_begun;
        // This is set each frame, before the early return below, so the prelude also gets its
        // state on frames where nothing has changed.
        _prelude->SetActive(waiting);
        // Stores the new state and compares it with the old one. Without this return the fade
        // would be killed and started again every frame and would never get to full alpha.
        if (std::exchange(_waiting, waiting) == waiting) return;
        _fade.Kill();
        // A new wait hides the counters at once; only their return is faded, over a quarter of a
        // second.
        if (waiting) return _hud->SetAlpha(0);
        _fade = Tween::Alpha(_hud, 1, 0.25f);
    }
    void OnDisable() override { _fade.Kill(); }

private:
    Ref<CanvasGroup> _hud;
    Ref<Node> _prelude;
    Ref<GameModeManager> _gameMode;
    std::vector<Ref<Node>> _waits;
    // _waiting starts true to match the zero alpha from the constructor, so a first frame spent
    // waiting changes nothing.
    bool _waiting = true, _begun = false;
    Tween _fade;
};

// Particles take no touches, so a spark passing over a button can't block it.
ParticleGraphic& AddParticles(Node& node, ParticleSettings settings) {
    auto& particles = node.Add<ParticleGraphic>(std::move(settings));
    particles.SetRaycastTarget(false);
    return particles;
}

TextCountAnimation& AddScore(Node& group, Place place, TextStyle style = kScoreStyle) {
    auto& counter = Counter(group, "Score", place, style, 0.14f);
    counter._valueChangeAnimation = false;
    return counter;
}

// The score is read over passing tiles: a dark pill keeps their note glyphs from joining its digits.
Image& AddBacking(Node& group) {
    // Has to be called before the counter is added, so that the pill is drawn behind the digits.
    // The size is a starting value that Backing replaces once there is text to measure.
    return Pill(group, "Backing", At(Align::Top, {0, kScoreY}, {104, 104}), kScoreBackingColor);
}

// Finds the text that Counter puts below its own node, which is what Backing has to measure.
Ref<Text> DigitsOf(const TextCountAnimation& counter) {
    return counter.GetNode().GetInChildren<Text>(Search::All);
}

// Each group is built in the same order: the pill, then the counter over it, then the Backing
// component, which needs the counter's text to exist.
void AddScores(Node& hud, Node& prelude, InGamePlayUIManager& ui) {
    const Place centre = At(Align::Top, {0, kScoreY}, {400, 120});
    ui._clearScoreGroup = Group(hud, "ClearMode");
    Image& clearBacking = AddBacking(*ui._clearScoreGroup);
    ui._clearScore = AddScore(*ui._clearScoreGroup, centre);
    clearBacking.GetNode().Add<Backing>(std::vector{DigitsOf(*ui._clearScore)});
    ui._challengeScoreGroup = Hidden(Group(hud, "ChallengeMode"));
    Image& challengeBacking = AddBacking(*ui._challengeScoreGroup);
    ui._challengeScore = AddScore(*ui._challengeScoreGroup, centre);
    challengeBacking.GetNode().Add<Backing>(std::vector{DigitsOf(*ui._challengeScore)});
    // It shares its place with the mission's counter, and stays at 0 while that one counts.
    ui._challengeScore->viewZero = false;

    Node& mission = Hidden(Group(hud, "Mission"));
    ui._missionScoreGroup = mission;
    Image& missionBacking = AddBacking(mission);
    // The score's box ends 20 right of the centre (-120 + 140) and the goal's begins at 28 (128 -
    // 100). With one aligned right and the other left, they meet at a gap of 8 however many digits
    // they have.
    ui._missionScore = AddScore(mission, At(Align::Top, {-120, kScoreY}, {280, 120}), kScoreStyle.Right());
    ui._missionScore->viewZero = false;
    ui._missionGoalText = Value(mission, "Goal", At(Align::Top, {128, kScoreY - 16}, {200, 64}), kBanner.Left());
    // Given both texts, one pill spans the score and the goal, and still fits when just one of
    // them shows.
    missionBacking.GetNode().Add<Backing>(std::vector<Ref<Text>>{DigitsOf(*ui._missionScore), ui._missionGoalText});

    // Below the band where the first tile waits.
    Image& goal =
        Hidden(Plate(prelude, "MissionGoal", UnderStartBand(0.5f, {0, -82}, {420, 144}), kInk.WithAlpha(0.85f), 32));
    ui._goalGroup = goal.GetNode();
    ui._goalDescText = Value(goal, "Description", TopBand(14, 40, 20), kLight.Sized(26));
    ui._goalScoreText = Value(goal, "GoalScore", BottomBand(10, 82, 20), kLight.Sized(64).Colored(kSun));

    ui._rankSpine = Hidden(Figure(hud, "Rank", "Play/Rank", At(Align::Top, {0, -58})));
    ui._angelWingIcon = Hidden(Picture(hud, "WingIcon", "Icons/wing", At(Align::Top, {-146, -58}, {60, 60}))).GetNode();
}

InGamePlayUIManager::BonusGroup AddBonusCounter(Node& root, std::string name, std::string_view icon) {
    // All three bonus counters are built at this same place, so plates shown together would cover
    // one another.
    Image& plate =
        Hidden(Pill(root, std::move(name), At(Align::TopRight, {-92, -62}, {152, 60}), kInk.WithAlpha(0.8f)));
    const Place iconPlace = At(Align::Left, {22, 0}, {72, 72});
    // The sparkles are added before the icon and so glow behind it. A burst of 8 plus 8 a second,
    // each living at most 0.8 seconds, comes to about 14, within the limit of 16.
    auto& sparkles = AddParticles(Group(plate, "Sparkles", iconPlace), {.sprites = {LoadSprite("Sparks/sparkle")},
                                                                        .colors = {kSun, kWhite},
                                                                        .burst = 8,
                                                                        .rate = 8,
                                                                        .maxCount = 16,
                                                                        .life = {0.5f, 0.8f},
                                                                        .speed = {60, 110},
                                                                        .scale = {0.25f, 0.45f}});
    // Braced values are evaluated from left to right, so the icon is added before the count.
    return {plate.GetNode(), Picture(plate, "Icon", icon, iconPlace).GetNode(),
            Counter(plate, "Count", Fill(56, 0, 14, 0), kLight.Sized(38), 0.14f), sparkles};
}

void AddGauge(Node& root, InGamePlayUIManager& ui) {
    Image& track = Hidden(Pill(root, "Energy", At(Align::Top, {14, -232}, {360, 34}), kInk.WithAlpha(0.85f)));
    ui._challengeInfoGroup = track.GetNode();
    // This bar has the same bounds as the green one and lies under it, so it can be seen only
    // where it is filled further than the green one.
    ui._actionGauge = Plate(track, "Change", Fill(5), kWhite, 12);
    ui._challengeGauge = Picture(track, "Fill", "PlayDisplay/gauge_green", Fill(5));
    for (const auto& bar : {ui._actionGauge, ui._challengeGauge}) bar->SetFill(Image::Fill::FromLeft);
    ui._greenGaugeSprite = LoadSprite("PlayDisplay/gauge_green");
    ui._redGaugeSprite = LoadSprite("PlayDisplay/gauge_red");
    ui._potionSpine = Figure(track, "Potion", "Play/Potion", At(Align::Left, {-14, 6}));
    ui._potionTwinkleSpine = Hidden(Figure(track, "Twinkle", "Play/GaugeTwinkle", At({0, 0}), "Idle"));
}

// Builds an item in two places: a card to pick in the tray, and a hidden badge in the column of
// items in use. The ChallengeItem on the card's slot holds the nodes of both.
ChallengeItem& AddItem(Node& tray, Node& inUse, const std::string& name, std::string_view icon) {
    Node& slot = Group(tray, name, At({0, 0}, {128, 128}));
    auto& item = slot.Add<ChallengeItem>();
    const ButtonParts pick = Pressable(slot, "Pick", Fill(), Bind(item, &ChallengeItem::OnSelectItem));
    item._pressFeedback = pick.button;
    Plate(pick.face, "Card", Fill(4), kCream, 24);
    item._frameSpine = Figure(pick.face, "Frame", "Play/ItemFrame", At({0, 0}), "Idle");
    // The mark covers the card but is added before the icon and the count, which stay readable on
    // it. In a slot of 128 it is 132 wide and its inside 116, which leaves a rim of 8.
    Image& mark = Plate(pick.face, "Selected", Fill(-2), kMint, 28);
    Plate(mark, "Inside", Fill(8), Color::Hex(0xDDFBF2), 20);
    Picture(Picture(mark, "Badge", "Kit/circle", At(Align::TopRight, {-10, -10}, {44, 44}), kMint), "Tick", "Kit/check",
            Fill(8));
    item._selectMark = mark.GetNode();
    item._icon = Picture(pick.face, "Icon", icon, At({0, 4}, {88, 88}));
    item._countText = Value(pick.face, "Count", At(Align::BottomRight, {-50, 24}, {76, 40}), kBanner.Sized(30).Right());
    item._grayOut = slot.Add<GrayUI>();
    item._grayOut->grayShaderImageList = {item._icon};
    // The button hangs on the slot, not on the pick button's face, and is added later, so where
    // the two overlap it lies on top with a press of its own.
    item._buyButton = RoundButton(slot, "Buy", "Kit/plus", Tone::Mint, At(Align::BottomRight, {-16, 14}, {54, 54}),
                                  Bind(item, &ChallengeItem::OnClickBuy))
                          .node;
    item._tooltipAnchor = Group(slot, "TooltipAnchor", At(Align::Top, {0, 18}));

    // The icon is a child of the badge's figure, so hiding or showing the figure takes the icon
    // with it.
    item._inGameIconSpine = Hidden(Figure(inUse, name + "InUse", "Play/ItemBadge", At({0, 0}, {64, 64})));
    item._inGameIcon = item._inGameIconSpine->GetNode();
    Picture(item._inGameIcon, "Icon", icon, Fill(9));
    return item;
}

ChallengeItemTooltip& AddTooltip(Node& tray) {
    auto& tooltip = tray.Add<ChallengeItemTooltip>();
    constexpr float kTextSize = 22;
    // One line is taken as 1.2 times the font size, here 26.4, so the two must change together.
    tooltip._defaultTextHeight = kTextSize * 1.2f;
    tooltip._group = Hidden(Group(tray, "Tooltip", At({0, 0})));
    // The size is read from the component's own default, so the bubble starts with the same size
    // the component has on record.
    const Place above = At({0, tooltip._defaultSize.y / 2}, tooltip._defaultSize).Pivoted(Align::Bottom);
    const BubbleParts bubble = Tooltip(tooltip._group, "Bubble", "", above);
    bubble.text.SetFontSize(kTextSize);
    tooltip._bubble = bubble.node;
    tooltip._text = bubble.text;
    return tooltip;
}

void AddItems(Node& root, InGamePlayUIManager& ui, GameModeManager& gameMode) {
    static constexpr std::pair<const char*, const char*> kItems[] = {{"SuperPotion", "Icons/super_potion"},
                                                                     {"BombRemoval", "Icons/bomb_removal"},
                                                                     {"Slowdown", "Icons/slowdown"},
                                                                     {"Endurance", "Icons/endurance"}};
    // Four badges of 64 with three gaps of 8 fill the height of 280 exactly; a fifth item would
    // need a taller column.
    Node& inUse = Column(root, "ItemsInUse", At(Align::TopLeft, {60, -260}, {64, 280}), 8);
    // With fewer badges showing, they gather at the top of the column.
    inUse.Get<VerticalLayout>()->alignment = Align::Top;
    // The tray swallows a touch that just misses an item, which would otherwise start the song.
    Image& tray = Hidden(Plate(root, "Items", UnderStartBand(0.5f, {0, -280}, {620, 216}), kInk.WithAlpha(0.6f), 32));
    tray.SetRaycastTarget(true);
    ui._challengeItemGroup = tray.GetNode();
    Label(tray, "Caption", "CHALLENGE_PICK_ITEMS", BottomBand(10, 44, 20), kLight);
    // Four slots of 128 with three gaps of 18 take 566 of the tray's 620.
    Node& row = Row(tray, "Row", TopBand(22, 128), 18);
    for (const auto& [name, icon] : kItems) {
        ChallengeItem& item = AddItem(row, inUse, name, icon);
        item._gameMode = gameMode;
        // Items and sprites are pushed in the same pass, so an index means the same item in both
        // lists. Keep them paired when adding to kItems.
        ui._challengeItems.push_back(item);
        ui._challengeItemSprites.push_back(LoadSprite(icon));
    }
    // Added after the row, so the bubble is drawn over the cards.
    ui._challengeItemTooltip = AddTooltip(tray.GetNode());
}

// The ribbons share one skeleton and differ by skin. The caption is a child of the ribbon, so both
// appear and leave together.
SkeletonGraphic& AddBanner(Node& root, std::string name, std::string_view skin, std::string key, Place place) {
    auto& ribbon = Hidden(Figure(root, std::move(name), "Play/Banner", place));
    ribbon.SetSkin(skin);
    Label(ribbon, "Caption", std::move(key), At({0, 0}, {420, 76}), kBanner).GetNode().Add<Entrance>(kBannerTime);
    return ribbon;
}

// Bonus time has no code of its own to start the ribbon.
class PlayIntroOnShow : public Component {
public:
    // Runs each time the node is switched on, so the ribbon starts afresh at every showing; false
    // means the intro doesn't loop.
    void OnEnable() override { GetComponent<SkeletonGraphic>()->State().SetAnimation(0, "Intro", false); }
};

void AddBanners(Node& root, InGamePlayUIManager& ui) {
    ui._confetti = Hidden(Group(root, "Confetti", At(Align::Top, {0, 30})));
    // At 22 a second and at most 3.4 seconds of life, about 75 pieces are in the air, below the
    // limit of 80. Raising the rate or the life alone would soon reach it.
    AddParticles(*ui._confetti, {.sprites = {LoadSprite("Sparks/confetti")},
                                 .colors = {kCoral, kMint, kSun, kSky, kWhite},
                                 .rate = 22,
                                 .maxCount = 80,
                                 .area = {760, 20},
                                 .life = {2.4f, 3.4f},
                                 .speed = {160, 320},
                                 .direction = {250, 290},
                                 .scale = {0.6f, 1},
                                 .rotation = {0, 360},
                                 .spin = {-300, 300}});

    ui._bonusTimeBanner = AddBanner(root, "BonusTime", "Bonus", "BANNER_BONUS_TIME", At({0, 240})).GetNode();
    ui._bonusTimeBanner->Add<PlayIntroOnShow>();
    ui._clearSpine = AddBanner(root, "MissionClear", "Clear", "BANNER_MISSION_CLEAR", At(Align::Top, {0, -160}));
    ui._clearGroup = ui._clearSpine->GetNode();
    ui._gameoverSpine = AddBanner(root, "GameOver", "Over", "BANNER_GAME_OVER", At({0, 100}));
    ui._gameoverGroup = ui._gameoverSpine->GetNode();
    ui._angelWingSpine = Hidden(Figure(root, "AngelWing", "Play/AngelWing", At({0, 40})));
    ui._angelWingGroup = ui._angelWingSpine->GetNode();
}

NoteScoreUI& AddNoteScores(Node& display) {
    Node& root = Group(display, "NoteScores");
    auto& scores = root.Add<NoteScoreUI>();
    scores._poolParent = Group(root, "Idle");
    scores._useParent = Group(root, "InUse");
    scores._endLine = Group(root, "EndLine", At(Align::Bottom, {0, -60}));
    const TextStyle style = kBanner.Sized(52).Colored(kSun).Unfitted();
    scores._labelTemplate = Hidden(Counter(root, "NoteScore", At({0, 0}, {170, 70}), style, 0.2f));
    scores._labelTemplate->_usePlusMark = true;
    // Counter turns zero on by default; here it's switched off again, as for the mission's score.
    scores._labelTemplate->viewZero = false;
    return scores;
}

} // namespace

// Expects parts.gameMode to have its settings and its start nodes already, since they are read
// here. The note scores come first and lie beneath everything else; the banners come last and lie
// on top.
void BuildDisplay(const SceneParts& parts) {
    Node& root = parts.display;
    parts.gameMode._noteScoreUI = AddNoteScores(root);
    auto& ui = root.Add<InGamePlayUIManager>();
    parts.gameMode._playUI = ui;
    ui._settings = parts.gameMode._settings;

    Node& hud = Group(root, "Hud");
    Node& prelude = Group(root, "Prelude");
    // The component sits on the root because it switches the prelude off: placed there, it would
    // stop along with it.
    root.Add<WhileWaiting>(hud, prelude, parts.gameMode);
    AddScores(hud, prelude, ui);
    AddGauge(hud, ui);
    ui._bonusGold = AddBonusCounter(hud, "BonusGold", "Icons/gold");
    ui._bonusBox = AddBonusCounter(hud, "BonusBoxes", "Icons/bonus_box");
    ui._materialBox = AddBonusCounter(hud, "MaterialBoxes", "Icons/material_box");
    // The items go under the root, not the hud, whose alpha is 0 during the wait in which they are
    // to be picked.
    AddItems(root, ui, parts.gameMode);
    AddBanners(root, ui);
}

} // namespace KVRT::play_field
