// One panel that holds what the canvas must get right together: every script the game is translated into, a list
// clipped by its viewport, and a skeleton moving over both. It leaves its picture in the build's `shots` folder.
#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "engine/assets/atlas.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace engine {
namespace {

constexpr Color kInk = Color::Hex(0x2B2350), kCream = Color::Hex(0xFFF8EC);

constexpr const char* kLines[] = {
    "Play every song on piano or guitar",
    "Играйте на пианино или гитаре",
    "Hãy chơi bài hát bằng đàn piano",
    "피아노나 기타로 노래를 연주하세요",
    "เล่นเพลงด้วยเปียโนหรือกีตาร์",
    "用钢琴或吉他弹奏每一首歌",
    "Score 1,234,567 · ★★★",
    "Combo 128 · ♪♪♪",
};
constexpr int kShownRows = 6;
constexpr float kRowHeight = 96, kRowGap = 12;

// Screen pixels, y down, of a rectangle given in canvas pixels from the middle, y up.
struct Area {
    int left, top, right, bottom;
};
Area ScreenArea(Vec2 centre, Vec2 size) {
    const float scale = Screen::CanvasScale();
    const Vec2 middle = Screen::Size() / 2.f;
    return {int(middle.x + (centre.x - size.x / 2) * scale), int(middle.y - (centre.y + size.y / 2) * scale),
            int(middle.x + (centre.x + size.x / 2) * scale), int(middle.y - (centre.y - size.y / 2) * scale)};
}

int CountPixels(const Texture& picture, Area area, const std::function<bool(Color32)>& which) {
    int count = 0;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, picture.Height()); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, picture.Width()); ++x)
            count += which(picture.At(x, y));
    return count;
}

bool IsInk(Color32 pixel) {
    return pixel.r < 110 && pixel.g < 110 && pixel.b < 150;
}

class PanelPicture : public CanvasFixture {
protected:
    PanelPicture() {
        Time::SetScale(1);
        auto& dim = Box(root, "Dim", {0, 0}).Add<Image>(Color::Hex(0x4A3F7A));
        dim.GetNode().SetAnchors({0, 0}, {1, 1});
        dim.GetNode().SetSizeDelta({0, 0});

        auto& panel = Box(root, "Panel", {640, 1120}).Add<Image>(LoadSprite("Kit/panel"), kCream);
        Box(panel.GetNode(), "Title", {560, 70}, {0, 485})
            .Add<Text>("Languages · Языки · 언어 · ภาษา · 语言", 30, kInk);

        figure =
            Box(panel.GetNode(), "Gramophone", {200, 200}, {60, 180}).Add<SkeletonGraphic>("Lobby/Gramophone", "Idle");

        auto& list =
            Box(panel.GetNode(), "List", {580, kShownRows * (kRowHeight + kRowGap) + kRowHeight / 2}, listCentre);
        list.Add<Image>(Color::Hex(0xEFE4D2));
        list.Add<RectMask>();
        scroll = list.Add<ScrollRect>();
        Node& content = Box(list, "Content", {560, 0});
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        auto& rows = content.Add<VerticalLayout>(kRowGap);
        rows.padding = Edges::All(10);
        rows.alignment = Align::Top;
        content.Add<ContentSizeFitter>(false, true);
        scroll->content = content;

        for (int i = 0; const char* line : kLines) {
            auto& card = Box(content, fmt::format("Row{}", ++i), {540, kRowHeight}).Add<Image>(LoadSprite("Kit/card"));
            auto& text = Box(card.GetNode(), "Label", {500, kRowHeight - 16}).Add<Text>(line, 34, kInk);
            text.SetWrap(false);
            text.SetBestFit(22);
            labels.push_back(text);
        }
    }

    // The rows' labels on screen, with the list scrolled to the top.
    Area LabelArea(int row) const {
        const float top = listCentre.y + ListHeight() / 2 - 10 - kRowHeight / 2;
        return ScreenArea({listCentre.x, top - row * (kRowHeight + kRowGap)}, {500, kRowHeight - 16});
    }
    float ListHeight() const { return kShownRows * (kRowHeight + kRowGap) + kRowHeight / 2; }

    const Vec2 listCentre{0, -190}; // the panel is in the middle of the canvas
    Ref<SkeletonGraphic> figure;
    Ref<ScrollRect> scroll;
    std::vector<Ref<Text>> labels;
};

TEST_F(PanelPicture, ShowsEveryScriptAClippedListAndAMovingSkeleton) {
    for (const auto& label : labels) EXPECT_TRUE(label->GetFont()->CanDraw(label->GetText())) << label->GetText();

    test::RunSeconds(0.5);
    scroll->SetVerticalNormalizedPosition(1);
    test::RunFrames(1);
    const auto before = Application::ReadScreen();
    // The build folder's `shots`, where the journeys leave theirs.
    const auto shots = Files::ContentFolder().parent_path() / "shots";
    std::filesystem::create_directories(shots);
    test::Shot((shots / "panel_scripts.png").string());
    test::RunSeconds(0.4);
    const auto after = Application::ReadScreen();
    test::Shot((shots / "panel_scripts_later.png").string());

    for (int row = 0; row < kShownRows; ++row) {
        EXPECT_GT(CountPixels(*before, LabelArea(row), IsInk), 200) << kLines[row];
    }
    // The list's seventh row is cut by the viewport's edge, and nothing of it shows beyond.
    const Area list = ScreenArea(listCentre, {580, ListHeight()});
    EXPECT_GT(CountPixels(*before, {list.left, list.bottom - 12, list.right, list.bottom}, IsInk), 100);
    const Area below{list.left, list.bottom + 1, list.right, list.bottom + 8};
    EXPECT_EQ(CountPixels(*before, below, IsInk), 0);

    // Only the skeleton moves, and it does.
    const auto moved = [&](Area area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) count += !(before->At(x, y) == after->At(x, y));
        return count;
    };
    EXPECT_GT(moved({0, 0, Screen::Width(), list.top}), 50);
    EXPECT_EQ(moved({0, list.top, Screen::Width(), Screen::Height()}), 0);
}

} // namespace
} // namespace engine
