// panels_test.cpp: the panel counts, the level line and the centred text in a real window,
// compared pixel for pixel with the same text drawn where it belongs.
#include <algorithm>
#include <cstring>
#include <string>

#include "view_window.h"

#include "board.h"
#include "front_end.h"
#include "settings.h"

namespace {

class Panels : public ViewWindowTest, public ::testing::WithParamInterface<int> {
  protected:
    // A band around a text box at (x, y) that reaches from left to right, 3 pixels above
    // and below the font's height, within the client area.
    RECT band(int left, int right, int y) const {
        const int h = font_metrics().tmHeight;
        return RECT{left, std::max<LONG>(y - 3, client.top), std::min<LONG>(right, client.right),
                    std::min<LONG>(y + h + 3, client.bottom)};
    }

    // Asserts that area, painted red before draw ran, now holds text at (x, y) exactly as the
    // window system draws it in white on the view background, and that it shows glyphs.
    void expect_text(RECT area, int x, int y, const char *text) const {
        SCOPED_TRACE(testing::Message() << '"' << text << "\" at " << x << ", " << y);
        const std::vector<COLORREF> drawn = capture(area);
        const POINT corner = first_not_red(area);
        EXPECT_EQ(corner.x, x) << "left edge of the text box";
        EXPECT_EQ(corner.y, y) << "top edge of the text box";
        EXPECT_GT(std::count(drawn.begin(), drawn.end(), test_white), 0) << "no glyph pixels";
        EXPECT_TRUE(drawn == reference_text(area, x, y, text));
    }

    // The x at which a text of len characters starts when centred on the view's width by the
    // average character width: each half truncated on its own, then 10 pixels further left.
    int centred_x(int len) const {
        const int avg = font_metrics().tmAveCharWidth;
        return view_w() / 2 - (len * avg) / 2 - 10;
    }
};

TEST_P(Panels, ScoreCountsStandBesideTheirMarkers) {
    open_view(GetParam());
    clear_view();
    game_score[0] = 7;
    game_score[1] = 142;
    // Between the markers and right of player 1's: only the counts lie there.
    const RECT left = band(21, view_w() - 51, 2);
    const RECT right = band(view_w() - 39, client.right, 2);
    paint(left, test_red);
    paint(right, test_red);
    draw_game_scores();
    expect_text(left, 25, 2, "7");
    expect_text(right, view_w() - 35, 2, "142");
}

TEST_P(Panels, TallyCountsStandSixtyThreePixelsAboveTheViewsBottom) {
    open_view(GetParam());
    clear_view();
    games_won[0] = 12;
    games_won[1] = 3;
    const int y = view_h() - 63;
    const RECT left = band(21, view_w() - 51, y);
    const RECT right = band(view_w() - 39, client.right, y);
    ASSERT_TRUE(in_client(right.left, left.bottom - 1)) << "the tally lies in the client area";
    paint(left, test_red);
    paint(right, test_red);
    draw_win_tally();
    expect_text(left, 25, y, "12");
    expect_text(right, view_w() - 35, y, "3");
}

TEST_P(Panels, RedrawnCountsCoverTheOldOnes) {
    open_view(GetParam());
    clear_view();
    game_score[0] = 9;
    draw_game_scores();
    game_score[0] = 10;
    draw_game_scores();
    const RECT left = band(21, view_w() - 51, 2);
    const std::vector<COLORREF> drawn = capture(left);
    // The reference is drawn over the view background, as the panel was.
    EXPECT_TRUE(drawn == [&] {
        paint(left, test_background);
        HDC dc = GetDC(hwnd);
        SetTextColor(dc, test_white);
        SetBkColor(dc, test_background);
        TextOutA(dc, 25, 2, "10", 2);
        ReleaseDC(hwnd, dc);
        return capture(left);
    }());
}

TEST_P(Panels, CentredTextStartsWhereTheAverageWidthPutsIt) {
    open_view(GetParam());
    clear_view();
    // Equally long texts of narrow and wide letters start at one x; their ends differ.
    int ends[2] = {0, 0};
    const char *texts[] = {"iiiiiii", "MMMMMMM", "Winner ", "Match Nul"};
    for (const char *text : texts) {
        const int len = static_cast<int>(std::strlen(text));
        const RECT area = band(0, client.right, 60);
        paint(area, test_red);
        draw_centred_text(text, 60);
        expect_text(area, centred_x(len), 60, text);
        if (text == texts[0] || text == texts[1]) {
            const std::vector<COLORREF> row = capture(RECT{0, 61, client.right, 62});
            int end = 0;
            for (int x = 0; x < static_cast<int>(row.size()); ++x) {
                end = row[x] != test_red ? x : end;
            }
            ends[text == texts[1]] = end;
        }
    }
    EXPECT_LT(ends[0], ends[1]) << "the two texts of seven letters are equally wide";
}

TEST_P(Panels, LevelLineIsCentredSeventyFivePixelsAboveTheViewsBottom) {
    open_view(GetParam());
    clear_view();
    for (int level = 1; level <= 3; ++level) {
        computer_level = level;
        const std::string text = "LEVEL " + std::to_string(level);
        const RECT area = band(0, client.right, view_h() - 75);
        paint(area, test_red);
        draw_level_label();
        expect_text(area, centred_x(7), view_h() - 75, text.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Panels, ::testing::Values(4, 8, 20), size_name);

TEST_F(ViewWindowTest, PanelTextGoesIntoTheWindowItIsGiven) {
    open_view(8);
    HWND other = open_extra_window();
    const RECT area{20, 20, 60, 50};
    paint(area, test_red);
    window_paint(other, area, test_red);
    draw_panel_text(reinterpret_cast<window_handle>(other), 25, 25, "88");
    EXPECT_EQ(window_pixel(other, 25, 25), test_background) << "the box in the window given";
    EXPECT_EQ(pixel(25, 25), test_red) << "main_window untouched";
}

} // namespace
