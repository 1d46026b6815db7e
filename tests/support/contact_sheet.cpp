/*
 * Shrinks each screen and copies it into the next free cell of one page, which Save writes as a
 * PNG. The first screen added fixes the size of the page, so later ones should have the same size
 * to fit their cells. With three columns, the fifth screen has index 4 and lands in column 1, row
 * 1.
 */
#include "support/contact_sheet.h"

#include <stdexcept>

#include "engine/app/application.h"
#include "engine/platform/files.h"

namespace test {

void ContactSheet::AddScreen() {
    Add(engine::Picture::Of(*engine::Application::ReadScreen()));
}

void ContactSheet::Add(const engine::Picture& screen) {
    // Whole division drops what is left over at the right and bottom: 1281 pixels shrunk by 2 give
    // 640.
    const int width = screen.width / _shrink, height = screen.height / _shrink;
    if (_page.width == 0) {
        _page.width = width * _columns;
        _page.height = height * _rows;
        // Opaque white, which is how cells that are never filled stay.
        _page.rgba.assign(size_t(_page.width) * _page.height * 4, 255);
    }
    if (_count >= _columns * _rows) throw std::runtime_error("the contact sheet is full");
    const int left = (_count % _columns) * width, top = (_count / _columns) * height;
    ++_count;
    // Each cell's pixel is the mean of the square of screen pixels that it stands for.
    for (int y = 0; y < height && top + y < _page.height; ++y) {
        for (int x = 0; x < width && left + x < _page.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < _shrink; ++dy) {
                    for (int dx = 0; dx < _shrink; ++dx) {
                        sum += screen.rgba[(size_t(y * _shrink + dy) * screen.width + x * _shrink + dx) * 4 + channel];
                    }
                }
                _page.rgba[(size_t(top + y) * _page.width + left + x) * 4 + channel] =
                    std::uint8_t(sum / (_shrink * _shrink));
            }
        }
    }
}

void ContactSheet::Save(const std::string& path) const {
    if (!engine::Files::Write(path, _page.EncodePng())) throw std::runtime_error("cannot write " + path);
}

} // namespace test
