// Screens taken one by one and laid out on one page, each shrunk by a whole factor, to be looked at side by side.
#pragma once

#include <string>

#include "engine/platform/picture.h"

namespace test {

class ContactSheet {
public:
    ContactSheet(int columns, int rows, int shrink = 2) : _columns(columns), _rows(rows), _shrink(shrink) {}

    // The screen as it is now, in the next free cell, left to right and then down.
    void AddScreen();
    void Add(const engine::Picture& screen);
    void Save(const std::string& path) const;

private:
    int _columns, _rows, _shrink, _count = 0;
    engine::Picture _page;
};

} // namespace test
