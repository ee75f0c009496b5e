// computer.cpp: the computer player: a random empty cell, then the searches of its level.
#include "computer.h"

#include <cstdint>

#include "board.h"
#include "front_end.h"
#include "settings.h"
#include "turns.h"

namespace {

// Each thread draws from its own generator, so the worker never disturbs the window thread's
// sequence and every new worker starts the sequence afresh.
thread_local std::uint32_t random_state = 1;

bool has_dot(int column, int row) {
    const int n = grid_size;
    if (column < 0 || row < 0 || column >= n || row >= n) {
        return false;
    }
    return board[row][column] == 1;
}

bool is_empty(int column, int row) {
    return board[row][column] == 0;
}

// Triple search: an empty cell with dots above, left, right and below-right of it.
bool triple_search(cell &found) {
    const int n = grid_size;
    for (int i = 0; i <= n - 3; ++i) {
        for (int j = 1; j <= n - 2; ++j) {
            if (has_dot(j, i) && has_dot(j - 1, i + 1) && has_dot(j + 1, i + 1) &&
                has_dot(j + 1, i + 2) && is_empty(j, i + 1)) {
                found = {j, i + 1};
                return true;
            }
        }
    }
    return false;
}

// Double search: an empty cell beside the middle of a row or a column of three dots.
bool double_search(cell &found) {
    const int n = grid_size;
    for (int i = 0; i <= n - 2; ++i) {
        for (int j = 0; j <= n - 2; ++j) {
            if (i >= 1 && has_dot(j - 1, i) && has_dot(j, i) && has_dot(j + 1, i) &&
                is_empty(j, i + 1)) {
                found = {j, i + 1};
                return true;
            }
            if (j >= 1 && has_dot(j, i - 1) && has_dot(j, i) && has_dot(j, i + 1) &&
                is_empty(j - 1, i)) {
                found = {j - 1, i};
                return true;
            }
            if (i >= 1 && has_dot(j, i - 1) && has_dot(j, i) && has_dot(j, i + 1) &&
                is_empty(j + 1, i)) {
                found = {j + 1, i};
                return true;
            }
        }
    }
    return false;
}

// Single search: an empty corner of a block whose two other dots complete one triangle.
bool single_search(cell &found) {
    const int n = grid_size;
    for (int i = 0; i <= n - 2; ++i) {
        for (int j = 0; j <= n - 2; ++j) {
            if (has_dot(j, i) && has_dot(j + 1, i) && is_empty(j + 1, i + 1)) {
                found = {j + 1, i + 1};
                return true;
            }
            if (has_dot(j, i) && has_dot(j, i + 1) && is_empty(j + 1, i + 1)) {
                found = {j + 1, i + 1};
                return true;
            }
            if (i >= 1 && has_dot(j, i) && has_dot(j + 1, i) && is_empty(j, i - 1)) {
                found = {j, i - 1};
                return true;
            }
            if (has_dot(j, i) && has_dot(j + 1, i + 1) && is_empty(j + 1, i)) {
                found = {j + 1, i};
                return true;
            }
        }
    }
    return false;
}

} // namespace

int random_draw() {
    random_state = random_state * 214013u + 2531011u;
    return static_cast<int>((random_state >> 16) & 0x7FFFu);
}

cell choose_computer_move(cell pick) {
    const int level = computer_level;
    cell found = pick;
    if (level == 3 && triple_search(found)) {
        return found;
    }
    if (level >= 2 && double_search(found)) {
        return found;
    }
    if (single_search(found)) {
        return found;
    }
    return pick;
}

void computer_move() {
    const int n = grid_size;
    while (dots_placed < n * n) {
        const int column = random_draw() % n;
        const int row = random_draw() % n;
        if (board[row][column] != 0) {
            continue;
        }
        const cell chosen = choose_computer_move({column, row});
        draw_dot(main_window, chosen.column, chosen.row);
        score_new_dot(chosen.row, chosen.column);
        board[chosen.row][chosen.column] = 1;
        dots_placed += 1;
        break;
    }
    if (dots_placed >= n * n) {
        finish_game();
    }
}
