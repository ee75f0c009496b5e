// dialogs.h: the Type, Size, Level and About dialog procedures.
#ifndef KAVELO_WIN_DIALOGS_H
#define KAVELO_WIN_DIALOGS_H

#include <windows.h>

// The choice that an open settings dialog shows (a radio button id); committed only on OK,
// and meaningless once its dialog has closed.
extern int type_pending;
extern int size_pending;
extern int level_pending;

// OK stops a running worker, commits the pending choice, opens the game and starts a new game;
// Cancel changes nothing. Each is opened with DialogBoxParamA and ends with 1 (OK) or 0.
INT_PTR CALLBACK type_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK size_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK level_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Ends with IDOK or IDCANCEL; touches nothing of the game.
INT_PTR CALLBACK about_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

#endif
