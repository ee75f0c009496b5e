// turns.cpp: game state, new games, a person's move, and the Computer <> Computer worker.
#include "turns.h"

#include <condition_variable>
#include <mutex>

#include "board.h"
#include "computer.h"
#include "front_end.h"
#include "settings.h"

std::atomic<int> current_player{0};
std::atomic<int> dots_placed{0};
std::atomic<int> autoplay_running{0};

namespace {

// One lock keeps a worker's move and turn change apart from each new game and each click.
// The objects are never destroyed: a worker may still run while the process ends.
// It is not recursive: nothing may call MoveWindow, UpdateWindow or a dialog while it is held
// (in a prepare step of new_game_with, say). Each of them can send the window a WM_SIZE or a
// WM_PAINT before it returns, whose answer starts a new game and takes the lock again on the
// same thread.
std::mutex &game_lock = *new std::mutex;
std::condition_variable &worker_ended = *new std::condition_variable;
// 1 from the start of a worker until it has left its loop; guarded by game_lock.
int worker_active = 0;

// Counted, not timed; the volatile counters keep the optimiser from dropping the loop.
void autoplay_pause() {
    for (volatile int outer = 0; outer < 32000; outer = outer + 1) {
        for (volatile int inner = 0; inner < 50; inner = inner + 1) {
        }
    }
}

} // namespace

bool click_to_cell(int x, int y, int &column, int &row) {
    const int n = grid_size;
    const int c = cell_size;
    const int gx = (view_width - (n + 1) * c) / 2 + 5;
    const int gy = (view_height - (n + 1) * c) / 2;
    if (x < gx || x >= gx + n * c || y < gy || y >= gy + n * c) {
        return false;
    }
    column = (x - gx) / c;
    row = (y - gy) / c;
    return true;
}

void new_game() {
    dots_placed = 0;
    clear_view();
    clear_board();
    draw_grid(main_window);
    draw_level_label();
    draw_win_tally();
    current_player = 0;
    if (play_type == play_computer_computer && autoplay_running == 0) {
        autoplay_running = 1;
        worker_active = 1;
        if (!start_worker_thread()) {
            // Without this the game would wait for a worker that never comes; the next new
            // game tries the start again.
            autoplay_running = 0;
            worker_active = 0;
        }
    }
}

void human_click(int x, int y) {
    if (play_type == play_computer_computer) {
        return;
    }
    int column = 0;
    int row = 0;
    if (!click_to_cell(x, y, column, row)) {
        return;
    }
    if (board[row][column] != 0) {
        return;
    }
    if (play_type == play_human_computer) {
        current_player = 0;
    }
    draw_dot(main_window, column, row);
    dots_placed += 1;
    score_new_dot(row, column);
    board[row][column] = 1;
    current_player = (current_player == 0 && play_type == play_human_human) ? 1 : 0;
    if (play_type == play_human_computer) {
        current_player = 1;
        computer_move();
    }
    const int n = grid_size;
    if (dots_placed >= n * n && game_open == 1) {
        finish_game();
    }
}

void autoplay_thread() {
    for (;;) {
        {
            std::lock_guard<std::mutex> hold(game_lock);
            const int n = grid_size;
            // The tests and the clearing of the flag are one step, so no new game can find
            // the flag still set by a worker that has decided to leave.
            if (dots_placed >= n * n || autoplay_running != 1) {
                autoplay_running = 0;
                worker_active = 0;
                worker_ended.notify_all();
                return;
            }
            computer_move();
            current_player = current_player == 0 ? 1 : 0;
        }
        autoplay_pause();
    }
}

void new_game_with(void (*prepare)()) {
    std::lock_guard<std::mutex> hold(game_lock);
    if (prepare != nullptr) {
        prepare();
    }
    new_game();
}

void click_open_game(int x, int y) {
    std::lock_guard<std::mutex> hold(game_lock);
    if (game_open != 0) {
        human_click(x, y);
    }
}

void wait_for_worker_end() {
    std::unique_lock<std::mutex> hold(game_lock);
    worker_ended.wait(hold, [] { return worker_active == 0; });
}

void stop_autoplay() {
    {
        std::lock_guard<std::mutex> hold(game_lock);
        if (autoplay_running == 1) {
            autoplay_running = 0;
        }
    }
    wait_for_worker_end();
}

void hold_game_at_exit() {
    game_lock.lock();
}
