// computer.h: the computer player, its level searches and the per-thread random draws.
#ifndef KAVELO_GAME_COMPUTER_H
#define KAVELO_GAME_COMPUTER_H

struct cell {
    int column;
    int row;
};

// The next draw, 0 to 32767, of the calling thread's own generator. Every thread starts at
// the same state and nothing seeds it, so every run and every worker draws the same sequence.
int random_draw();

// One move for current_player unless the board is full; finishes the game when the board is
// full at its end, open or not.
void computer_move();
// The cell to play: the first match of the searches that computer_level allows, else pick.
// pick must be an empty cell of the board. Reads the board only.
cell choose_computer_move(cell pick);

#endif
