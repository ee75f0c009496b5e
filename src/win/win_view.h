// win_view.h: what the GDI view offers the rest of the Windows front end: the window handle
// conversions and the view's colours.
#ifndef KAVELO_WIN_VIEW_H
#define KAVELO_WIN_VIEW_H

#include <windows.h>

#include "front_end.h"

// The game holds the main window as an opaque handle; only the front end knows it is an HWND.
inline HWND to_hwnd(window_handle window) {
    return reinterpret_cast<HWND>(window);
}
inline window_handle to_window_handle(HWND hwnd) {
    return reinterpret_cast<window_handle>(hwnd);
}

// The view's colours; none of them ever changes.
const COLORREF colour_background = RGB(0, 0, 100); // the view, and the text boxes
const COLORREF colour_white = RGB(255, 255, 255);  // grid lines and text
const COLORREF colour_first = RGB(0, 0, 230);      // player 0
const COLORREF colour_second = RGB(200, 0, 200);   // player 1

// The colour of player 0 or 1 (any value but 0 gives player 1's).
inline COLORREF player_colour(int player) {
    return player == 0 ? colour_first : colour_second;
}

#endif
