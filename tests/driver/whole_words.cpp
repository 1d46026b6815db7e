// Whether the screen is whole: every text inside its box and on the screen, big enough to read, with no word broken
// across lines, and every button big enough for a thumb. It judges what is drawn now, so it is asked for when a screen
// has come to rest.

#include "driver/words.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/text/shaped_text.h"

namespace driver {
namespace {

using namespace engine;

constexpr float kSlack = 2;         // canvas pixels: antialiasing and rounding
constexpr float kSmallestText = 22; // canvas pixels, as drawn
constexpr float kSmallestTarget = 80;

bool Holds(const Rect& outer, const Rect& inner, Vec2 slack) {
    return inner.Min().x >= outer.Min().x - slack.x && inner.Min().y >= outer.Min().y - slack.y &&
           inner.Max().x <= outer.Max().x + slack.x && inner.Max().y <= outer.Max().y + slack.y;
}

// How many canvas pixels one of the node's own units covers on the screen.
float DrawnScale(const Node& node) {
    const Rect room = node.LocalRect(), shown = Viewpoint::Current().WorldRectToScreen(node.WorldRect());
    if (room.Size().y <= 0) return 1;
    return shown.Size().y / room.Size().y / Screen::CanvasScale();
}

void CheckText(const StageItem& item, const Text& text, std::vector<std::string>& faults) {
    const Node& node = text.GetNode();
    const std::string label = fmt::format("{} \"{}\"", node.Path(), StripTags(text.GetText()));
    const Rect drawn = text.DrawnRect(), room = node.LocalRect();
    // Lines have room above and below their letters, so a block may reach a little past its box.
    const Vec2 slack{kSlack, kSlack + 0.3f * text.FittedFontSize()};
    if (room.Size().x > 0 && !Holds(room, drawn, slack)) faults.push_back(label + " runs out of its box");
    if (text.SplitsWord()) faults.push_back(label + " breaks inside a word");
    // A mask, as in a scrolling list, may cut a row in half; the edge of the screen may not.
    const Rect screen = Viewpoint::Current().WorldRect();
    const bool masked = !Holds(item.clip, screen, {0.01f, 0.01f});
    const Rect world = node.WorldTransform().Bounds(drawn);
    if (!world.Overlaps(screen)) return; // slid away
    if (!masked && !Holds(screen, world, {0.01f, 0.01f})) {
        faults.push_back(label + " is cut off by the edge of the screen");
    }
    const float size = text.FittedFontSize() * DrawnScale(node);
    if (size < kSmallestText - 0.5f) faults.push_back(fmt::format("{} is drawn at {:.0f} px", label, size));
}

void ExpectWhole(Arguments&) {
    std::vector<std::string> faults;
    for (const StageItem& item : Stage::Items()) {
        const auto* text = dynamic_cast<const Text*>(item.drawable);
        if (!text || StripTags(text->GetText()).find_first_not_of(" \n") == std::string::npos) continue;
        if (item.alpha * text->Alpha() <= 0.01f) continue;
        CheckText(item, *text, faults);
    }
    const float scale = Screen::CanvasScale();
    for (const Pressable& pressable : PressableNodes()) {
        const Node& node = *pressable.node;
        const auto graphic = node.Get<Graphic>();
        const Rect area = graphic ? node.WorldTransform().Bounds(graphic->TouchRect()) : node.WorldRect();
        const Vec2 size = Viewpoint::Current().WorldRectToScreen(area).Size() / scale;
        if (std::min(size.x, size.y) < kSmallestTarget - 0.5f) {
            faults.push_back(fmt::format("{} is {:.0f} x {:.0f} px to touch", pressable.node->Path(), size.x, size.y));
        }
    }
    if (!faults.empty()) Fail("the screen is not whole:\n  {}", fmt::join(faults, "\n  "));
}

const Word kWhole{"expect whole", "(texts whole, in their boxes and on the screen, 22 px or more; targets of 80 px)",
                  ExpectWhole};

void ExpectWholeEverywhere(Arguments& in) {
    AtEverySize([&] { ExpectWhole(in); });
}

// Of a text under a mask, as a story in its scrolling box: every line shows whole or not at all. A line has room above
// and below its letters, so a fifth of it may be hidden.
void ExpectLinesWhole(Arguments& in) {
    const Node& node = NodeNamed(in.Word());
    const auto text = node.Get<Text>();
    if (!text) Fail("{} holds no text", node.Path());
    const auto items = Stage::Items();
    const auto item = std::ranges::find_if(items, [&](const StageItem& each) { return each.drawable == &*text; });
    if (item == items.end()) Fail("{} is not drawn", node.Path());
    const float pitch = ShapedText::kLineHeight * text->FittedFontSize();
    const Rect drawn = text->DrawnRect();
    const int lines = std::max(1, int(std::lround((drawn.height / pitch - 1) / text->LineSpacing())) + 1);
    for (int i = 0; i < lines; ++i) {
        const float top = drawn.Max().y - float(i) * pitch * text->LineSpacing();
        const Rect line = node.WorldTransform().Bounds(Rect{drawn.x, top - pitch, drawn.width, pitch});
        const Rect shown = line.Intersection(item->clip);
        const float share = shown.IsEmpty() ? 0.f : shown.height / line.height;
        if (share > 0.2f && share < 0.8f)
            Fail("line {} of {} of {} shows {:.0f} % of its height", i + 1, lines, node.Path(), share * 100);
    }
}

const Word kLinesWhole{"expect lines whole", "NODE (each line of a masked text shown whole or not at all)",
                       ExpectLinesWhole};

// Declared after `expect whole`, so that it is tried first.
const Word kWholeEverywhere{"expect whole everywhere", "(the same at 720 x 1280, 720 x 1600 and 960 x 1280)",
                            ExpectWholeEverywhere};

} // namespace
} // namespace driver
