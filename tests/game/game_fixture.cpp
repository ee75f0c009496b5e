// game_fixture.cpp: the reset of the global game state between tests, and board helpers.
#include "game_fixture.h"

#include <thread>

#include "board.h"
#include "recording_view.h"
#include "settings.h"
#include "turns.h"
#include "worker_stand_in.h"

namespace {

char window_stand_in;

int size_id_for(int n) {
    switch (n) {
    case 4:
        return size_4;
    case 5:
        return size_5;
    case 6:
        return size_6;
    case 7:
        return size_7;
    case 9:
        return size_9;
    case 10:
        return size_10;
    case 20:
        return size_20;
    default:
        return size_8;
    }
}

} // namespace

window_handle test_window() {
    return reinterpret_cast<window_handle>(&window_stand_in);
}

void GameTest::SetUp() {
    stop_autoplay();
    ASSERT_TRUE(wait_for_worker_threads(10000));
    reset_worker_counts();
    play_type = play_human_computer;
    level_choice = level_1;
    computer_level = 1;
    cell_size = 20;
    set_board_size(8);
    main_window = test_window();
    // A test may have left dots anywhere; a new game clears only its own board.
    for (auto &row : board) {
        for (int &value : row) {
            value = 0;
        }
    }
    games_won[0] = 0;
    games_won[1] = 0;
    current_player = 0;
    game_open = 1;
    new_game();
    clear_view_calls();
}

void GameTest::TearDown() {
    stop_autoplay();
    EXPECT_TRUE(wait_for_worker_threads(10000));
}

void set_board_size(int n) {
    size_choice = size_id_for(n);
    grid_size = n;
    view_width = n * 20 + 100;
    view_height = n * 20 + 200;
}

void set_level(int level) {
    level_choice = level == 3 ? level_3 : level == 2 ? level_2 : level_1;
    computer_level = level;
}

void start_game_on(int n) {
    set_board_size(n);
    new_game();
    clear_view_calls();
}

void put_dots(const std::vector<cell> &cells) {
    for (const cell &dot : cells) {
        board[dot.row][dot.column] = 1;
    }
    dots_placed = dots_on_board();
}

int dots_on_board() {
    const int n = grid_size;
    int dots = 0;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            dots += board[row][column];
        }
    }
    return dots;
}

int cell_x(int column) {
    const int n = grid_size;
    return (view_width - (n + 1) * 20) / 2 + 5 + 20 * column + 10;
}

int cell_y(int row) {
    const int n = grid_size;
    return (view_height - (n + 1) * 20) / 2 + 20 * row + 10;
}

void on_fresh_thread(const std::function<void()> &body) {
    std::thread thread(body);
    thread.join();
}
