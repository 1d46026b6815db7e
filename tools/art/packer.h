#pragma once

#include <span>
#include <vector>

namespace art {

struct Extent {
    int width, height;
};

struct Place {
    int page, x, y;
};

struct Packing {
    std::vector<Extent> pages;
    std::vector<Place> places; // in the order of the boxes given
};

// Lays boxes out on pages no bigger than they need be. A box beyond `maxSide` gets a page of its own.
Packing Pack(std::span<const Extent> boxes, int maxSide);

} // namespace art
