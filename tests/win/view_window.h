// view_window.h: a fixture that opens a real main window at the nominal view size of a board
// and reads back the pixels that the view operations draw into it.
#ifndef KAVELO_TESTS_VIEW_WINDOW_H
#define KAVELO_TESTS_VIEW_WINDOW_H

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "window_pixels.h"

const COLORREF test_black = RGB(0, 0, 0);
// Painted under a text so that its box, filled with the view background, shows.
const COLORREF test_red = RGB(255, 0, 0);

inline COLORREF test_player_colour(int player) {
    return player == 0 ? test_first : test_second;
}

// Test names for tables of cases: "n8" for a board side, the case's own name otherwise.
inline std::string size_name(const testing::TestParamInfo<int> &info) {
    return "n" + std::to_string(info.param);
}
template <typename Case> std::string case_name(const testing::TestParamInfo<Case> &info) {
    return info.param.name;
}

class ViewWindowTest : public ::testing::Test {
  protected:
    // Sets the board side n, a cell size of 20 and the nominal view (n * 20 + 100) x
    // (n * 20 + 200), zeroes the game state, and opens and shows a WS_OVERLAPPEDWINDOW of
    // exactly that outer size at (0, 0) as main_window.
    void open_view(int n);
    void TearDown() override;

    int view_w() const { return width; }
    int view_h() const { return height; }
    bool in_client(int x, int y) const;
    COLORREF pixel(int x, int y) const { return window_pixel(hwnd, x, y); }
    std::vector<COLORREF> capture(RECT box) const { return window_capture(hwnd, box); }
    void paint(RECT box, COLORREF colour) const { window_paint(hwnd, box, colour); }
    TEXTMETRICA font_metrics() const { return window_font_metrics(hwnd); }
    // What TextOutA draws in the view's colours at (x, y) over red, captured in box; box is
    // painted red first.
    std::vector<COLORREF> reference_text(RECT box, int x, int y, const char *text) const {
        return window_reference_text(hwnd, box, test_red, x, y, text);
    }
    // The leftmost and topmost pixels of box that are not red: a text box's corner.
    POINT first_not_red(RECT box) const;

    // A second window like the main one, shown at (300, 0); closed with the test.
    HWND open_extra_window();

    HWND hwnd = nullptr;
    HWND extra = nullptr;
    RECT client{};
    int width = 0;
    int height = 0;
};

#endif
