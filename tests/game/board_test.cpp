// board_test.cpp: the scoring rule, the end of a game with its result, and the tally.
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board.h"
#include "game_fixture.h"
#include "recording_view.h"
#include "settings.h"
#include "turns.h"

namespace {

using triangle = std::array<int, 6>; // column1, row1, column2, row2, column3, row3

// One placement and what it must earn. Cells and triangles give the column before the row. On
// LeftEdgeOn4 the dot at (0, 2) touches only two blocks, the ones above and below on its right, so
// the dots around it earn two triangles: (0, 1), (1, 2), (0, 2) and (0, 3), (1, 2), (0, 2).
struct scoring_case {
    std::string name;
    int n;
    std::vector<cell> dots;
    cell dot;
    std::vector<triangle> earned; // in the order claimed
};

// GoogleTest finds this overload through the type's namespace and prints the case name in a
// failure message, where it would otherwise dump the struct's bytes.
void PrintTo(const scoring_case &example, std::ostream *out) {
    *out << example.name;
}

std::vector<scoring_case> scoring_cases() {
    // In every expected triangle the last pair is the dot being placed. A block gives at most one
    // triangle per placement, so AllEightNeighbours earns the same four as PlusOfNeighbours
    // although the diagonal cells are filled too. With a row or column neighbour missing, the
    // diagonal cell takes its place, as in RowsAboveAndBelow.
    std::vector<scoring_case> cases = {
        {"FirstDot", 8, {}, {3, 3}, {}},
        {"OnlyDiagonalNeighbours", 8, {{1, 1}, {3, 1}, {1, 3}, {3, 3}}, {2, 2}, {}},
        {"PlusOfNeighbours",
         8,
         {{2, 1}, {1, 2}, {3, 2}, {2, 3}},
         {2, 2},
         {{2, 1, 3, 2, 2, 2}, {1, 2, 2, 1, 2, 2}, {1, 2, 2, 3, 2, 2}, {2, 3, 3, 2, 2, 2}}},
        {"AllEightNeighbours",
         8,
         {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
         {2, 2},
         {{2, 1, 3, 2, 2, 2}, {1, 2, 2, 1, 2, 2}, {1, 2, 2, 3, 2, 2}, {2, 3, 3, 2, 2, 2}}},
        // Rows above and below full, both row neighbours empty: four blocks of three dots.
        {"RowsAboveAndBelow",
         8,
         {{1, 1}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3}},
         {2, 2},
         {{1, 1, 2, 1, 2, 2}, {2, 1, 3, 1, 2, 2}, {3, 3, 2, 3, 2, 2}, {1, 3, 2, 3, 2, 2}}},
        // Columns left and right full, both column neighbours empty.
        {"ColumnsLeftAndRight",
         8,
         {{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}},
         {2, 2},
         {{1, 3, 1, 2, 2, 2}, {1, 2, 1, 1, 2, 2}, {3, 1, 3, 2, 2, 2}, {3, 2, 3, 3, 2, 2}}},
        {"FarCornerOn4", 4, {{2, 2}, {3, 2}, {2, 3}}, {3, 3}, {{2, 3, 3, 2, 3, 3}}},
        {"LeftEdgeOn4",
         4,
         {{0, 1}, {1, 1}, {1, 2}, {1, 3}, {0, 3}},
         {0, 2},
         {{0, 1, 1, 2, 0, 2}, {0, 3, 1, 2, 0, 2}}},
        // Two dots of a block that don't stand beside the new cell earn nothing.
        {"TwoDotsAcrossTheBlock", 8, {{4, 4}}, {3, 3}, {}},
        {"OneNeighbourOnly", 8, {{4, 3}}, {3, 3}, {}},
    };
    // Each corner has one block; its three checks, and all three cells filled.
    for (int n : {4, 20}) {
        const int e = n - 1; // the last column and row
        // Added to each name because the loop makes the same cases twice, and GoogleTest needs
        // unique test names made of letters, digits and underscores: TopLeftFull4 and
        // TopLeftFull20.
        const std::string size = std::to_string(n);
        cases.push_back(
            {"TopLeftNeighbours" + size, n, {{1, 0}, {0, 1}}, {0, 0}, {{0, 1, 1, 0, 0, 0}}});
        cases.push_back(
            {"TopLeftRowAndDiagonal" + size, n, {{1, 0}, {1, 1}}, {0, 0}, {{1, 0, 1, 1, 0, 0}}});
        cases.push_back(
            {"TopLeftColumnAndDiagonal" + size, n, {{0, 1}, {1, 1}}, {0, 0}, {{1, 1, 0, 1, 0, 0}}});
        // With all three other cells filled, the two direct neighbours decide, so the triangle is
        // the one of TopLeftNeighbours and the diagonal cell adds no second one.
        cases.push_back(
            {"TopLeftFull" + size, n, {{1, 0}, {0, 1}, {1, 1}}, {0, 0}, {{0, 1, 1, 0, 0, 0}}});
        // The diagonal cell alone is only one of the two further dots a triangle needs.
        cases.push_back({"TopLeftDiagonalOnly" + size, n, {{1, 1}}, {0, 0}, {}});

        // For n = 4, e is 3: dots at (2, 0) and (3, 1), the new dot at (3, 0), and the triangle 2,
        // 0, 3, 1, 3, 0.
        cases.push_back({"TopRightNeighbours" + size,
                         n,
                         {{e - 1, 0}, {e, 1}},
                         {e, 0},
                         {{e - 1, 0, e, 1, e, 0}}});
        cases.push_back({"TopRightRowAndDiagonal" + size,
                         n,
                         {{e - 1, 0}, {e - 1, 1}},
                         {e, 0},
                         {{e - 1, 1, e - 1, 0, e, 0}}});
        cases.push_back({"TopRightColumnAndDiagonal" + size,
                         n,
                         {{e, 1}, {e - 1, 1}},
                         {e, 0},
                         {{e - 1, 1, e, 1, e, 0}}});
        cases.push_back({"TopRightFull" + size,
                         n,
                         {{e - 1, 0}, {e, 1}, {e - 1, 1}},
                         {e, 0},
                         {{e - 1, 0, e, 1, e, 0}}});

        cases.push_back({"BottomLeftNeighbours" + size,
                         n,
                         {{1, e}, {0, e - 1}},
                         {0, e},
                         {{0, e - 1, 1, e, 0, e}}});
        // The order of the corners is part of the expectation, since the arguments are compared as
        // a list. Here the column neighbour comes first and the diagonal second; in the row case
        // below, the diagonal comes first.
        cases.push_back({"BottomLeftColumnAndDiagonal" + size,
                         n,
                         {{0, e - 1}, {1, e - 1}},
                         {0, e},
                         {{0, e - 1, 1, e - 1, 0, e}}});
        cases.push_back({"BottomLeftRowAndDiagonal" + size,
                         n,
                         {{1, e}, {1, e - 1}},
                         {0, e},
                         {{1, e - 1, 1, e, 0, e}}});
        cases.push_back({"BottomLeftFull" + size,
                         n,
                         {{1, e}, {0, e - 1}, {1, e - 1}},
                         {0, e},
                         {{0, e - 1, 1, e, 0, e}}});

        cases.push_back({"BottomRightNeighbours" + size,
                         n,
                         {{e - 1, e}, {e, e - 1}},
                         {e, e},
                         {{e - 1, e, e, e - 1, e, e}}});
        cases.push_back({"BottomRightColumnAndDiagonal" + size,
                         n,
                         {{e, e - 1}, {e - 1, e - 1}},
                         {e, e},
                         {{e - 1, e - 1, e, e - 1, e, e}}});
        cases.push_back({"BottomRightRowAndDiagonal" + size,
                         n,
                         {{e - 1, e}, {e - 1, e - 1}},
                         {e, e},
                         {{e - 1, e, e - 1, e - 1, e, e}}});
        cases.push_back({"BottomRightFull" + size,
                         n,
                         {{e - 1, e}, {e, e - 1}, {e - 1, e - 1}},
                         {e, e},
                         {{e - 1, e, e, e - 1, e, e}}});
    }
    return cases;
}

class ScoringTest : public GameTest, public ::testing::WithParamInterface<scoring_case> {};

// The mover is player 1 and already holds triangles, so a claim for the wrong player or a
// reset count shows.
TEST_P(ScoringTest, ClaimsTheTrianglesInOrderForTheMover) {
    const scoring_case &example = GetParam();
    start_game_on(example.n);
    put_dots(example.dots);
    game_score[0] = 2;
    game_score[1] = 5;
    current_player = 1;
    // A copy of the whole 25 x 25 array, not just the n x n play area, so that a write outside a
    // small board shows as well.
    Board before;
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 25; ++column) {
            before[row][column] = board[row][column];
        }
    }

    // The row goes first here, while cells and triangle arguments put the column first. The dot
    // itself is not on the board yet: scoring expects an empty cell.
    score_new_dot(example.dot.row, example.dot.column);

    std::vector<view_call> calls = view_calls();
    // Two view calls for each claim, and none besides. The assertion ends the test on a mismatch,
    // which keeps the indexing below within the list.
    ASSERT_EQ(calls.size(), 2 * example.earned.size());
    for (std::size_t i = 0; i < example.earned.size(); ++i) {
        const view_call &fill = calls[2 * i];
        const view_call &scores = calls[2 * i + 1];
        EXPECT_EQ(fill.name, "fill_triangle") << "claim " << i;
        EXPECT_EQ(fill.window, test_window());
        const triangle &want = example.earned[i];
        EXPECT_EQ(fill.args, std::vector<int>(want.begin(), want.end())) << "claim " << i;
        EXPECT_EQ(fill.colour, 1);
        // Each claim is shown at once, before the next check runs.
        EXPECT_EQ(scores.name, "draw_game_scores");
        // The mover started with 5, so four claims must show 6, 7, 8 and 9 in turn, while player 0
        // stays at 2.
        EXPECT_EQ(scores.args, (std::vector<int>{2, 5 + static_cast<int>(i) + 1}));
    }
    EXPECT_EQ(game_score[0], 2);
    EXPECT_EQ(game_score[1], 5 + static_cast<int>(example.earned.size()));
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 25; ++column) {
            // The new cell is compared too and must still be empty: scoring reads the board, and
            // storing the dot is left to the caller.
            EXPECT_EQ(board[row][column], before[row][column]) << column << ", " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ScoringTest, ::testing::ValuesIn(scoring_cases()),
                         [](const auto &info) { return info.param.name; });

using BoardTest = GameTest;

TEST_F(BoardTest, ADotOnAnOccupiedCellEarnsNothing) {
    // The neighbours of PlusOfNeighbours, which earn four triangles around an empty (2, 2). Only
    // the dot already in the middle makes the difference.
    put_dots({{2, 1}, {1, 2}, {3, 2}, {2, 3}, {2, 2}});
    game_score[0] = 4;

    score_new_dot(2, 2);

    EXPECT_TRUE(view_calls().empty());
    EXPECT_EQ(game_score[0], 4);
    EXPECT_EQ(board[2][2], 1);
}

// The margin row and column just beyond the play area are cleared too.
TEST_F(BoardTest, ClearingEmptiesTheBoardAndItsMarginAndShowsZeroScores) {
    set_board_size(6);
    // On a side of 6 the play area is 0 to 5, so index 6 is the margin; the loops fill and later
    // check 7 x 7 cells.
    for (int row = 0; row <= 6; ++row) {
        for (int column = 0; column <= 6; ++column) {
            board[row][column] = 1;
        }
    }
    game_score[0] = 7;
    game_score[1] = 9;

    clear_board();

    for (int row = 0; row <= 6; ++row) {
        for (int column = 0; column <= 6; ++column) {
            EXPECT_EQ(board[row][column], 0) << column << ", " << row;
        }
    }
    EXPECT_EQ(game_score[0], 0);
    EXPECT_EQ(game_score[1], 0);
    std::vector<view_call> calls = view_calls();
    // The setup writes straight to the board and scores, so the one call recorded comes from
    // clear_board, and its zeros show that the scores were reset before being drawn.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "draw_game_scores");
    EXPECT_EQ(calls[0].args, (std::vector<int>{0, 0}));
}

// Each completer of a block gets one of its two triangles; the dots' owners don't matter.
TEST_F(BoardTest, OneBlockPlayedOutGivesOneTriangleToEachCompleter) {
    play_type = play_human_human;
    start_game_on(8);
    // Players 0 and 1 alternate, and earning a triangle gives no extra turn. The first two dots
    // are diagonal and earn nothing. Player 0 at (1, 0) completes the first triangle; player 1 at
    // (0, 1) then finds the block full and gets the second.
    const cell moves[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    for (const cell &move : moves) {
        human_click(cell_x(move.column), cell_y(move.row));
    }

    std::vector<view_call> fills = view_calls_named("fill_triangle");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].args, (std::vector<int>{0, 0, 1, 1, 1, 0}));
    EXPECT_EQ(fills[0].colour, 0);
    EXPECT_EQ(fills[1].args, (std::vector<int>{0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(fills[1].colour, 1);
    EXPECT_EQ(game_score[0], 1);
    EXPECT_EQ(game_score[1], 1);
}

// The scores of each example add up to a full board, two triangles for each of the (n - 1) x (n -
// 1) blocks: 98 on 8, 18 on 4 and 722 on 20.
struct result_case {
    std::string name;
    int n;
    int score0;
    int score1;
    std::string text;
    // Three corners as x, y pairs, then the winner. The x values follow the view width: a side of
    // 8 is 260 wide, half is 130, and the corners lie 20 and 40 to the right, at 150 and 170.
    std::vector<int> marker; // draw_marker's arguments, empty for none
    // A draw counts as a win for both players, so both fields are 1 there.
    int won0;                // games_won added
    int won1;
};

void PrintTo(const result_case &example, std::ostream *out) {
    *out << example.name;
}

class ResultTest : public GameTest, public ::testing::WithParamInterface<result_case> {};

// The tally starts away from zero and the mover is the loser, so only the scores decide.
TEST_P(ResultTest, ShowsTheResultAndRaisesTheTally) {
    const result_case &example = GetParam();
    set_board_size(example.n);
    game_score[0] = example.score0;
    game_score[1] = example.score1;
    games_won[0] = 3;
    games_won[1] = 6;
    // For 40 to 58 the mover is player 0, the loser; a draw takes player 1. A result read from the
    // turn would name the wrong winner.
    current_player = example.score0 >= example.score1 ? 1 : 0;
    game_open = 1;

    finish_game();

    EXPECT_EQ(game_open, 0);
    EXPECT_EQ(games_won[0], 3 + example.won0);
    EXPECT_EQ(games_won[1], 6 + example.won1);
    std::vector<view_call> calls = view_calls();
    std::vector<std::string> names;
    for (const view_call &call : calls) {
        names.push_back(call.name);
    }
    std::vector<std::string> want_names = {"draw_centred_text", "draw_win_tally"};
    if (!example.marker.empty()) {
        want_names.insert(want_names.begin(), "draw_marker");
    }
    // Names and order are checked before any call is indexed: the marker, if there is a winner,
    // then the text, then the tally.
    ASSERT_EQ(names, want_names);
    if (!example.marker.empty()) {
        EXPECT_EQ(calls[0].window, test_window());
        EXPECT_EQ(calls[0].args, example.marker);
    }
    // Counted from the end because a draw has no marker: the text is call 0 after a draw and call
    // 1 after a win.
    const view_call &text = calls[calls.size() - 2];
    EXPECT_EQ(text.text, example.text);
    EXPECT_EQ(text.args, std::vector<int>{60});
    EXPECT_EQ(calls.back().args, (std::vector<int>{3 + example.won0, 6 + example.won1}));
    // Finishing leaves the scores standing; only the tally and the open flag change.
    EXPECT_EQ(game_score[0], example.score0);
    EXPECT_EQ(game_score[1], example.score1);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ResultTest,
    ::testing::Values(
        result_case{"DrawOn8", 8, 49, 49, "Match Nul", {}, 1, 1},
        result_case{"SecondWinsOn8", 8, 40, 58, "Winner ", {150, 60, 170, 60, 170, 80, 1}, 0, 1},
        result_case{"FirstWinsOn8", 8, 50, 48, "Winner ", {150, 60, 170, 60, 170, 80, 0}, 1, 0},
        result_case{"SecondWinsOn4", 4, 8, 10, "Winner ", {110, 60, 130, 60, 130, 80, 1}, 0, 1},
        result_case{"FirstWinsOn20", 20, 400, 322, "Winner ", {270, 60, 290, 60, 290, 80, 0}, 1, 0},
        result_case{"DrawOn20", 20, 361, 361, "Match Nul", {}, 1, 1}),
    [](const auto &info) { return info.param.name; });

// A Computer <> Computer game that a repaint started is finished all the same.
TEST_F(BoardTest, AClosedGameIsFinishedAllTheSame) {
    // The flag is already 0, so this fails if finish_game returns early for a game that is not
    // open. 60 and 38 make the 98 triangles of a full 8 x 8 board.
    game_open = 0;
    game_score[0] = 60;
    game_score[1] = 38;

    finish_game();

    EXPECT_EQ(game_open, 0);
    EXPECT_EQ(games_won[0], 1);
    EXPECT_EQ(games_won[1], 0);
    EXPECT_EQ(view_calls_named("draw_centred_text").size(), 1u);
}

} // namespace
