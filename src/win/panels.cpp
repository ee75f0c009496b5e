// panels.cpp: the view's texts: the score panel, the level line, the tally panel and the
// centred result line, in the device context's default font.
#include <cstdio>
#include <cstring>

#include "win_view.h"

#include "board.h"
#include "settings.h"

namespace {

// White on the view background; the background mode stays opaque (the default), so each
// character's box hides whatever lay beneath it.
void set_text_colours(HDC dc) {
    SetTextColor(dc, colour_white);
    SetBkColor(dc, colour_background);
}

// A panel from its base line b: each player's marker, a right triangle with its right angle at
// the top right, and the count beside it, whose box starts 5 pixels right of the marker and
// 3 pixels above it.
void draw_panel(int b, const int counts[2]) {
    int w = view_width;
    char text[256];
    draw_marker(main_window, 10, b - 10, 20, b - 10, 20, b, 0);
    draw_marker(main_window, w - 50, b - 10, w - 40, b - 10, w - 40, b, 1);
    std::snprintf(text, sizeof text, "%d", counts[0]);
    draw_panel_text(main_window, 25, b - 13, text);
    std::snprintf(text, sizeof text, "%d", counts[1]);
    draw_panel_text(main_window, w - 35, b - 13, text);
}

} // namespace

void draw_panel_text(window_handle window, int x, int y, const char *text) {
    HWND hwnd = to_hwnd(window);
    HDC dc = GetDC(hwnd);
    set_text_colours(dc);
    TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
    ReleaseDC(hwnd, dc);
}

void draw_centred_text(const char *text, int y) {
    HWND hwnd = to_hwnd(main_window);
    HDC dc = GetDC(hwnd);
    int len = static_cast<int>(std::strlen(text));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    int avg = metrics.tmAveCharWidth;
    set_text_colours(dc);
    // Centred by the average width, not the glyphs' own: equally long texts start at one x.
    int x = view_width / 2 - (len * avg) / 2 - 10;
    TextOutA(dc, x, y, text, len);
    ReleaseDC(hwnd, dc);
}

void draw_game_scores() {
    draw_panel(15, game_score);
}

void draw_level_label() {
    char text[256];
    std::snprintf(text, sizeof text, "LEVEL %d", computer_level.load());
    draw_centred_text(text, view_height - 75);
}

void draw_win_tally() {
    draw_panel(view_height - 50, games_won);
}
