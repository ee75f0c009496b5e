// worker_test.cpp: Computer <> Computer play on the worker thread, beside a window thread
// that starts games, clicks and changes settings while the worker plays.
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "board.h"
#include "game_fixture.h"
#include "poll.h"
#include "recording_view.h"
#include "settings.h"
#include "turns.h"
#include "worker_stand_in.h"

namespace {

const std::chrono::milliseconds patience(20000);

// The play type with which the current game started, as the window thread last set it.
int game_play_type = play_human_computer;

// What the window thread's callers set just before a new game.
void open_game() {
    view_width = grid_size * 20 + 100;
    view_height = grid_size * 20 + 200;
    game_open = 1;
    dots_placed = 0;
    game_play_type = play_type;
}

void repaint() {
    game_play_type = play_type;
}

std::size_t count_named(const std::vector<view_call> &calls, const char *name) {
    std::size_t count = 0;
    for (const view_call &call : calls) {
        count += call.name == name ? 1 : 0;
    }
    return count;
}

std::vector<view_call> only_named(const std::vector<view_call> &calls, const char *name) {
    std::vector<view_call> found;
    for (const view_call &call : calls) {
        if (call.name == name) {
            found.push_back(call);
        }
    }
    return found;
}

// The invariants of the shared game state. Call it only while the game stands still: in the
// prepare of new_game_with, or once no worker runs.
void expect_invariants(const std::string &where, bool after_stop = false) {
    const int n = grid_size;
    // A Computer <> Computer game that isn't full always has a worker to play it.
    if (!after_stop && game_play_type == play_computer_computer && dots_placed < n * n) {
        EXPECT_EQ(autoplay_running, 1) << where << ": a game that no worker plays";
    }
    EXPECT_EQ(dots_placed, dots_on_board()) << where;
    EXPECT_LE(dots_placed, n * n) << where;
    EXPECT_TRUE(current_player == 0 || current_player == 1) << where;
    const std::vector<view_call> game = calls_of_current_game();
    const int dots = static_cast<int>(count_named(game, "draw_dot"));
    const int triangles = static_cast<int>(count_named(game, "fill_triangle"));
    EXPECT_EQ(dots, dots_placed) << where;
    EXPECT_EQ(triangles, game_score[0] + game_score[1]) << where;
    std::set<int> movers;
    for (const view_call &call : game) {
        if (call.name == "draw_dot" || call.name == "fill_triangle") {
            movers.insert(call.worker);
        }
    }
    // One game is played by one worker, or on the window thread alone.
    EXPECT_LE(movers.size(), 1u) << where;
    if (!movers.empty()) {
        if (game_play_type == play_computer_computer) {
            EXPECT_NE(*movers.begin(), 0)
                << where << ": a click moved in Computer <> Computer play";
        } else {
            EXPECT_EQ(*movers.begin(), 0) << where << ": a worker moved in another play type";
        }
    }
    EXPECT_EQ(older_worker_dots(), 0) << where << ": two workers played at once";
}

void check_then_open() {
    expect_invariants("before New");
    open_game();
}

void check_then_repaint() {
    expect_invariants("before a repaint");
    repaint();
}

// No two workers ever play at once: no worker draws once a newer one has started, and the dots
// of the worker runs, in the order they were drawn, never return to a run once the next one has
// drawn. And a worker told to stop makes at most one more move.
void expect_workers_one_after_another() {
    std::set<int> done;
    std::map<int, int> after_stop;
    int current = 0;
    for (const view_call &dot : view_calls_named("draw_dot")) {
        if (dot.worker == 0) {
            continue;
        }
        if (dot.running == 0) {
            EXPECT_LE(++after_stop[dot.worker], 1) << "worker " << dot.worker << " went on";
        }
        if (dot.worker == current) {
            continue;
        }
        EXPECT_EQ(done.count(dot.worker), 0u) << "worker " << dot.worker << " played again";
        done.insert(current);
        current = dot.worker;
    }
    EXPECT_EQ(older_worker_dots(), 0);
}

// The settings of a Computer <> Computer game; the next new game starts the worker.
void start_computer_computer(int n, int level) {
    game_play_type = play_human_computer; // the fixture's game
    play_type = play_computer_computer;
    set_board_size(n);
    set_level(level);
    clear_view_calls();
}

struct played_game {
    std::vector<view_call> calls;
    int scores[2];
};

// A game from its start to its end by a new worker; the worker has left when it returns.
played_game play_one_game() {
    const int before = workers_started();
    new_game_with(open_game);
    EXPECT_EQ(workers_started(), before + 1);
    wait_for_worker_end();
    played_game game;
    game.calls = calls_of_current_game();
    game.scores[0] = game_score[0];
    game.scores[1] = game_score[1];
    return game;
}

struct size_and_level {
    int n;
    int level;
};

void PrintTo(const size_and_level &example, std::ostream *out) {
    *out << "n = " << example.n << ", level " << example.level;
}

class ComputerComputerTest : public GameTest,
                             public ::testing::WithParamInterface<size_and_level> {};

TEST_P(ComputerComputerTest, TheWorkerPlaysTheSameWholeGameEveryTime) {
    const int n = GetParam().n;
    start_computer_computer(n, GetParam().level);

    const played_game first = play_one_game();
    EXPECT_EQ(autoplay_running, 0);
    EXPECT_EQ(dots_placed, n * n);
    EXPECT_EQ(dots_on_board(), n * n);
    EXPECT_EQ(game_open, 0);
    const std::vector<view_call> dots = only_named(first.calls, "draw_dot");
    ASSERT_EQ(static_cast<int>(dots.size()), n * n);
    std::set<std::pair<int, int>> cells;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i].colour, static_cast<int>(i % 2)) << "dot " << i;
        EXPECT_EQ(dots[i].worker, 1);
        cells.insert({dots[i].args[0], dots[i].args[1]});
    }
    EXPECT_EQ(static_cast<int>(cells.size()), n * n) << "every cell once";
    EXPECT_EQ(static_cast<int>(count_named(first.calls, "fill_triangle")), 2 * (n - 1) * (n - 1));
    EXPECT_EQ(first.scores[0] + first.scores[1], 2 * (n - 1) * (n - 1));
    const std::vector<view_call> results = only_named(first.calls, "draw_centred_text");
    ASSERT_EQ(results.size(), 1u);
    const bool drawn = first.scores[0] == first.scores[1];
    EXPECT_EQ(results[0].text, drawn ? "Match Nul" : "Winner ");
    EXPECT_EQ(games_won[0] + games_won[1], drawn ? 2 : 1);
    EXPECT_EQ(first.calls.back().name, "draw_win_tally");
    if (n == 4) {
        std::vector<int> opening;
        for (std::size_t i = 0; i < 4; ++i) {
            opening.insert(opening.end(), dots[i].args.begin(), dots[i].args.end());
        }
        EXPECT_EQ(opening, (std::vector<int>{1, 3, 2, 0, 1, 0, 2, 1}));
    }

    // A new worker draws the same sequence, so it plays the same game.
    const played_game second = play_one_game();
    const std::vector<view_call> again = only_named(second.calls, "draw_dot");
    ASSERT_EQ(again.size(), dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_EQ(again[i].args, dots[i].args) << "move " << i;
        EXPECT_EQ(again[i].colour, dots[i].colour) << "move " << i;
        EXPECT_EQ(again[i].worker, 2);
    }
    EXPECT_EQ(second.scores[0], first.scores[0]);
    EXPECT_EQ(second.scores[1], first.scores[1]);
    EXPECT_EQ(autoplay_running, 0);
    EXPECT_TRUE(wait_for_worker_threads(10000));
    EXPECT_EQ(older_worker_dots(), 0);
}

std::vector<size_and_level> all_sizes_and_levels() {
    std::vector<size_and_level> cases;
    for (int n : {4, 5, 6, 7, 8, 9, 10, 20}) {
        for (int level : {1, 2, 3}) {
            cases.push_back({n, level});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, ComputerComputerTest,
                         ::testing::ValuesIn(all_sizes_and_levels()), [](const auto &info) {
                             return "Size" + std::to_string(info.param.n) + "Level" +
                                    std::to_string(info.param.level);
                         });

// Waits until the current game holds at least count dots.
bool wait_for_dots_in_game(int count) {
    return poll_until(
        [count] {
            return static_cast<int>(count_named(calls_of_current_game(), "draw_dot")) >= count;
        },
        static_cast<int>(patience.count()), 1);
}

using WorkerTest = GameTest;

// A repaint or New during play resets the game, and the same worker plays on into it.
TEST_F(WorkerTest, ARepaintOrNewDuringPlayKeepsTheSameWorker) {
    start_computer_computer(20, 2);
    game_open = 0;
    new_game_with(repaint); // a repaint after a finished game: the game stays closed
    ASSERT_EQ(workers_started(), 1);
    ASSERT_TRUE(wait_for_dots_in_game(3));

    new_game_with(check_then_repaint);
    EXPECT_EQ(workers_started(), 1);
    EXPECT_EQ(autoplay_running, 1);
    ASSERT_TRUE(wait_for_dots_in_game(3));
    EXPECT_EQ(game_open, 0) << "a repaint doesn't open the game";

    new_game_with(check_then_open);
    EXPECT_EQ(workers_started(), 1);
    ASSERT_TRUE(wait_for_dots_in_game(3));
    EXPECT_EQ(game_open, 1);

    stop_autoplay();
    expect_invariants("after the stop", true);
    std::vector<view_call> dots = only_named(calls_of_current_game(), "draw_dot");
    ASSERT_GE(dots.size(), 3u);
    EXPECT_EQ(dots[0].colour, 0) << "player 0 opens the new game";
    EXPECT_EQ(dots[1].colour, 1);
    for (const view_call &dot : view_calls_named("draw_dot")) {
        EXPECT_EQ(dot.worker, 1);
    }
    EXPECT_TRUE(view_calls_named("draw_centred_text").empty());
}

// New just after the worker's last move: the worker, in its last pause, finds the new empty
// board and plays it, or has left and a new one starts; either way one worker plays it through.
TEST_F(WorkerTest, ANewGameAtTheEndIsPlayedThrough) {
    int taken_over = 0;
    for (int round = 0; round < 3; ++round) {
        start_computer_computer(4, 1);
        const int before = workers_started();
        new_game_with(open_game);
        ASSERT_TRUE(wait_for_view_calls("draw_centred_text", 1, patience));
        new_game_with(check_then_open);
        wait_for_worker_end();

        expect_invariants("after the second game");
        const std::vector<view_call> game = calls_of_current_game();
        const std::vector<view_call> dots = only_named(game, "draw_dot");
        ASSERT_EQ(dots.size(), 16u);
        EXPECT_EQ(dots[0].colour, 0);
        EXPECT_EQ(count_named(game, "draw_centred_text"), 1u);
        EXPECT_EQ(view_calls_named("draw_centred_text").size(), 2u);
        const int started = workers_started() - before;
        EXPECT_TRUE(started == 1 || started == 2) << started;
        EXPECT_EQ(dots[0].worker, before + started);
        taken_over += started == 1 ? 1 : 0;
        EXPECT_TRUE(wait_for_worker_threads(10000));
    }
    expect_workers_one_after_another();
    // The last pause lasts far longer than the window thread takes to wake up.
    EXPECT_GE(taken_over, 1);
}

// A settings OK stops the worker, and once the stop has returned the stopped worker makes no
// move, not even on the new game that the OK starts at once; exactly one new worker plays it,
// with the new settings, from the start of its random sequence.
TEST_F(WorkerTest, ASettingsChangeStopsTheWorkerFirst) {
    start_computer_computer(20, 3);
    new_game_with(open_game);
    ASSERT_TRUE(wait_for_dots_in_game(4));

    stop_autoplay();
    const std::size_t after_stop = view_calls_named("draw_dot").size();
    EXPECT_EQ(autoplay_running, 0);
    expect_invariants("after the stop", true);
    set_board_size(4);
    set_level(2);
    new_game_with(open_game);
    EXPECT_EQ(workers_started(), 2);
    wait_for_worker_end();
    ASSERT_TRUE(wait_for_worker_threads(10000));
    std::size_t stopped_worker_dots = 0;
    for (const view_call &dot : view_calls_named("draw_dot")) {
        stopped_worker_dots += dot.worker == 1 ? 1 : 0;
    }
    EXPECT_EQ(stopped_worker_dots, after_stop) << "the worker moved after its stop";
    const std::vector<view_call> dots = only_named(calls_of_current_game(), "draw_dot");
    ASSERT_EQ(dots.size(), 16u);
    EXPECT_EQ(dots[0].args, (std::vector<int>{1, 3}));
    EXPECT_EQ(dots[1].args, (std::vector<int>{2, 0}));
    EXPECT_EQ(dots[2].args, (std::vector<int>{1, 0}));
    EXPECT_EQ(dots[3].args, (std::vector<int>{2, 1}));
    EXPECT_EQ(dots[0].worker, 2);
    expect_workers_one_after_another();
}

// Leaving Computer <> Computer play while the worker runs: no computer move lands on the new
// game, and the window thread plays it.
TEST_F(WorkerTest, AChangeOfPlayTypeLeavesNoWorkerMove) {
    start_computer_computer(10, 1);
    new_game_with(open_game);
    ASSERT_TRUE(wait_for_dots_in_game(2));

    stop_autoplay();
    play_type = play_human_computer;
    new_game_with(open_game);
    ASSERT_TRUE(wait_for_worker_threads(10000)); // the stopped worker's thread has returned
    EXPECT_EQ(count_named(calls_of_current_game(), "draw_dot"), 0u);
    click_open_game(cell_x(5), cell_y(5));
    const std::vector<view_call> dots = only_named(calls_of_current_game(), "draw_dot");
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0].worker, 0);
    EXPECT_EQ(dots[1].worker, 0);
    EXPECT_EQ(workers_started(), 1);
    EXPECT_EQ(autoplay_running, 0);
    expect_invariants("after the click");
}

// A failed start leaves no flag behind: the next new game tries again and starts the worker.
TEST_F(WorkerTest, AFailedStartIsTriedAgainByTheNextNewGame) {
    start_computer_computer(4, 1);
    fail_next_worker_start();
    new_game_with(open_game);
    EXPECT_EQ(autoplay_running, 0);
    EXPECT_EQ(workers_started(), 0);
    stop_autoplay(); // nothing to wait for
    wait_for_worker_end();
    EXPECT_EQ(view_calls_named("draw_dot").size(), 0u);

    new_game_with(open_game);
    EXPECT_EQ(workers_started(), 1);
    wait_for_worker_end();
    EXPECT_EQ(dots_placed, 16);
    EXPECT_EQ(view_calls_named("draw_dot").size(), 16u);
    EXPECT_EQ(autoplay_running, 0);
}

// A window thread that starts games, clicks and changes the settings while the worker plays;
// the invariants hold at every step.
TEST_F(WorkerTest, TheWindowThreadAndTheWorkerShareTheGame) {
    std::mt19937 choose(20261221);
    const int sizes[] = {4, 4, 5, 6, 8, 20};
    start_computer_computer(4, 1);
    new_game_with(check_then_open);
    int stops = 0;
    for (int step = 0; step < 400; ++step) {
        const std::string where = "step " + std::to_string(step);
        switch (choose() % 6) {
        case 0:
            new_game_with(check_then_open);
            break;
        case 1:
            new_game_with(check_then_repaint);
            break;
        case 2:
        case 3: {
            const int n = grid_size;
            const int column = static_cast<int>(choose() % n);
            const int row = static_cast<int>(choose() % n);
            click_open_game(cell_x(column), cell_y(row));
            break;
        }
        case 4: {
            // A settings OK: stop, commit one choice, start the new game.
            stop_autoplay();
            ++stops;
            EXPECT_EQ(autoplay_running, 0) << where;
            expect_invariants(where + ", stopped", true);
            switch (choose() % 4) {
            case 0:
                set_board_size(sizes[choose() % 6]);
                break;
            case 1:
                set_level(static_cast<int>(choose() % 3) + 1);
                break;
            case 2:
                play_type = choose() % 2 == 0 ? play_human_computer : play_human_human;
                break;
            default:
                play_type = play_computer_computer;
                break;
            }
            // The old board's size may have changed: the check above was the last for it.
            new_game_with(open_game);
            break;
        }
        default:
            std::this_thread::sleep_for(std::chrono::microseconds(choose() % 3000));
            break;
        }
    }
    stop_autoplay();
    expect_invariants("at the end", true);
    ASSERT_TRUE(wait_for_worker_threads(10000));
    expect_workers_one_after_another();
    EXPECT_GT(stops, 0);
    EXPECT_GT(workers_started(), 1);
}

// At program exit the window thread holds the game: the worker finishes the move it is making
// and starts no other; after its pause it blocks on the held game. Run in a child process,
// since the game stays held.
TEST_F(WorkerTest, AtExitTheWorkerStartsNoFurtherMove) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            start_computer_computer(20, 1);
            new_game_with(open_game);
            if (!wait_for_dots_in_game(2)) {
                std::exit(2);
            }
            hold_game_at_exit();
            const std::size_t held = view_calls_named("draw_dot").size();
            if (!wait_until_newest_worker_blocks(10000)) {
                std::exit(3);
            }
            std::exit(view_calls_named("draw_dot").size() == held ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
