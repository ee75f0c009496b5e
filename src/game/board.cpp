// board.cpp: the board, the scoring rule, the end of a game and the tally.
#include "board.h"

#include "settings.h"
#include "turns.h"

// Keeps the board and the scores, and turns a newly placed dot into triangles for the mover. A
// move calls score_new_dot while its cell is still 0 and stores the 1 afterwards. Each triangle
// found goes through claim_triangle, which credits current_player, so the turn must not pass
// before scoring is done. finish_game closes the game and raises games_won, which clear_board
// leaves untouched.
Board board;
int game_score[2];
int games_won[2];
std::atomic<int> game_open{0};

void clear_board() {
    const int n = grid_size;
    // After a change from 20 cells to 4, only indexes 0 to 4 are cleared; old dots further out
    // stay until a larger game clears them.
    for (int row = 0; row <= n; ++row) {
        for (int column = 0; column <= n; ++column) {
            board[row][column] = 0;
        }
    }
    game_score[0] = 0;
    game_score[1] = 0;
    draw_game_scores();
}

namespace {

bool dot_at(int column, int row) {
    return board[row][column] == 1;
}
bool empty_at(int column, int row) {
    return board[row][column] == 0;
}

} // namespace

void score_new_dot(int row, int column) {
    const int n = grid_size;
    const int r = row;
    const int k = column;
    // dot_at and empty_at do no range check, so these flags must come first in the conditions
    // below. With n = 8, k = 0 has no left and k = 7 has no right.
    const bool left = 0 < k && k < n;
    const bool up = 0 < r && r < n;
    const bool right = 0 <= k && k < n - 1;
    const bool down = 0 <= r && r < n - 1;
    if (board[r][k] != 0) {
        return;
    }
    // Each block around the new cell has three checks; at most one of them holds. The order of
    // the checks is the order in which the triangles are claimed and drawn.
    if (left && up && dot_at(k - 1, r - 1) && dot_at(k, r - 1) && empty_at(k - 1, r)) {
        claim_triangle(main_window, k - 1, r - 1, k, r - 1, k, r);
    }
    if (right && up && dot_at(k, r - 1) && dot_at(k + 1, r)) {
        claim_triangle(main_window, k, r - 1, k + 1, r, k, r);
    }
    if (left && down && dot_at(k - 1, r) && dot_at(k - 1, r + 1) && empty_at(k, r + 1)) {
        claim_triangle(main_window, k - 1, r + 1, k - 1, r, k, r);
    }
    if (left && up && dot_at(k - 1, r) && dot_at(k, r - 1)) {
        claim_triangle(main_window, k - 1, r, k, r - 1, k, r);
    }
    if (right && up && dot_at(k, r - 1) && dot_at(k + 1, r - 1) && empty_at(k + 1, r)) {
        claim_triangle(main_window, k, r - 1, k + 1, r - 1, k, r);
    }
    if (left && up && dot_at(k - 1, r - 1) && dot_at(k - 1, r) && empty_at(k, r - 1)) {
        claim_triangle(main_window, k - 1, r, k - 1, r - 1, k, r);
    }
    if (left && down && dot_at(k - 1, r) && dot_at(k, r + 1)) {
        claim_triangle(main_window, k - 1, r, k, r + 1, k, r);
    }
    if (right && down && dot_at(k + 1, r) && dot_at(k, r + 1)) {
        claim_triangle(main_window, k, r + 1, k + 1, r, k, r);
    }
    if (right && down && dot_at(k, r + 1) && dot_at(k + 1, r + 1) && empty_at(k + 1, r)) {
        claim_triangle(main_window, k + 1, r + 1, k, r + 1, k, r);
    }
    if (left && down && dot_at(k - 1, r + 1) && dot_at(k, r + 1) && empty_at(k - 1, r)) {
        claim_triangle(main_window, k - 1, r + 1, k, r + 1, k, r);
    }
    if (right && up && dot_at(k + 1, r - 1) && dot_at(k + 1, r) && empty_at(k, r - 1)) {
        claim_triangle(main_window, k + 1, r - 1, k + 1, r, k, r);
    }
    if (right && down && dot_at(k + 1, r) && dot_at(k + 1, r + 1) && empty_at(k, r + 1)) {
        claim_triangle(main_window, k + 1, r, k + 1, r + 1, k, r);
    }
}

void claim_triangle(window_handle window, int column1, int row1, int column2, int row2, int column3,
                    int row3) {
    game_score[current_player] += 1;
    fill_triangle(window, column1, row1, column2, row2, column3, row3);
    draw_game_scores();
}

void finish_game() {
    const int half_width = view_width / 2;
    // human_click tests this after computer_move, so a game that the computer's dot has finished
    // is not counted twice.
    game_open = 0;
    if (game_score[0] == game_score[1]) {
        draw_centred_text("Match Nul", 60);
        games_won[0] += 1;
        games_won[1] += 1;
    } else {
        const int winner = game_score[0] > game_score[1] ? 0 : 1;
        // The text names no player; the marker's colour shows who won.
        draw_marker(main_window, half_width + 20, 60, half_width + 40, 60, half_width + 40, 80,
                    winner);
        draw_centred_text("Winner ", 60);
        games_won[winner] += 1;
    }
    draw_win_tally();
}
