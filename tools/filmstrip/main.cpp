// Draws a skeleton's animations into one picture: a row for each, with time running to the right.

#include <cstdio>

#include "engine/app/application.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/files.h"
#include "engine/platform/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace {

using namespace engine;

constexpr const char* kUsage = "usage: filmstrip OUT.png SKELETON [ANIMATION[+ANIMATION...][@SKIN]...]";
// The first column shows time 0 and the last the full duration, so there must be at least two.
constexpr int kColumns = 8;
constexpr float kCellWidth = 190, kCaptionHeight = 22, kGap = 3;
// What drifts further than this from the origin is off the screen.
constexpr Rect kWidestView{-360, -1280, 720, 2560};

// With no animations the skeleton is shown as loaded, and with an empty skin its initial skin is
// kept.
struct Row {
    std::vector<std::string> animations; // one to a track
    std::string skin;
};

// Refers to objects of the scene, so the scene must stand for as long as cells are in use.
struct Cell {
    Node& frame;
    SkeletonGraphic& skeleton;
};

// "walk+aim@red" gives the animations walk and aim and the skin red. Each round drops a name and
// its plus sign; the last name has no plus, so the count is held to what is left. "@red" alone
// gives no animations.
Row ParseRow(std::string_view text) {
    const std::size_t at = text.find('@');
    Row row{.skin = std::string(at == text.npos ? "" : text.substr(at + 1))};
    for (text = text.substr(0, at); !text.empty();) {
        row.animations.emplace_back(text.substr(0, text.find('+')));
        text.remove_prefix(std::min(row.animations.back().size() + 1, text.size()));
    }
    return row;
}

// Every animation in the first skin, then the last animation in each other skin.
std::vector<Row> AllRows(const SkeletonData& data) {
    std::vector<Row> rows;
    for (const Animation& animation : data.Animations()) rows.push_back({{animation.name}});
    // A skeleton without animations still gets one row, which the next line needs for its
    // rows.back(). Animations walk and run with skins a, b and c give walk, run, run in b, run in
    // c.
    if (rows.empty()) rows.emplace_back();
    for (std::size_t i = 1; i < data.Skins().size(); ++i) rows.push_back({rows.back().animations, data.Skins()[i]});
    return rows;
}

Cell AddCell(Node& sheet, std::string_view path, const Row& row, int column) {
    Node& frame = sheet.AddChild("Frame");
    frame.Add<Image>(Color::Hex(0x5B5F86));
    frame.Add<RectMask>();

    auto& skeleton = frame.AddChild("Skeleton").Add<SkeletonGraphic>(path);
    if (!row.skin.empty() && !skeleton.SetSkin(row.skin)) throw std::runtime_error("no skin " + row.skin);
    // Each cell is a still. Its time is set by hand below, so the frame stepped in Run must not
    // move it on.
    skeleton.SetTimeScale(0);
    float duration = 0;
    // Each animation has a track of its own, so they play on top of one another. The longest sets
    // the time span of the row.
    for (int track = 0; const std::string& name : row.animations) {
        duration = std::max(duration, skeleton.State().SetAnimation(track++, name, false).Duration());
    }
    // A duration of 1.4 s puts column 3 at 1.4 * 3 / 7 = 0.6 s and column 7 at the end.
    const float time = duration * column / (kColumns - 1);
    skeleton.State().Advance(time);

    const std::string title = column == 0 ? fmt::format("{} {}", fmt::join(row.animations, "+"), skeleton.Skin())
                                          : fmt::format("{:.2f} s", time);
    Node& caption = frame.AddChild("Caption");
    caption.SetAnchors({0.5f, 1}, {0.5f, 1});
    caption.SetAnchoredPosition({0, -kCaptionHeight / 2});
    caption.Add<Text>(title, 15.f);
    return {frame, skeleton};
}

// One view is shared by all cells, so that they have the same zoom and can be compared. Starting
// from -1 to 1 keeps the origin in view and the size above zero even when no mesh has any extent,
// which the division in Run relies on.
Rect ViewOf(std::span<const Cell> cells) {
    Vec2 min(-1), max(1);
    for (const Cell& cell : cells) {
        min = glm::min(min, cell.skeleton.MeshBounds().Min());
        max = glm::max(max, cell.skeleton.MeshBounds().Max());
    }
    return Rect::Between(min, max).Intersection(kWidestView);
}

void Run(const std::string& output, const std::string& path, std::vector<Row> rows) {
    const auto data = SkeletonData::Load(path);
    if (!data) throw std::runtime_error(kUsage);
    if (rows.empty()) rows = AllRows(*data);

    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    Node& sheet = canvas.AddChild("Sheet");
    std::vector<Cell> cells;
    // Cells are added row by row, which lets the layout below work out row and column from the
    // index. They can be placed only once all are posed, because the zoom depends on every one.
    for (const Row& row : rows) {
        for (int column = 0; column < kColumns; ++column) cells.push_back(AddCell(sheet, path, row, column));
    }

    const Rect view = ViewOf(cells);
    // A view up to twice as tall as wide fills the cell's width; a taller one is shrunk further. A
    // view of 368 x 400 gives 184 / 368 = 0.5 and a cell height of 200 + 22 + 6 = 228. Small
    // skeletons are enlarged at most 1.5 times.
    const float zoom = std::min((kCellWidth - 2 * kGap) / std::max(view.width, view.height / 2), 1.5f);
    const Vec2 pitch{kCellWidth, std::ceil(view.height * zoom) + kCaptionHeight + 2 * kGap};
    Screen::SetSize(int(pitch.x) * kColumns, int(pitch.y * rows.size()));
    // Cancels the canvas scale, so that the positions below are in pixels of the output.
    sheet.SetScale(1 / Screen::CanvasScale());
    for (int i = 0; const Cell& cell : cells) {
        // Corners count from the top left downwards, while positions count from the centre
        // upwards, hence the shift and the flipped y. With two rows of 228 the screen is 1520 x
        // 456, and the first cell's centre lands at (-665, 114).
        const Vec2 corner = Vec2(i % kColumns, i / kColumns) * pitch - Screen::Size() / 2.f;
        cell.frame.SetAnchoredPosition((corner + pitch / 2.f) * Vec2(1, -1));
        cell.frame.SetSize(pitch - kGap);
        cell.skeleton.GetNode().SetScale(zoom);
        // Brings the middle of the view to the middle of the cell, then lowers it by half the
        // caption to leave the strip at the top free.
        cell.skeleton.GetNode().SetAnchoredPosition(-view.Center() * zoom - Vec2(0, kCaptionHeight / 2));
        ++i;
    }

    Application::Step();
    if (!Files::Write(output, Picture::Of(*Application::ReadScreen()).EncodePng())) {
        throw std::runtime_error("cannot write " + output);
    }
    fmt::print("{} spans x {:.0f} to {:.0f}, y {:.0f} to {:.0f}\n", path, view.x, view.Max().x, view.y, view.Max().y);
    Application::Shutdown();
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 3) throw std::runtime_error(kUsage);
        std::vector<Row> rows;
        // With just the two required arguments this range is empty, and Run then chooses the rows
        // itself.
        for (const char* argument : std::span(argv + 3, argv + argc)) rows.push_back(ParseRow(argument));
        Run(argv[1], argv[2], std::move(rows));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
