// game_fixture.cpp: the reset of the global game state between tests, and board helpers.
#include "game_fixture.h"

#include <thread>

#include "board.h"
#include "recording_view.h"
#include "settings.h"
#include "turns.h"
#include "worker_stand_in.h"

namespace {

// Brings the global game state to a known start around each test and helps tests fill a board and
// aim clicks. SetUp ends any worker, resets the state, then starts a game and empties the record,
// so a test sees only its own calls. This char just lends its address as a window handle that
// isn't null.
char window_stand_in;

} // namespace

window_handle test_window() {
    return reinterpret_cast<window_handle>(&window_stand_in);
}

void GameTest::SetUp() {
    stop_autoplay();
    // The counts may be reset only when no worker thread runs, so a timeout ends the setup here.
    ASSERT_TRUE(wait_for_worker_threads(10000));
    reset_worker_counts();
    reset_to_program_start();
    main_window = test_window();
    game_open = 1;
    new_game();
    clear_view_calls();
}

void GameTest::TearDown() {
    stop_autoplay();
    EXPECT_TRUE(wait_for_worker_threads(10000));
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
    // Counted afresh from the board, so a cell listed twice or already set counts once.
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
    // The middle of the cell: with n = 8 and a width of 260, column 0 spans 45 to 64 and gives 55.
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
