// main_window.cpp: the main window procedure: size, paint, clicks, menu commands and the end.
#include "main_window.h"

#include "board.h"
#include "dialogs.h"
#include "resource.h"
#include "settings.h"
#include "startup.h"
#include "turns.h"
#include "win_view.h"

int fixed_width() {
    return grid_size * cell_size + 100;
}
int fixed_height() {
    return grid_size * cell_size + 200;
}

namespace {

// The window's outer size at the screen's top-left corner. A change of size sends a nested
// WM_SIZE, with its new game, before this returns.
void move_to_fixed_place() {
    MoveWindow(to_hwnd(main_window), 0, 0, fixed_width(), fixed_height(), TRUE);
}

// Set inside the new game's step, so that no worker move sees them half-way.
void set_view_and_open() {
    view_width = fixed_width();
    view_height = fixed_height();
    game_open = 1;
}

void clear_and_open() {
    dots_placed = 0;
    game_open = 1;
}

// on_size: every size message puts the window back and starts an open game at the view size.
LRESULT on_size() {
    move_to_fixed_place();
    new_game_with(set_view_and_open);
    return 0;
}

// on_paint: the picture is not kept, so every repaint is a new game; the game stays as open or
// closed as it was.
LRESULT on_paint(HWND window) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    new_game_with(nullptr);
    EndPaint(window, &paint);
    return 0;
}

// on_click: a beep and the cross on every click; a move only while the game is open.
LRESULT on_click(LPARAM lparam) {
    MessageBeep(10);
    const int x = LOWORD(lparam);
    const int y = HIWORD(lparam);
    SetCursor(LoadCursorA(nullptr, IDC_CROSS));
    click_open_game(x, y);
    return 0;
}

LRESULT on_new(HWND window) {
    move_to_fixed_place();
    UpdateWindow(window); // a pending repaint's new game comes first
    new_game_with(clear_and_open);
    return 0;
}

void open_dialog(HWND window, int template_id, DLGPROC procedure) {
    DialogBoxParamA(app_instance, MAKEINTRESOURCEA(template_id), window, procedure, 0);
}

// on_command: the menu and accelerator commands; an id of no command gets the default.
LRESULT on_command(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (LOWORD(wparam)) {
    case IDM_ABOUT:
        open_dialog(window, IDD_ABOUT, about_dialog_proc);
        return 0;
    case IDM_EXIT:
        DestroyWindow(window);
        return 0;
    case IDM_NEW:
        return on_new(window);
    case IDM_LEVEL:
        open_dialog(window, IDD_LEVEL, level_dialog_proc);
        return 0;
    case IDM_TYPE:
        open_dialog(window, IDD_PLAYTYPE, type_dialog_proc);
        return 0;
    case IDM_SIZE:
        open_dialog(window, IDD_SIZETYPE, size_dialog_proc);
        return 0;
    default:
        return DefWindowProcA(window, message, wparam, lparam);
    }
}

} // namespace

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_SIZE:
        return on_size();
    case WM_PAINT:
        return on_paint(window);
    case WM_LBUTTONDOWN:
        return on_click(lparam);
    case WM_COMMAND:
        return on_command(window, message, wparam, lparam);
    case WM_DESTROY:
        PostQuitMessage(0); // a running worker is not waited for
        return 0;
    default:
        return DefWindowProcA(window, message, wparam, lparam);
    }
}
