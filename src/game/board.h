// board.h: the board, the scoring rule, the end of a game and the tally of games won.
#ifndef KAVELO_GAME_BOARD_H
#define KAVELO_GAME_BOARD_H

#include <atomic>

#include "front_end.h"

// Indexed [row][column]; 0 empty, 1 a dot of either player. The array is larger than the
// largest board so that a new game can clear the row and the column just beyond the play area.
using Board = int[25][25];

extern Board board;
extern int game_score[2];          // triangles of each player in the current game
extern int games_won[2];           // games won since the program started; a draw counts for both
extern std::atomic<int> game_open; // 1 while the game takes clicks

// Empties rows and columns 0 to n, zeroes both game scores and redraws the score panel.
void clear_board();
// Claims every triangle that a new dot at (row, column) completes. Note: row first, unlike
// every other cell argument. Call it while the cell still holds 0; it never changes board.
void score_new_dot(int row, int column);
// Gives one triangle to current_player and draws it between the three cells' centres.
void claim_triangle(window_handle window, int column1, int row1, int column2, int row2, int column3,
                    int row3);
// Closes the game, draws the result line and raises and redraws the tally.
void finish_game();

#endif
