// view_gdi_test.cpp: the background, grid, dots, triangles and markers as drawn into a real
// window, read back pixel by pixel.
#include <algorithm>
#include <string>

#include "view_window.h"

#include "board.h"
#include "front_end.h"
#include "settings.h"
#include "turns.h"

namespace {

class SizedView : public ViewWindowTest, public ::testing::WithParamInterface<int> {};

// The grid's origin is (45, 90) at every size with the nominal view and 20-pixel cells.
const int gx = 45;
const int gy = 90;

TEST_P(SizedView, ClearViewPaintsTheWholeClientArea) {
    open_view(GetParam());
    paint(client, test_red);
    clear_view();
    std::vector<COLORREF> pixels = capture(client);
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), test_background),
              static_cast<long>(pixels.size()));
}

TEST_P(SizedView, GridLinesStandEveryCellAndStopOnePixelShort) {
    const int n = GetParam();
    open_view(n);
    clear_view();
    draw_grid(main_window);
    const int span = 20 * n; // from the origin to the last line
    for (int i = 0; i <= n; ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i);
        const int line = 20 * i;
        // Both ends and the middle of the vertical line at x = gx + line, and of the
        // horizontal line at y = gy + line; the end point itself is left out.
        for (int along : {0, 10, span / 2 + 10, span - 1}) {
            if (in_client(gx + line, gy + along)) {
                EXPECT_EQ(pixel(gx + line, gy + along), test_white) << "vertical, along " << along;
            }
            if (in_client(gx + along, gy + line)) {
                EXPECT_EQ(pixel(gx + along, gy + line), test_white)
                    << "horizontal, along " << along;
            }
        }
        // Inside each cell of this column and row, and just outside the grid, stays background.
        if (i < n) {
            EXPECT_EQ(pixel(gx + line + 10, gy + 10), test_background);
            EXPECT_EQ(pixel(gx + 10, gy + line + 10), test_background);
            EXPECT_EQ(pixel(gx + line + 1, gy + line + 1), test_background);
        }
        EXPECT_EQ(pixel(gx + line, gy - 1), test_background);
        EXPECT_EQ(pixel(gx - 1, gy + line), test_background);
        EXPECT_EQ(pixel(gx + span + 1, gy + line), test_background);
        EXPECT_EQ(pixel(gx + line, gy + span + 1), test_background);
    }
    ASSERT_TRUE(in_client(gx + span, gy + span));
    EXPECT_EQ(pixel(gx + span, gy + span), test_background) << "the far corner of the grid";
    EXPECT_EQ(pixel(gx + span - 1, gy + span), test_white);
    EXPECT_EQ(pixel(gx + span, gy + span - 1), test_white);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizedView, ::testing::Values(4, 8, 20), size_name);

struct dot_case {
    int n;
    int column;
    int row;
    int player;
};

class Dot : public ViewWindowTest, public ::testing::WithParamInterface<dot_case> {};

// The extent of what a drawing put into a rectangle of background: the smallest box that
// holds every pixel that is not background.
RECT drawn_extent(RECT area, const std::vector<COLORREF> &pixels) {
    RECT extent{area.right, area.bottom, area.left, area.top};
    const int w = area.right - area.left;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] != test_background) {
            int x = area.left + static_cast<int>(i) % w;
            int y = area.top + static_cast<int>(i) / w;
            extent.left = std::min<LONG>(extent.left, x);
            extent.top = std::min<LONG>(extent.top, y);
            extent.right = std::max<LONG>(extent.right, x + 1);
            extent.bottom = std::max<LONG>(extent.bottom, y + 1);
        }
    }
    return extent;
}

TEST_P(Dot, FillsItsBoxSixToSixteenPixelsIntoTheCell) {
    const dot_case c = GetParam();
    open_view(c.n);
    clear_view();
    current_player = c.player;
    draw_dot(main_window, c.column, c.row);

    const int cell_x = gx + 20 * c.column;
    const int cell_y = gy + 20 * c.row;
    ASSERT_TRUE(in_client(cell_x + 19, cell_y + 19));
    const RECT cell{cell_x, cell_y, cell_x + 20, cell_y + 20};
    const RECT extent = drawn_extent(cell, capture(cell));
    // The box from 6 to 16 pixels in; its right and bottom edges lie outside the dot.
    EXPECT_EQ(extent.left, cell_x + 6);
    EXPECT_EQ(extent.top, cell_y + 6);
    EXPECT_EQ(extent.right, cell_x + 16);
    EXPECT_EQ(extent.bottom, cell_y + 16);

    const int middle_x = cell_x + 11;
    const int middle_y = cell_y + 11;
    EXPECT_EQ(pixel(middle_x, middle_y), test_player_colour(c.player));
    EXPECT_EQ(pixel(middle_x - 2, middle_y - 2), test_player_colour(c.player));
    // The default black pen, one pixel wide, at the four extremes.
    EXPECT_EQ(pixel(cell_x + 6, middle_y), test_black);
    EXPECT_EQ(pixel(cell_x + 7, middle_y), test_player_colour(c.player));
    EXPECT_EQ(pixel(cell_x + 15, middle_y), test_black);
    EXPECT_EQ(pixel(cell_x + 14, middle_y), test_player_colour(c.player));
    EXPECT_EQ(pixel(middle_x, cell_y + 6), test_black);
    EXPECT_EQ(pixel(middle_x, cell_y + 7), test_player_colour(c.player));
    EXPECT_EQ(pixel(middle_x, cell_y + 15), test_black);
    EXPECT_EQ(pixel(middle_x, cell_y + 14), test_player_colour(c.player));
}

INSTANTIATE_TEST_SUITE_P(Cells, Dot,
                         ::testing::Values(dot_case{8, 0, 0, 0}, dot_case{8, 7, 7, 1},
                                           dot_case{8, 3, 5, 1}, dot_case{4, 3, 3, 0},
                                           dot_case{4, 0, 3, 1}, dot_case{20, 19, 19, 1},
                                           dot_case{20, 19, 0, 0}, dot_case{20, 0, 19, 0}),
                         [](const testing::TestParamInfo<dot_case> &info) {
                             const dot_case &c = info.param;
                             return "n" + std::to_string(c.n) + "_cell_" +
                                    std::to_string(c.column) + "_" + std::to_string(c.row) +
                                    "_player" + std::to_string(c.player);
                         });

struct triangle_case {
    const char *name;
    int n;
    int player;
    int cells[6];     // column1, row1, column2, row2, column3, row3
    POINT inside[2];  // well inside the triangle between the centres
    POINT outline[2]; // on an edge between two centres
    POINT outside[3]; // beside the triangle, in the same 2 x 2 block
};

class Triangle : public ViewWindowTest, public ::testing::WithParamInterface<triangle_case> {};

TEST_P(Triangle, FillsBetweenTheCellCentresWithABlackOutline) {
    const triangle_case c = GetParam();
    open_view(c.n);
    clear_view();
    current_player = c.player;
    fill_triangle(main_window, c.cells[0], c.cells[1], c.cells[2], c.cells[3], c.cells[4],
                  c.cells[5]);
    for (POINT p : c.inside) {
        EXPECT_EQ(pixel(p.x, p.y), test_player_colour(c.player)) << p.x << ", " << p.y;
    }
    for (POINT p : c.outline) {
        EXPECT_EQ(pixel(p.x, p.y), test_black) << p.x << ", " << p.y;
    }
    for (POINT p : c.outside) {
        EXPECT_EQ(pixel(p.x, p.y), test_background) << p.x << ", " << p.y;
    }
}

// Centres are (55 + 20 * column, 100 + 20 * row).
INSTANTIATE_TEST_SUITE_P(
    Blocks, Triangle,
    ::testing::Values(
        // (0,0) (1,0) (1,1): right angle at the top right, centres (55,100) (75,100) (75,120).
        triangle_case{"n8_top_right",
                      8,
                      0,
                      {0, 0, 1, 0, 1, 1},
                      {{70, 104}, {73, 115}},
                      {{65, 100}, {75, 110}},
                      {{65, 99}, {76, 110}, {60, 115}}},
        // (2,2) (2,3) (3,3) on the 4 x 4 board: centres (95,140) (95,160) (115,160).
        triangle_case{"n4_bottom_left",
                      4,
                      1,
                      {2, 2, 2, 3, 3, 3},
                      {{98, 156}, {100, 150}},
                      {{95, 150}, {105, 160}},
                      {{94, 150}, {105, 161}, {110, 145}}},
        // (18,18) (19,18) (19,19) on the 20 x 20 board: centres (415,460) (435,460) (435,480).
        triangle_case{"n20_far_corner",
                      20,
                      1,
                      {18, 18, 19, 18, 19, 19},
                      {{430, 464}, {433, 475}},
                      {{425, 460}, {435, 470}},
                      {{425, 459}, {436, 470}, {420, 475}}}),
    case_name<triangle_case>);

struct marker_case {
    const char *name;
    int player;
    POINT corners[3];
    POINT inside;
    POINT outline;
    POINT outside;
};

class Marker : public ViewWindowTest, public ::testing::WithParamInterface<marker_case> {};

TEST_P(Marker, FillsInItsPlayersColour) {
    const marker_case c = GetParam();
    open_view(8);
    clear_view();
    current_player = 1 - c.player; // the marker ignores the mover
    draw_marker(main_window, c.corners[0].x, c.corners[0].y, c.corners[1].x, c.corners[1].y,
                c.corners[2].x, c.corners[2].y, c.player);
    EXPECT_EQ(pixel(c.inside.x, c.inside.y), test_player_colour(c.player));
    EXPECT_EQ(pixel(c.outline.x, c.outline.y), test_black);
    EXPECT_EQ(pixel(c.outside.x, c.outside.y), test_background);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, Marker,
    ::testing::Values(
        marker_case{
            "player0_panel_corner", 0, {{10, 5}, {20, 5}, {20, 15}}, {18, 8}, {20, 10}, {12, 13}},
        marker_case{
            "player1_panel_corner", 1, {{10, 5}, {20, 5}, {20, 15}}, {18, 8}, {15, 5}, {21, 10}},
        marker_case{"player1_large",
                    1,
                    {{100, 200}, {140, 200}, {100, 240}},
                    {110, 210},
                    {100, 220},
                    {135, 235}}),
    case_name<marker_case>);

class PanelMarkers : public ViewWindowTest, public ::testing::WithParamInterface<int> {
  protected:
    // A panel's markers: right triangles with legs of 10 and the right angle at the top right,
    // player 0 at x 10 to 20 and player 1 at x W - 50 to W - 40, above the base line b.
    void expect_markers(int b) const {
        const int w = view_w();
        EXPECT_EQ(pixel(17, b - 7), test_first);
        EXPECT_EQ(pixel(20, b - 5), test_black);
        EXPECT_EQ(pixel(12, b - 2), test_background);
        EXPECT_EQ(pixel(w - 43, b - 7), test_second);
        EXPECT_EQ(pixel(w - 40, b - 5), test_black);
        EXPECT_EQ(pixel(w - 48, b - 2), test_background);
    }
};

TEST_P(PanelMarkers, StandAtTheCornersOfBothPanels) {
    open_view(GetParam());
    clear_view();
    current_player = 1;
    draw_game_scores();
    draw_win_tally();
    {
        SCOPED_TRACE("score panel");
        expect_markers(15);
    }
    {
        SCOPED_TRACE("tally panel");
        ASSERT_TRUE(in_client(view_w() - 40, view_h() - 50));
        expect_markers(view_h() - 50);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PanelMarkers, ::testing::Values(4, 8, 20), size_name);

struct result_case {
    int n;
    int scores[2];
    int winner; // -1 for a draw
};

class ResultMarker : public ViewWindowTest, public ::testing::WithParamInterface<result_case> {};

TEST_P(ResultMarker, ShowsTheWinnersColourBesideTheResultLine) {
    const result_case c = GetParam();
    open_view(c.n);
    clear_view();
    game_score[0] = c.scores[0];
    game_score[1] = c.scores[1];
    current_player = 0;
    finish_game();
    // The marker's top edge runs along y = 60 from W/2 + 20 to W/2 + 40, the right angle at
    // its right end.
    const int half = view_w() / 2;
    if (c.winner < 0) {
        EXPECT_EQ(pixel(half + 37, 63), test_background);
        EXPECT_EQ(pixel(half + 30, 60), test_background);
    } else {
        EXPECT_EQ(pixel(half + 37, 63), test_player_colour(c.winner));
        EXPECT_EQ(pixel(half + 30, 60), test_black);
        EXPECT_EQ(pixel(half + 40, 70), test_black);
        EXPECT_EQ(pixel(half + 41, 70), test_background);
        EXPECT_EQ(pixel(half + 25, 75), test_background);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ResultMarker,
                         ::testing::Values(result_case{4, {10, 8}, 0}, result_case{8, {40, 58}, 1},
                                           result_case{20, {400, 322}, 0},
                                           result_case{20, {1, 721}, 1},
                                           result_case{8, {49, 49}, -1}),
                         [](const testing::TestParamInfo<result_case> &info) {
                             const result_case &c = info.param;
                             return "n" + std::to_string(c.n) + "_" + std::to_string(c.scores[0]) +
                                    "_to_" + std::to_string(c.scores[1]);
                         });

} // namespace
