/*
 * Sizes the canvases and their layouts, then turns the scene into a sorted list of drawables and
 * draws it from back to front. `Items` walks the hierarchy anew at each call, handing clip, alpha
 * and sorting down from node to node, and `Build` draws what it returns. All calls share one
 * collector, so a list lasts only until the next call.
 */
#include "engine/canvas/stage.h"

#include <algorithm>
#include <tuple>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

namespace {

// A place in the drawing order. `visit` counts up through the hierarchy.
struct Rank {
    SortKey key;
    float nearness = 0;
    int visit = 0;

    // Compared from left to right. Nearness is the negated z, so z 5 gives -5 and is drawn before
    // z 2 with -2. No two ranks made by separate visits tie, as `visit` settles the rest.
    auto Tuple() const { return std::tuple(key.layer, key.order, nearness, visit); }
    bool operator<(const Rank& other) const { return Tuple() < other.Tuple(); }
};

// What a node's ancestors hand down to it.
struct Inherited {
    Rect clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool onCanvas = false, canvasHidden = false;
    Rank canvas;
    std::optional<Rank> group;
};

// Gathers and sorts the drawables, in buffers that last from frame to frame.
class Collector {
public:
    Collector() {
        constexpr std::size_t kRoom = 2048;
        _found.reserve(kRoom);
        _items.reserve(kRoom);
    }

    std::span<const StageItem> Collect() {
        _found.clear();
        _items.clear();
        _open.clear();
        _later.clear();
        _visits = 0;
        _screen = Viewpoint::Current().WorldRect();
        for (const Node* root : Scenes::Roots()) Visit(*root, {.clip = _screen});

        // Equal outer visits mean the same sorting group, whose members are then ordered among
        // themselves. Otherwise the outer ranks decide: a member of order 50 in a group of order 1
        // stays behind a lone renderer of order 2 on the same layer.
        const auto behind = [](const Found& a, const Found& b) {
            return a.outer.visit == b.outer.visit ? a.inner < b.inner : a.outer < b.outer;
        };
        if (!std::is_sorted(_found.begin(), _found.end(), behind)) std::sort(_found.begin(), _found.end(), behind);
        for (const Found& found : _found) _items.push_back(found.item);
        return _items;
    }

private:
    struct Found {
        StageItem item;
        Rank outer, inner; // a sorting group's members share their outer rank
    };

    Rank RankOf(SortKey key, const Node& node) { return {key, -node.Position().z, ++_visits}; }

    // Takes the state by value, so what a node changes reaches its descendants but not its
    // siblings. A node to be drawn later is stored with the state from its real parent, and so
    // keeps that clip and alpha; `isLater` stops it from being put off again.
    void Visit(const Node& node, Inherited state, bool isLater = false) {
        using enum ComponentKind;
        if (!isLater && node.Has(InFront)) {
            if (const Node* root = InFrontOf(node)) return _later.push_back({root, &node, state});
        }
        if (node.Has(Canvas) || node.Has(CanvasGroup) || node.Has(SortingGroup)) {
            for (Component& component : node.Components()) Inherit(component, state);
        }
        bool masks = false;
        for (Component& component : node.Components()) {
            if (!component.IsEnabled()) continue;
            masks |= component.Kind() == Mask;
            if (component.Kind() == Graphic) AddGraphic(static_cast<Drawable&>(component), state);
            if (component.Kind() == WorldRenderer) AddRenderer(static_cast<engine::WorldRenderer&>(component), state);
        }
        // Applied after the node's own graphics were added, so a mask clips its children and not
        // itself.
        if (masks) state.clip = state.clip.Intersection(node.WorldRect());
        _open.push_back(&node);
        for (const Node& child : node.Children()) {
            if (child.IsActiveSelf()) Visit(child, state);
        }
        _open.pop_back();
        // What asked to come in front of the rest of this node, in the order it was met.
        for (auto later = std::ranges::find(_later, &node, &Later::root); later != _later.end();
             later = std::ranges::find(_later, &node, &Later::root)) {
            const Later now = *later;
            _later.erase(later);
            Visit(*now.node, now.state, true);
        }
    }

    // The ancestor whose rest the node's graphics come after, while that is still being gathered.
    const Node* InFrontOf(const Node& node) const {
        const auto front = node.Get<engine::InFront>();
        if (!front || !front->IsEnabled()) return nullptr;
        const Node* root = &node;
        for (int level = 0; level < front->Levels() && root; ++level) root = root->Parent().Get();
        // Only an open ancestor will still look through `_later`. Any other, or the node itself at
        // level 0, gives null, and the node is drawn in its usual place.
        return root && std::ranges::find(_open, root) != _open.end() ? root : nullptr;
    }

    void Inherit(const Component& component, Inherited& state) {
        if (component.Kind() == ComponentKind::Canvas) {
            const auto& canvas = static_cast<const Canvas&>(component);
            // A nested canvas without its own sorting keeps the outer rank and clip. One that
            // overrides it starts again from the whole screen, free of the masks above.
            if (!state.onCanvas || canvas.OverridesSorting()) {
                state.canvas = RankOf(canvas.Sorting(), canvas.GetNode());
                state.clip = _screen;
            }
            state.onCanvas = true;
            // Sticks all the way down: an enabled canvas inside a disabled one stays hidden.
            state.canvasHidden |= !canvas.IsEnabled();
        } else if (component.Kind() == ComponentKind::CanvasGroup && component.IsEnabled()) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            state.alpha *= group.Alpha();
            state.blocksRaycasts &= group.BlocksRaycasts();
        } else if (component.Kind() == ComponentKind::SortingGroup && component.IsEnabled() && !state.group) {
            state.group = RankOf(static_cast<const SortingGroup&>(component).Sorting(), component.GetNode());
        }
    }

    void AddGraphic(Drawable& graphic, const Inherited& state) {
        if (!state.onCanvas || state.canvasHidden) return;
        // Takes the canvas's key and nearness but a visit of its own, so graphics of one canvas
        // follow the hierarchy, whatever their own z.
        const Rank rank{state.canvas.key, state.canvas.nearness, ++_visits};
        _found.push_back({{&graphic, state.clip, state.alpha, state.blocksRaycasts}, rank, rank});
    }

    void AddRenderer(WorldRenderer& renderer, const Inherited& state) {
        const Rank rank = RankOf(renderer.Sorting(), renderer.GetNode());
        // World renderers ignore masks and never block raycasts, but do fade with the canvas
        // groups above them.
        _found.push_back({{&renderer, _screen, state.alpha, false}, state.group.value_or(rank), rank});
    }

    struct Later {
        const Node* root;
        const Node* node;
        Inherited state;
    };

    std::vector<Found> _found;
    std::vector<StageItem> _items;
    std::vector<const Node*> _open; // the ancestors of the node being visited
    std::vector<Later> _later;
    Rect _screen;
    int _visits = 0;
};

void FitCanvases(const Node& node) {
    // Ends the descent, so canvases nested in this one are not fitted.
    if (node.Has(ComponentKind::Canvas)) return node.Get<Canvas>()->FitToScreen();
    for (const Node& child : node.Children()) {
        if (child.IsActiveSelf()) FitCanvases(child);
    }
}

Affine WorldToWindow() {
    const Viewpoint view = Viewpoint::Current();
    const Vec2 origin = view.WorldToScreen({0, 0});
    // Screen y counts up and window y down, hence the negative scale. With 100 pixels a unit, a
    // height of 600 and the world's origin at screen (400, 300), world (1, 1) lands at window
    // (500, 200).
    return {{view.PixelsPerUnit(), 0}, {0, -view.PixelsPerUnit()}, {origin.x, Screen::Size().y - origin.y}};
}

void Draw(const StageItem& item, const Affine& toWindow, DrawList& list) {
    if (item.alpha <= 0 || item.clip.IsEmpty()) return;
    Drawable& drawable = *item.drawable;
    const Mesh& mesh = drawable.GetMesh();
    const Affine& toWorld = drawable.GetNode().WorldTransform();
    if (!toWorld.Bounds(drawable.MeshBounds()).Overlaps(item.clip)) return;
    list.Add(mesh, {toWindow * toWorld, toWindow.Bounds(item.clip), item.alpha, drawable.IsGrey(), &drawable});
}

void DrawAll(DrawList& list) {
    const auto camera = Camera::Main();
    const Affine toWindow = WorldToWindow();
    list.Begin(camera ? camera->Background() : Color::Black(), Screen::Size());
    for (const StageItem& item : Stage::Items()) {
        // Caught for each item, so one that throws costs only its own drawing.
        try {
            Draw(item, toWindow, list);
        } catch (const std::exception& error) {
            LogFailure(item.drawable, error);
        }
    }
    list.End();
}

} // namespace

void Stage::Layout() {
    for (Node* root : Scenes::Roots()) {
        // Canvases come first, as the layouts below divide up their size.
        FitCanvases(*root);
        RebuildLayout(*root);
    }
}

void Stage::Build(DrawList& list) {
    // The glyph atlas may change midway, under the texts drawn until then.
    constexpr int kMostAttempts = 4;
    // A changed generation means that earlier texts may point at old glyph places, so everything
    // is drawn again. The fourth attempt is kept as it is, which bounds the work in a frame.
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const int generation = GlyphAtlas::Generation();
        DrawAll(list);
        if (generation == GlyphAtlas::Generation()) break;
    }
}

std::span<const StageItem> Stage::Items() {
    static Collector collector;
    return collector.Collect();
}

} // namespace engine
