// computer_test.cpp: the random draws, the level searches and the computer's moves.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board.h"
#include "computer.h"
#include "game_fixture.h"
#include "recording_view.h"
#include "settings.h"
#include "turns.h"

namespace {

// The generator's sequence from state 1.
const int first_draws[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};

std::vector<int> dot_cells(const std::vector<view_call> &dots) {
    std::vector<int> cells;
    for (const view_call &dot : dots) {
        cells.insert(cells.end(), dot.args.begin(), dot.args.end());
    }
    return cells;
}

using RandomTest = GameTest;

TEST_F(RandomTest, AFreshThreadDrawsTheSequenceFromStateOne) {
    on_fresh_thread([] {
        for (int want : first_draws) {
            EXPECT_EQ(random_draw(), want);
        }
    });
}

// Each thread has its own state: a worker's draws leave the window thread's sequence alone,
// and every new thread starts afresh.
TEST_F(RandomTest, EachThreadKeepsItsOwnSequence) {
    std::vector<int> here;
    on_fresh_thread([&] {
        here.push_back(random_draw());
        on_fresh_thread([] {
            EXPECT_EQ(random_draw(), 41);
            EXPECT_EQ(random_draw(), 18467);
        });
        here.push_back(random_draw());
        on_fresh_thread([] { EXPECT_EQ(random_draw(), 41); });
        here.push_back(random_draw());
    });
    EXPECT_EQ(here, (std::vector<int>{41, 18467, 6334}));
}

struct choice_case {
    std::string name;
    int n;
    std::vector<cell> dots;
    cell pick;
    cell level1;
    cell level2;
    cell level3;
};

void PrintTo(const choice_case &example, std::ostream *out) {
    *out << example.name;
}

class ChoiceTest : public GameTest, public ::testing::WithParamInterface<choice_case> {};

TEST_P(ChoiceTest, PlaysTheFirstMatchOfItsLevelsSearches) {
    const choice_case &example = GetParam();
    start_game_on(example.n);
    put_dots(example.dots);
    const cell want[] = {example.level1, example.level2, example.level3};
    for (int level = 1; level <= 3; ++level) {
        set_level(level);
        const cell got = choose_computer_move(example.pick);
        EXPECT_EQ(got.column, want[level - 1].column) << "level " << level;
        EXPECT_EQ(got.row, want[level - 1].row) << "level " << level;
    }
    // The choice reads the board only.
    EXPECT_TRUE(view_calls().empty());
    EXPECT_EQ(dots_on_board(), static_cast<int>(example.dots.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ChoiceTest,
    ::testing::Values(
        choice_case{"EmptyBoard", 8, {}, {5, 6}, {5, 6}, {5, 6}, {5, 6}},
        choice_case{"OneDot", 8, {{3, 3}}, {5, 6}, {5, 6}, {5, 6}, {5, 6}},
        // Level 1 never tries the double search.
        choice_case{"SingleBeforeDoubleAtLevel1",
                    8,
                    {{0, 0}, {1, 0}, {2, 4}, {3, 4}, {4, 4}},
                    {7, 7},
                    {1, 1},
                    {3, 5},
                    {3, 5}},
        choice_case{
            "TriplePattern", 8, {{3, 2}, {2, 3}, {4, 3}, {4, 4}}, {7, 7}, {4, 2}, {4, 2}, {3, 3}},
        choice_case{
            "PlusIsNoTriple", 8, {{3, 2}, {2, 3}, {4, 3}, {3, 4}}, {7, 7}, {4, 2}, {4, 2}, {4, 2}},
        // Within the double search an earlier anchor wins: pattern 4 at (0, 1) before
        // pattern 2 at (5, 1).
        choice_case{"EarlierAnchorFirst",
                    8,
                    {{0, 0}, {0, 1}, {0, 2}, {4, 1}, {5, 1}, {6, 1}},
                    {7, 7},
                    {1, 1},
                    {1, 1},
                    {1, 1}},
        // The triple search runs over all its anchors before the double search begins, which
        // would take the row of three at (0, 5) to (2, 5).
        choice_case{"TripleBeforeDouble",
                    8,
                    {{3, 2}, {2, 3}, {4, 3}, {4, 4}, {0, 5}, {1, 5}, {2, 5}},
                    {7, 7},
                    {4, 2},
                    {1, 6},
                    {3, 3}},
        // Anchors row by row: the row of three in row 1 comes before the column of three in
        // column 1, which a scan column by column would find first.
        choice_case{"AnchorsRowByRow",
                    8,
                    {{4, 1}, {5, 1}, {6, 1}, {1, 2}, {1, 3}, {1, 4}},
                    {7, 7},
                    {5, 2},
                    {5, 2},
                    {5, 2}},
        // The single search's last anchor row, n - 2.
        choice_case{
            "SingleAtTheLastAnchorRow", 8, {{2, 6}, {3, 6}}, {0, 0}, {3, 7}, {3, 7}, {3, 7}},
        // Pattern 3 comes before pattern 4 at one anchor; level 1 only completes one triangle.
        choice_case{
            "ColumnOfThreeOn4", 4, {{2, 1}, {2, 2}, {2, 3}}, {0, 0}, {3, 2}, {1, 2}, {1, 2}},
        choice_case{
            "TripleOn4", 4, {{1, 1}, {0, 2}, {2, 2}, {2, 3}}, {3, 0}, {2, 1}, {2, 1}, {1, 2}},
        // Pattern 1 at the last anchor column and row of the triple search.
        choice_case{"TripleInTheCornerOn4",
                    4,
                    {{2, 1}, {1, 2}, {3, 2}, {3, 3}},
                    {0, 0},
                    {3, 1},
                    {3, 1},
                    {2, 2}},
        choice_case{"TripleAtTheLastAnchorOn8",
                    8,
                    {{6, 5}, {5, 6}, {7, 6}, {7, 7}},
                    {0, 0},
                    {7, 5},
                    {7, 5},
                    {6, 6}},
        choice_case{
            "RowOfThreeInTheTopRow", 8, {{2, 0}, {3, 0}, {4, 0}}, {7, 7}, {3, 1}, {3, 1}, {3, 1}},
        choice_case{"TopRowAndALowerRowOfThree",
                    8,
                    {{2, 0}, {3, 0}, {4, 0}, {5, 4}, {6, 4}, {7, 4}},
                    {0, 7},
                    {3, 1},
                    {6, 5},
                    {6, 5}},
        choice_case{"FirstColumn", 8, {{0, 2}, {0, 3}, {0, 4}}, {7, 7}, {1, 3}, {1, 3}, {1, 3}},
        choice_case{"LastColumn", 8, {{7, 2}, {7, 3}, {7, 4}}, {5, 5}, {5, 5}, {5, 5}, {5, 5}},
        choice_case{"LastRow", 8, {{2, 7}, {3, 7}, {4, 7}}, {5, 5}, {5, 5}, {5, 5}, {5, 5}},
        choice_case{"RisingDiagonal", 8, {{1, 0}, {0, 1}}, {6, 6}, {6, 6}, {6, 6}, {6, 6}},
        choice_case{"FallingDiagonal", 8, {{0, 0}, {1, 1}}, {6, 6}, {1, 0}, {1, 0}, {1, 0}},
        choice_case{
            "RisingDiagonalOn20", 20, {{1, 0}, {0, 1}}, {19, 19}, {19, 19}, {19, 19}, {19, 19}},
        choice_case{
            "FallingDiagonalOn20", 20, {{17, 17}, {18, 18}}, {0, 0}, {18, 17}, {18, 17}, {18, 17}},
        // A full block: only pattern 7, which looks upward, finds an empty corner.
        choice_case{"FullBlockLooksUp",
                    8,
                    {{3, 4}, {4, 4}, {3, 5}, {4, 5}},
                    {0, 0},
                    {3, 3},
                    {3, 3},
                    {3, 3}},
        // In the top row pattern 7 is not tried, so the next anchor's pattern 6 plays.
        choice_case{"FullBlockInTheTopRow",
                    8,
                    {{3, 0}, {4, 0}, {3, 1}, {4, 1}},
                    {0, 7},
                    {5, 1},
                    {5, 1},
                    {5, 1}}),
    [](const auto &info) { return info.param.name; });

class FreshWorkerTest : public GameTest, public ::testing::WithParamInterface<int> {};

// A fresh thread's first moves on an empty 4 x 4 board: three drawn cells, then pattern 5.
TEST_P(FreshWorkerTest, PlaysTheKnownFirstMovesOn4) {
    start_game_on(4);
    set_level(GetParam());
    current_player = 1;
    int next_draw = 0;
    on_fresh_thread([&] {
        for (int move = 0; move < 4; ++move) {
            computer_move();
        }
        next_draw = random_draw();
    });
    EXPECT_EQ(dot_cells(view_calls_named("draw_dot")), (std::vector<int>{1, 3, 2, 0, 1, 0, 2, 1}));
    EXPECT_EQ(dots_placed, 4);
    EXPECT_EQ(dots_on_board(), 4);
    EXPECT_EQ(board[1][2], 1);
    // Two draws for every try, also when a search decides the move.
    EXPECT_EQ(next_draw, first_draws[8]);
    // The computer moves for current_player and leaves the turn alone.
    EXPECT_EQ(current_player, 1);
    for (const view_call &dot : view_calls_named("draw_dot")) {
        EXPECT_EQ(dot.colour, 1);
        EXPECT_EQ(dot.window, test_window());
    }
    // The fourth move completes the block (1, 0) to (2, 1).
    std::vector<view_call> fills = view_calls_named("fill_triangle");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args, (std::vector<int>{1, 0, 2, 0, 2, 1}));
    EXPECT_EQ(game_score[1], 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, FreshWorkerTest, ::testing::Values(1, 2, 3));

using ComputerMoveTest = GameTest;

// A drawn cell that holds a dot is drawn again, with a fresh pair.
TEST_F(ComputerMoveTest, DrawsAFreshPairWhenTheDrawnCellIsTaken) {
    start_game_on(4);
    put_dots({{1, 3}});
    int next_draw = 0;
    on_fresh_thread([&] {
        computer_move();
        next_draw = random_draw();
    });
    EXPECT_EQ(dot_cells(view_calls_named("draw_dot")), (std::vector<int>{2, 0}));
    EXPECT_EQ(next_draw, first_draws[4]);
    EXPECT_EQ(dots_placed, 2);
}

class LastCellTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(LastCellTest, TheOneEmptyCellIsPlayedAndTheGameFinishes) {
    start_game_on(4);
    set_level(GetParam());
    std::vector<cell> all_but_one;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (column != 2 || row != 3) {
                all_but_one.push_back({column, row});
            }
        }
    }
    put_dots(all_but_one);
    game_open = 1;

    computer_move();

    EXPECT_EQ(dot_cells(view_calls_named("draw_dot")), (std::vector<int>{2, 3}));
    EXPECT_EQ(dots_placed, 16);
    EXPECT_EQ(board[3][2], 1);
    EXPECT_EQ(game_open, 0);
    EXPECT_EQ(view_calls_named("draw_centred_text").size(), 1u);
    EXPECT_EQ(view_calls_named("draw_win_tally").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, LastCellTest, ::testing::Values(1, 2, 3));

// A full board on entry: no draw, no dot, and the game is finished, open or not.
TEST_F(ComputerMoveTest, AFullBoardOnEntryOnlyFinishesTheGame) {
    start_game_on(4);
    std::vector<cell> all;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            all.push_back({column, row});
        }
    }
    put_dots(all);
    game_open = 0;
    int next_draw = 0;
    on_fresh_thread([&] {
        computer_move();
        next_draw = random_draw();
    });
    EXPECT_TRUE(view_calls_named("draw_dot").empty());
    EXPECT_EQ(next_draw, first_draws[0]);
    EXPECT_EQ(dots_placed, 16);
    EXPECT_EQ(view_calls_named("draw_centred_text").size(), 1u);
    EXPECT_EQ(view_calls_named("draw_win_tally").size(), 1u);
}

// The window thread's first computer answer since the program started, on 8 x 8.
TEST_F(ComputerMoveTest, TheFirstAnswerInHumanComputerPlay) {
    struct example {
        cell person;
        cell computer;
    };
    const example examples[] = {{{0, 0}, {1, 3}}, {{1, 3}, {6, 4}}};
    for (const example &e : examples) {
        start_game_on(8);
        on_fresh_thread([&] { click_open_game(cell_x(e.person.column), cell_y(e.person.row)); });
        std::vector<view_call> dots = view_calls_named("draw_dot");
        ASSERT_EQ(dots.size(), 2u);
        EXPECT_EQ(dots[0].args, (std::vector<int>{e.person.column, e.person.row}));
        EXPECT_EQ(dots[0].colour, 0);
        EXPECT_EQ(dots[1].args, (std::vector<int>{e.computer.column, e.computer.row}));
        EXPECT_EQ(dots[1].colour, 1);
    }
}

} // namespace
