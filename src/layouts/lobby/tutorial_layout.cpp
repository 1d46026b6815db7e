#include "core/view/canvas_camera.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/kit/kit.h"
#include "lobby/tutorial/tutorial_manager.h"

namespace KVRT {
namespace {

using namespace kit;

constexpr Vec2 kDialogSize{680, 230};
constexpr float kTextLine = 40;
constexpr Vec2 kNarratorSize{210, 230};

SkeletonGraphic& Figure(NodeArg parent, std::string name, std::string_view path, Place place) {
    auto& skeleton = Group(parent, std::move(name), place).Add<SkeletonGraphic>(path, "Idle");
    skeleton.SetRaycastTarget(false);
    return skeleton;
}

// A narrator leans on one top corner of the dialog, its skip button on the other.
void AddNarrator(Node& dialog, TutorialManager& tutorial, std::string name, std::string_view path, bool onLeft) {
    const float side = onLeft ? 1 : -1;
    Node& figure = Figure(dialog, std::move(name), path,
                          At(onLeft ? Align::TopLeft : Align::TopRight, {side * 110, 90}, kNarratorSize))
                       .GetNode();
    const auto skip = Button(figure, "Skip", "TUTORIAL_SKIP", Tone::Quiet,
                             At(onLeft ? Align::BottomLeft : Align::BottomRight, {side * 560, 75}, {210, 80}),
                             Bind(tutorial, &TutorialManager::SkipButtonClicked), "Kit/next");
    tutorial._narrotrs.push_back(figure);
    tutorial._narratorSkipButtons.push_back(skip.node);
}

void AddDialog(Node& layer, TutorialManager& tutorial) {
    Node& dialog = Hidden(Group(layer, "Dialog", At({0, 0}, kDialogSize)));
    tutorial._descRt = dialog;
    tutorial._descPosArr = {{0, 170}, {0, -250}};
    tutorial._narratorInsideY = -100;
    tutorial._narratorInsideInset = 190;
    tutorial._descNarrowWidth = 440;
    tutorial._defaultSize = kDialogSize;
    tutorial._defaultImgHeight = kDialogSize.y;
    tutorial._defaultTextHeight = 3 * kTextLine;

    // The narrators come first, behind the frame they lean on.
    AddNarrator(dialog, tutorial, "Guitar", "Tutorial/Guitar", true);
    AddNarrator(dialog, tutorial, "Piano", "Tutorial/Piano", false);
    Image& frame = Panel(dialog, "Frame", At({0, 0}, kDialogSize));
    frame.SetRaycastTarget(false); // a tap on the words is a tap on the tap area
    tutorial._msgBoxImg = frame;
    tutorial._descTxt = Value(frame, "Text", Fill(44, 30, 44, 34), kBody.Sized(30));
    // On the frame's lower edge, below the words' box even at the top of its pulse: a last line that runs to the
    // right edge of a full box would lie under it inside the frame.
    Node& tap = Picture(frame, "TapIcon", "Tutorial/tap", At(Align::BottomRight, {-40, -4}, {56, 56})).GetNode();
    tutorial._tapIcon = tap;
}

void AddArrow(Node& layer, TutorialManager& tutorial) {
    Node& arrow = Hidden(Group(layer, "Arrow", At({0, 0}, {96, 120})));
    auto& spine = arrow.Add<SkeletonGraphic>("Tutorial/Arrow");
    spine.SetRaycastTarget(false);
    tutorial._arrowObj = arrow;
    tutorial._arrowSpine = spine;
    // By position type, from the copy's top or bottom edge: above it pointing down, below it pointing up, above it a
    // little to either side; then a little further off, for tiles whose badges stand over their edge.
    tutorial._arrowOffsets = {{0, 0}, {0, 70}, {0, -70}, {-60, 70}, {60, 70}, {0, 84}, {0, -84}};
    // Where words stand in its way: a smaller arrow close above, beside either end pointing in, below, then over
    // either end of the copy, clear of a label in its middle; last, close above either end, clear of what stands
    // above the copy's middle (a heading's sign).
    constexpr float kSide = 0.8f;
    tutorial._arrowFallbacks = {{{0.5f, 1}, {0, 52}, 0, kSide},    {{0, 0.5f}, {-58, 0}, 90, kSide},
                                {{1, 0.5f}, {58, 0}, -90, kSide},  {{0.5f, 0}, {0, -70}, 180, 1},
                                {{1, 0.5f}, {4, 0}, -90, kSide},   {{0, 0.5f}, {-4, 0}, 90, kSide},
                                {{1, 0.5f}, {-14, 0}, -90, kSide}, {{0, 0.5f}, {14, 0}, 90, kSide},
                                {{1, 1}, {-30, 52}, 0, kSide},     {{0, 1}, {30, 52}, 0, kSide}};
}

void BuildTutorial(Node& root) {
    auto& tutorial = root.Add<TutorialManager>();
    root.Add<Canvas>(draw_order::kTutorial);
    root.Add<CanvasCamera>();

    Node& layer = Hidden(Group(root, "TutorialLayer"));
    tutorial.objMainUIGroup = layer;
    Image& dim = Blocker(layer, "TutorialDim", kInk);
    tutorial._bgImage = dim;
    tutorial._tapObject =
        Hidden(Pressable(layer, "TutorialTap", Fill(), Bind(tutorial, &TutorialManager::OnTapToCompelete)).node);
    tutorial._copyParent = Group(layer, "Highlights");
    tutorial._parent = Group(layer, "Guides");
    AddArrow(*tutorial._parent, tutorial);
    AddDialog(layer, tutorial);
}

const PrefabLayout kTutorial{TutorialManager::kAddress, BuildTutorial};

} // namespace
} // namespace KVRT
