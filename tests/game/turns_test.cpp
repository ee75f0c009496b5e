// turns_test.cpp: new games, the click mapping, and the turns of each play type.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board.h"
#include "game_fixture.h"
#include "recording_view.h"
#include "settings.h"
#include "turns.h"
#include "worker_stand_in.h"

namespace {

// Drives the game on the test's own thread and checks the shared state and the recorded view calls
// after each action. Clicks go in as pixels through click_open_game, so the mapping to cells, the
// open flag and the rules of the play type all take part. The fixture hands each of its tests an
// open game and an empty record, which is why the checks can count calls exactly. The cases range
// from a single click to whole games on each board size.
std::vector<std::string> call_names(const std::vector<view_call> &calls) {
    std::vector<std::string> names;
    for (const view_call &call : calls) {
        names.push_back(call.name);
    }
    return names;
}

// Clicks the first empty cell in row order; false when the board is full.
bool click_first_empty_cell() {
    const int n = grid_size;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            if (board[row][column] == 0) {
                // True means only that an empty cell was found, not that a dot was placed: a
                // closed game ignores the click. Loops that fill the board therefore test
                // game_open as well, or they would never end.
                click_open_game(cell_x(column), cell_y(row));
                return true;
            }
        }
    }
    return false;
}

// Passed to new_game_with, since a new game by itself doesn't open the game.
void open_game() {
    game_open = 1;
}

// The settings at program start. First in the file, so that it runs before any fixture has
// changed the state when the whole program runs.
TEST(SettingsTest, StartValues) {
    EXPECT_EQ(play_type, 1020);
    EXPECT_EQ(size_choice, 1032);
    EXPECT_EQ(level_choice, 1020);
    EXPECT_EQ(grid_size, 8);
    EXPECT_EQ(cell_size, 20);
    EXPECT_EQ(computer_level, 1);
    EXPECT_EQ(view_width, 260);
    EXPECT_EQ(view_height, 360);
    EXPECT_EQ(game_open, 0);
    EXPECT_EQ(current_player, 0);
    EXPECT_EQ(dots_placed, 0);
    EXPECT_EQ(autoplay_running, 0);
}

using NewGameTest = GameTest;

// Every value that a new game should reset is first moved away from its start value, so a reset
// that was left out shows up. The tallies are set too, because they must survive.
TEST_F(NewGameTest, DropsTheGameAndDrawsAFreshView) {
    set_board_size(6);
    set_level(2);
    put_dots({{0, 0}, {1, 0}, {0, 1}, {5, 5}});
    board[6][6] = 1; // the margin beyond the play area
    game_score[0] = 3;
    game_score[1] = 4;
    games_won[0] = 2;
    games_won[1] = 5;
    current_player = 1;
    game_open = 0;

    new_game();

    EXPECT_EQ(dots_placed, 0);
    EXPECT_EQ(dots_on_board(), 0);
    // dots_on_board reads just the 6 x 6 play area, so this margin cell needs a check of its own.
    EXPECT_EQ(board[6][6], 0);
    EXPECT_EQ(game_score[0], 0);
    EXPECT_EQ(game_score[1], 0);
    EXPECT_EQ(current_player, 0);
    EXPECT_EQ(game_open, 0) << "a new game leaves opening to its caller";
    EXPECT_EQ(games_won[0], 2);
    EXPECT_EQ(games_won[1], 5);
    EXPECT_EQ(autoplay_running, 0);
    EXPECT_EQ(workers_started(), 0);
    std::vector<view_call> calls = view_calls();
    // The exact list also shows that setting the size, the level and the dots drew nothing. The
    // clear_view has to come first, since calls_of_current_game takes it as the start of a game.
    EXPECT_EQ(call_names(calls),
              (std::vector<std::string>{"clear_view", "draw_game_scores", "draw_grid",
                                        "draw_level_label", "draw_win_tally"}));
    // Stops the test before the fixed indexes below could run past the end of the list.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].args, (std::vector<int>{0, 0}));
    EXPECT_EQ(calls[2].window, test_window());
    EXPECT_EQ(calls[3].args, std::vector<int>{2});
    EXPECT_EQ(calls[4].args, (std::vector<int>{2, 5}));
}

// A game dropped midway shows no result and leaves the tally; player 0 opens the next.
TEST_F(NewGameTest, ANewGameMidwayLeavesTheTally) {
    for (int play : {play_human_computer, play_human_human}) {
        play_type = play;
        start_game_on(4);
        // Five clicks place 5 dots between two people and 10 against the computer, both short of
        // the 16 cells, so no game ends. Either way current_player is left at 1, which makes the
        // check for player 0 below a real one.
        for (int click = 0; click < 5; ++click) {
            click_first_empty_cell();
        }
        new_game_with(open_game);
        EXPECT_TRUE(view_calls_named("draw_centred_text").empty());
        EXPECT_EQ(games_won[0], 0);
        EXPECT_EQ(games_won[1], 0);
        EXPECT_EQ(dots_placed, 0);
        click_first_empty_cell();
        std::vector<view_call> game = calls_of_current_game();
        // The new game itself records five calls, at indexes 0 to 4, so the first dot is at index
        // 5.
        ASSERT_GE(game.size(), 6u);
        EXPECT_EQ(game[5].name, "draw_dot");
        EXPECT_EQ(game[5].colour, 0);
    }
}

struct click_case {
    std::string name;
    int n;
    int width; // the view size
    int height;
    int x;
    int y;
    // When false, the click lies outside the board, and column and row are mere fillers that no
    // check reads.
    bool maps;
    int column;
    int row;
};

// GoogleTest finds this by the type of its argument and prints the name when a case fails, in
// place of the raw bytes.
void PrintTo(const click_case &example, std::ostream *out) {
    *out << example.name;
}

class ClickTest : public GameTest, public ::testing::WithParamInterface<click_case> {};

TEST_P(ClickTest, MapsTheClickToItsCell) {
    const click_case &example = GetParam();
    play_type = play_human_human;
    start_game_on(example.n);
    // Set after the game has started, so that the click is mapped with the size given by the case.
    view_width = example.width;
    view_height = example.height;

    // Values that no cell has, so a mapping that returns true without filling them in fails the
    // checks.
    int column = -1;
    int row = -1;
    EXPECT_EQ(click_to_cell(example.x, example.y, column, row), example.maps);
    if (example.maps) {
        EXPECT_EQ(column, example.column);
        EXPECT_EQ(row, example.row);
    }

    click_open_game(example.x, example.y);
    std::vector<view_call> dots = view_calls_named("draw_dot");
    if (example.maps) {
        ASSERT_EQ(dots.size(), 1u);
        // The view takes the column first, while the board is indexed by row first. The case with
        // column 7 and row 0 would expose a swap.
        EXPECT_EQ(dots[0].args, (std::vector<int>{example.column, example.row}));
        EXPECT_EQ(board[example.row][example.column], 1);
        EXPECT_EQ(dots_placed, 1);
    } else {
        // A click outside the board must leave no trace: no drawing, no dot and no change of
        // player.
        EXPECT_TRUE(view_calls().empty());
        EXPECT_EQ(dots_placed, 0);
        EXPECT_EQ(dots_on_board(), 0);
        EXPECT_EQ(current_player, 0);
    }
}

// The left edge is (width - (n + 1) * 20) / 2 + 5 and the top edge (height - (n + 1) * 20) / 2.
// For n = 8 at 260 x 360 that gives 45 and 90, and 8 cells of 20 pixels end before 205 and 250. At
// 300 x 400 the edges move to 65 and 110, so x = 65 is the first column there, but the second at
// 260.
INSTANTIATE_TEST_SUITE_P(
    Examples, ClickTest,
    ::testing::Values(click_case{"TopLeftCorner", 8, 260, 360, 45, 90, true, 0, 0},
                      click_case{"BottomRightCorner", 8, 260, 360, 204, 249, true, 7, 7},
                      click_case{"JustLeft", 8, 260, 360, 44, 150, false, 0, 0},
                      click_case{"RightLine", 8, 260, 360, 205, 150, false, 0, 0},
                      click_case{"JustAbove", 8, 260, 360, 100, 89, false, 0, 0},
                      click_case{"BottomLine", 8, 260, 360, 100, 250, false, 0, 0},
                      click_case{"FarOutside", 8, 260, 360, -300, -5, false, 0, 0},
                      // A cell takes its left and top edges; the right and bottom go on.
                      click_case{"CellEdges", 8, 260, 360, 65, 110, true, 1, 1},
                      click_case{"InsideCell", 8, 260, 360, 64, 109, true, 0, 0},
                      click_case{"AsymmetricCell", 8, 260, 360, 185, 95, true, 7, 0},
                      click_case{"LastCellOn4", 4, 180, 280, 124, 169, true, 3, 3},
                      click_case{"RightLineOn4", 4, 180, 280, 125, 100, false, 0, 0},
                      click_case{"LastCellOn20", 20, 500, 600, 444, 489, true, 19, 19},
                      click_case{"BottomLineOn20", 20, 500, 600, 300, 490, false, 0, 0},
                      // The layout follows the view size, not the board alone.
                      click_case{"WiderView", 8, 300, 400, 65, 110, true, 0, 0},
                      click_case{"WiderViewLeft", 8, 300, 400, 64, 110, false, 0, 0}),
    [](const auto &info) { return info.param.name; });

using TurnTest = GameTest;

TEST_F(TurnTest, HumanHumanAlternatesAndIgnoresATakenCell) {
    play_type = play_human_human;
    start_game_on(8);

    click_open_game(cell_x(2), cell_y(3));
    EXPECT_EQ(current_player, 1);
    click_open_game(cell_x(2), cell_y(3)); // taken: nothing, the same player to move
    EXPECT_EQ(current_player, 1);
    EXPECT_EQ(dots_placed, 1);
    click_open_game(cell_x(4), cell_y(1));
    EXPECT_EQ(current_player, 0);
    click_open_game(cell_x(5), cell_y(6));

    std::vector<view_call> dots = view_calls_named("draw_dot");
    // Four clicks but three dots: the one on the taken cell left no call.
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0].args, (std::vector<int>{2, 3}));
    EXPECT_EQ(dots[0].colour, 0);
    EXPECT_EQ(dots[1].args, (std::vector<int>{4, 1}));
    EXPECT_EQ(dots[1].colour, 1);
    EXPECT_EQ(dots[2].colour, 0);
    EXPECT_EQ(dots_placed, 3);
    EXPECT_EQ(dots_on_board(), 3);
    EXPECT_EQ(board[1][4], 1);
}

TEST_F(TurnTest, HumanComputerAnswersEachClickAtOnce) {
    play_type = play_human_computer;
    start_game_on(8);

    click_open_game(cell_x(3), cell_y(4));
    EXPECT_EQ(current_player, 1);
    // One click gives two dots, the person's and the computer's answer, before click_open_game
    // returns.
    EXPECT_EQ(dots_placed, 2);
    // Kept to show that the click on the taken cell adds neither a dot nor an answer.
    const std::size_t after_first = view_calls_named("draw_dot").size();
    click_open_game(cell_x(3), cell_y(4)); // taken: no dot and no answer
    EXPECT_EQ(view_calls_named("draw_dot").size(), after_first);
    EXPECT_EQ(dots_placed, 2);
    EXPECT_EQ(current_player, 1);
    click_open_game(cell_x(6), cell_y(6));

    std::vector<view_call> dots = view_calls_named("draw_dot");
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_EQ(dots[0].args, (std::vector<int>{3, 4}));
    // The person is always player 0, though current_player was left at 1.
    EXPECT_EQ(dots[0].colour, 0);
    EXPECT_EQ(dots[1].colour, 1);
    EXPECT_EQ(dots[2].args, (std::vector<int>{6, 6}));
    EXPECT_EQ(dots[2].colour, 0);
    EXPECT_EQ(dots[3].colour, 1);
    EXPECT_EQ(dots_on_board(), 4);
    for (const view_call &dot : dots) {
        EXPECT_EQ(dot.worker, 0) << "the answer comes on the clicking thread";
    }
}

// In Computer <> Computer play a click touches nothing, even with no worker running.
TEST_F(TurnTest, ComputerComputerIgnoresClicks) {
    start_game_on(8);
    put_dots({{0, 0}});
    // Changed only after the game has started, so that the board stands still with no worker on
    // it. The dot and player 1 differ from the state of a new game, so a click that reset or moved
    // anything would show.
    play_type = play_computer_computer;
    current_player = 1;

    // Both ways in are tried: the click handler itself and the one that first looks at game_open.
    human_click(cell_x(3), cell_y(3));
    click_open_game(cell_x(4), cell_y(4));

    EXPECT_TRUE(view_calls().empty());
    EXPECT_EQ(dots_placed, 1);
    EXPECT_EQ(dots_on_board(), 1);
    EXPECT_EQ(current_player, 1);
    EXPECT_EQ(workers_started(), 0);
}

TEST_F(TurnTest, AClosedGameTakesNoClicks) {
    play_type = play_human_human;
    start_game_on(8);
    // Closed by hand on an empty board, so the flag alone can be what turns the click away.
    game_open = 0;

    click_open_game(cell_x(3), cell_y(3));

    EXPECT_TRUE(view_calls().empty());
    EXPECT_EQ(dots_placed, 0);
}

struct full_board_case {
    int n;
    int play;
};

void PrintTo(const full_board_case &example, std::ostream *out) {
    *out << "n = " << example.n << ", play type " << example.play;
}

class FullBoardTest : public GameTest, public ::testing::WithParamInterface<full_board_case> {};

// Human <> Computer: the person fills an odd board, the computer an even one; either way the
// game finishes once.
TEST_P(FullBoardTest, TheBoardFillsAndTheGameFinishesOnce) {
    const int n = GetParam().n;
    const int play = GetParam().play;
    play_type = play;
    start_game_on(n);
    int clicks = 0;
    // game_open is tested first, because the click helper still returns true for an empty cell in
    // a closed game.
    while (game_open == 1 && click_first_empty_cell()) {
        ++clicks;
        // Ends the test if clicks stop placing dots; otherwise the same empty cell would be
        // clicked forever.
        ASSERT_LE(clicks, n * n);
        ASSERT_EQ(dots_placed, dots_on_board());
    }

    EXPECT_EQ(dots_placed, n * n);
    EXPECT_EQ(dots_on_board(), n * n);
    EXPECT_EQ(game_open, 0);
    // Twice the number of unit squares between the dots: n = 4 gives 2 * 3 * 3 = 18 and n = 20
    // gives 722. The scores and the triangles drawn must both reach it, so each triangle is worth
    // one point.
    EXPECT_EQ(game_score[0] + game_score[1], 2 * (n - 1) * (n - 1));
    EXPECT_EQ(static_cast<int>(view_calls_named("fill_triangle").size()), 2 * (n - 1) * (n - 1));
    std::vector<view_call> dots = view_calls_named("draw_dot");
    ASSERT_EQ(static_cast<int>(dots.size()), n * n);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // Player 0 has the even dots and player 1 the odd ones, whether the second player is a
        // person or the computer.
        EXPECT_EQ(dots[i].colour, static_cast<int>(i % 2)) << "dot " << i;
    }
    if (play == play_human_computer) {
        // The person makes every other move, starting with the first: 16 cells take 8 clicks, and
        // 25 cells take 13, with 12 answers.
        EXPECT_EQ(clicks, (n * n + 1) / 2);
    } else {
        EXPECT_EQ(clicks, n * n);
    }
    // The last dot is the person's on an odd board, the computer's on an even one.
    EXPECT_EQ(dots.back().colour, (n * n) % 2 == 1 ? 0 : 1);

    std::vector<view_call> results = view_calls_named("draw_centred_text");
    ASSERT_EQ(results.size(), 1u);
    // A draw counts as a game won for both players, so both tallies become 1, and no marker is
    // drawn. Otherwise just the winner's tally rises, from the 0 that the fixture left.
    const bool drawn = game_score[0] == game_score[1];
    EXPECT_EQ(results[0].text, drawn ? "Match Nul" : "Winner ");
    EXPECT_EQ(view_calls_named("draw_marker").size(), drawn ? 0u : 1u);
    EXPECT_EQ(games_won[0], drawn || game_score[0] > game_score[1] ? 1 : 0);
    EXPECT_EQ(games_won[1], drawn || game_score[1] > game_score[0] ? 1 : 0);
    std::vector<view_call> tallies = view_calls_named("draw_win_tally");
    // The tally drawn by the new game was cleared from the record, so this one comes from the
    // finish. Its arguments match the final tallies, which means they were raised before being
    // drawn.
    ASSERT_EQ(tallies.size(), 1u);
    EXPECT_EQ(tallies[0].args, (std::vector<int>{games_won[0], games_won[1]}));

    // The finished game is closed: a further click changes nothing.
    const std::size_t calls = view_calls().size();
    click_open_game(cell_x(0), cell_y(0));
    EXPECT_EQ(view_calls().size(), calls);
}

std::vector<full_board_case> full_board_cases() {
    std::vector<full_board_case> cases;
    for (int play : {play_human_computer, play_human_human}) {
        // These are the eight sizes that the size choices can give, with odd and even boards among
        // them, since the parity decides who places the last dot.
        for (int n : {4, 5, 6, 7, 8, 9, 10, 20}) {
            cases.push_back({n, play});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SizesAndTypes, FullBoardTest, ::testing::ValuesIn(full_board_cases()),
                         [](const auto &info) {
                             // GoogleTest needs names that are unique and free of spaces, such as
                             // HumanComputer4, so the text from PrintTo wouldn't do.
                             return std::string(info.param.play == play_human_computer
                                                    ? "HumanComputer"
                                                    : "HumanHuman") +
                                    std::to_string(info.param.n);
                         });

// After a finished game a repaint shows an empty board that still takes no clicks; New opens.
TEST_F(TurnTest, ARepaintAfterTheEndKeepsTheGameClosed) {
    play_type = play_human_human;
    start_game_on(4);
    while (game_open == 1 && click_first_empty_cell()) {
    }
    ASSERT_EQ(game_open, 0);

    // With no function to prepare the game, nothing sets game_open, and the new game leaves it at
    // 0.
    new_game_with(nullptr);
    EXPECT_EQ(dots_on_board(), 0);
    EXPECT_EQ(game_open, 0);
    // The repaint has drawn its own calls; without them, an empty record proves that the click did
    // nothing.
    clear_view_calls();
    click_open_game(cell_x(1), cell_y(1));
    EXPECT_TRUE(view_calls().empty());

    new_game_with(open_game);
    // The same cell as in the refused click, so the open flag is what makes the difference.
    click_open_game(cell_x(1), cell_y(1));
    EXPECT_EQ(view_calls_named("draw_dot").size(), 1u);
    EXPECT_EQ(dots_placed, 1);
}

TEST(SettingsTest, MapsEachRadioIdToItsValue) {
    // The ids don't follow the order of the sizes: 1002 gives 5 but 1001 gives 6. An id that isn't
    // a size choice, such as 1034 or 0, gives 0.
    const int sizes[][2] = {{1020, 4}, {1002, 5},  {1001, 6},  {1031, 7}, {1032, 8},
                            {1033, 9}, {1035, 10}, {1036, 20}, {1034, 0}, {0, 0}};
    for (const auto &size : sizes) {
        EXPECT_EQ(grid_size_for_choice(size[0]), size[1]) << size[0];
    }
    // The same ids mean something else here: 1020 is level 1, but size 4 in the table above. An id
    // must therefore go to the function of its own group.
    const int levels[][2] = {{1020, 1}, {1002, 2}, {1001, 3}, {1003, 0}};
    for (const auto &level : levels) {
        EXPECT_EQ(level_for_choice(level[0]), level[1]) << level[0];
    }
}

} // namespace
