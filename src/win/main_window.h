// main_window.h: the main window procedure: size, paint, clicks, menu commands and the end.
#ifndef KAVELO_WIN_MAIN_WINDOW_H
#define KAVELO_WIN_MAIN_WINDOW_H

#include <windows.h>

// The main window's fixed outer size for the current board, which is also the view size.
int fixed_width();
int fixed_height();

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

#endif
