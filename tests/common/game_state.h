// game_state.h: the game's settings and state as the tests of every layer (native, the Windows
// program in process, the view) set them up.
#ifndef KAVELO_TESTS_COMMON_GAME_STATE_H
#define KAVELO_TESTS_COMMON_GAME_STATE_H

// The settings and the game state as at program start: Human <> Computer, 8 x 8 with its view
// size, level 1, the whole board empty, both scores and tallies 0, no game open, no dots,
// player 0 to move. Leaves main_window and the worker's flag alone: stop a worker first.
void reset_to_program_start();
// The settings for a board of side n (4 to 10 or 20): its size id, n, a cell size of 20 and the
// view size n * 20 + 100 by n * 20 + 200. Starts no game.
void set_board_size(int n);

#endif
