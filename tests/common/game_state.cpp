// game_state.cpp: the game's settings and state put back to program start, and board sizes.
#include "game_state.h"

#include "board.h"
#include "settings.h"
#include "turns.h"

void reset_to_program_start() {
    play_type = play_human_computer;
    level_choice = level_1;
    computer_level = 1;
    set_board_size(8);
    // A test may have left dots anywhere; a new game clears only its own board.
    for (auto &row : board) {
        for (int &value : row) {
            value = 0;
        }
    }
    game_score[0] = 0;
    game_score[1] = 0;
    games_won[0] = 0;
    games_won[1] = 0;
    game_open = 0;
    dots_placed = 0;
    current_player = 0;
}

void set_board_size(int n) {
    for (const size_entry &entry : size_table) {
        if (entry.n == n) {
            size_choice = entry.size_id;
        }
    }
    grid_size = n;
    cell_size = 20;
    view_width = n * 20 + 100;
    view_height = n * 20 + 200;
}
