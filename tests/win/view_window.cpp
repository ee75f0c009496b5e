// view_window.cpp: opens the test's main window and reads its pixels back.
#include "view_window.h"

#include "board.h"
#include "front_end.h"
#include "game_state.h"
#include "settings.h"
#include "turns.h"

namespace {

// Opens real windows for a view test and examines their client area. open_view resets the program
// state first, then creates the window and puts its handle in main_window; the pixel checks need
// that handle, so it must run before them. TearDown clears main_window and destroys both windows.
const char window_class[] = "kavelo_view_test";

// No background brush: nothing but the test draws into the client area.
void register_class() {
    static bool registered = false;
    if (registered) {
        return;
    }
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = window_class;
    RegisterClassExA(&wc);
    registered = true;
}

// Lets the window system finish showing the window before the test draws.
void pump_messages() {
    // PeekMessageA returns zero on an empty queue, so the loop ends where GetMessageA would block.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&message);
    }
}

HWND show_window(int x, int w, int h) {
    register_class();
    HWND window = CreateWindowExA(0, window_class, "Kavelo view test", WS_OVERLAPPEDWINDOW, x, 0, w,
                                  h, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window) {
        ShowWindow(window, SW_SHOWNOACTIVATE); // keep the keyboard focus for tests that type
        UpdateWindow(window);
        pump_messages();
    }
    return window;
}

} // namespace

void ViewWindowTest::open_view(int n) {
    reset_to_program_start();
    set_board_size(n);
    width = view_width;
    height = view_height;

    hwnd = show_window(0, width, height);
    // A failure leaves open_view only; the calling test continues unless it checks for it.
    ASSERT_NE(hwnd, nullptr);
    GetClientRect(hwnd, &client);
    main_window = reinterpret_cast<window_handle>(hwnd);
}

void ViewWindowTest::TearDown() {
    // Cleared first, so main_window does not hold the handle of a destroyed window.
    main_window = nullptr;
    if (extra) {
        DestroyWindow(extra);
    }
    if (hwnd) {
        DestroyWindow(hwnd);
    }
}

bool ViewWindowTest::in_client(int x, int y) const {
    // Right and bottom are exclusive: a client 100 wide accepts x from 0 to 99.
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

HWND ViewWindowTest::open_extra_window() {
    extra = show_window(300, 200, 200);
    return extra;
}

POINT ViewWindowTest::first_not_red(RECT box) const {
    // An all-red box returns this exclusive corner unchanged.
    POINT corner{box.right, box.bottom};
    HDC dc = GetDC(hwnd);
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (GetPixel(dc, x, y) != test_red) {
                // The minimums are independent: pixels at (5, 9) and (7, 3) give (5, 3), which may
                // itself be red.
                corner.x = x < corner.x ? x : corner.x;
                corner.y = y < corner.y ? y : corner.y;
            }
        }
    }
    ReleaseDC(hwnd, dc);
    return corner;
}
