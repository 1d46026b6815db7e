/*
 * Packs rectangles greedily, one page at a time. Boxes are sorted tallest first, then the waiting
 * ones are tried on pages of several widths, and the page with the most covered area wins. Its
 * boxes leave the queue and the rest go round again. Each round places at least the first waiting
 * box, which is what ends the loop.
 */
#include "art/packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace art {
namespace {

constexpr int kWidthStep = 32;

// The right and bottom edges are exclusive, so areas that merely touch do not overlap.
struct Area {
    int left, top, right, bottom;

    bool Holds(Extent box) const { return box.width <= right - left && box.height <= bottom - top; }
    bool Contains(const Area& o) const {
        return left <= o.left && top <= o.top && right >= o.right && bottom >= o.bottom;
    }
    bool Overlaps(const Area& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// Keeps the largest empty rectangles, which may overlap, and puts each box into the highest that holds it.
class Page {
public:
    explicit Page(Extent limit) : _free{{0, 0, limit.width, limit.height}} {}

    // A box that fits nowhere is left out without a signal. The caller learns what was placed from
    // contents.
    void TryAdd(int index, Extent box) {
        const Area* best = nullptr;
        for (const Area& area : _free) {
            if (!area.Holds(box)) continue;
            if (!best || std::pair(area.top, area.left) < std::pair(best->top, best->left)) best = &area;
        }
        if (!best) return;
        // This copies the corner out of best, which points into _free and must not be used once
        // Carve has changed that list.
        const Area taken{best->left, best->top, best->left + box.width, best->top + box.height};
        Carve(taken);
        contents.emplace_back(index, taken);
        used = {std::max(used.width, taken.right), std::max(used.height, taken.bottom)};
        _filled += long(box.width) * box.height;
    }

    // When two pages cover the same area, for instance because all boxes fit on both, the smaller
    // used size wins: 100 by 100 beats 120 by 90. A full tie is not better, so the earlier
    // candidate stays.
    bool IsBetterThan(const Page& other) const {
        return _filled != other._filled ? _filled > other._filled : Size() < other.Size();
    }

    std::vector<std::pair<int, Area>> contents;
    Extent used{0, 0};

private:
    long Size() const { return long(used.width) * used.height; }

    // Replaces every free area that taken cuts with the full-length strips left on its four sides.
    // Taking (0, 0) to (30, 20) from a 100 by 100 area leaves (30, 0) to (100, 100) and (0, 20) to
    // (100, 100). They share a corner, so a later box may cut both.
    void Carve(const Area& taken) {
        std::vector<Area> pieces;
        for (const Area& area : _free) {
            if (!area.Overlaps(taken)) continue;
            pieces.push_back({area.left, area.top, taken.left, area.bottom});
            pieces.push_back({taken.right, area.top, area.right, area.bottom});
            pieces.push_back({area.left, area.top, area.right, taken.top});
            pieces.push_back({area.left, taken.bottom, area.right, area.bottom});
        }
        std::erase_if(_free, [&](const Area& area) { return area.Overlaps(taken); });
        for (const Area& piece : pieces) {
            // Strips have no width or height, or a negative one, where taken reaches or passes the
            // area's edge.
            if (!piece.Holds({1, 1})) continue;
            // No free area may lie inside another. This drops a piece already covered, duplicates
            // included, and the next line drops areas that the piece covers.
            if (std::ranges::any_of(_free, [&](const Area& area) { return area.Contains(piece); })) continue;
            std::erase_if(_free, [&](const Area& area) { return piece.Contains(area); });
            _free.push_back(piece);
        }
    }

    std::vector<Area> _free;
    long _filled = 0;
};

Page BestPage(std::span<const Extent> boxes, std::span<const int> waiting, int maxSide) {
    const Extent first = boxes[waiting.front()];
    // An oversized box gets a page of exactly its own size. One that is too wide but not tall fits
    // on no ordinary page, so it waits until it is first in the queue.
    if (std::max(first.width, first.height) > maxSide) {
        Page own(first);
        own.TryAdd(waiting.front(), first);
        return own;
    }
    std::optional<Page> best;
    // The first box is no wider than maxSide here, so at least one width is tried and best is set.
    // Every width tried also has room for that box.
    for (int width = maxSide; width >= first.width; width -= kWidthStep) {
        Page page({width, maxSide});
        for (const int index : waiting) page.TryAdd(index, boxes[index]);
        if (!best || page.IsBetterThan(*best)) best = std::move(page);
    }
    return *best;
}

} // namespace

Packing Pack(std::span<const Extent> boxes, int maxSide) {
    std::vector<int> waiting(boxes.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    // Taller boxes come first, then wider ones, and equal boxes keep their given order, which
    // makes the layout repeatable.
    std::ranges::stable_sort(waiting, std::greater(),
                             [&](int index) { return std::pair(boxes[index].height, boxes[index].width); });

    Packing packing{.places = std::vector<Place>(boxes.size())};
    while (!waiting.empty()) {
        const Page page = BestPage(boxes, waiting, maxSide);
        for (const auto& [index, area] : page.contents) {
            // The page is added only after this loop, so the current page count is its index.
            packing.places[index] = {int(packing.pages.size()), area.left, area.top};
            std::erase(waiting, index);
        }
        // The used extent is stored rather than the width tried, which trims empty space on the
        // right and at the bottom.
        packing.pages.push_back(page.used);
    }
    return packing;
}

} // namespace art
