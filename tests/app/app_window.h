// app_window.h: a fixture that opens the program's own main window in the test process, drives
// it through its window procedure and its dialogs, and reads back what it draws.
#ifndef KAVELO_TESTS_APP_WINDOW_H
#define KAVELO_TESTS_APP_WINDOW_H

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "window_pixels.h"
#include "window_waits.h"

// The dialog that a helper thread finds while the window thread runs its modal loop, and the
// steps that it takes there.
using dialog_steps = std::function<void(HWND dialog)>;

// The visible dialog captioned caption that belongs to thread: other test programs share the
// desktop, and may show a dialog of the same caption at the same time. Null after timeout_ms.
HWND find_thread_dialog(DWORD thread, const char *caption, int timeout_ms);

class AppWindowTest : public ::testing::Test {
  protected:
    // The settings and the game state as at program start, then the main window made as the
    // start-up makes it (class, hidden window, show, update).
    void SetUp() override;
    // Stops a worker, destroys the window and takes its quit message off the queue.
    void TearDown() override;

    // Dispatches this thread's messages until done() holds or timeout_ms have passed; the
    // result is done()'s last value. A quit message is dropped.
    bool pump_until(const std::function<bool()> &done, int timeout_ms);
    // Dispatches until the queue has been empty for quiet_ms.
    void pump_idle(int quiet_ms = 100);

    // Sends command id to the main window. The command's modal dialog, captioned caption, is
    // found by a helper thread, which runs steps on it; returns false when no such dialog
    // showed. A dialog that steps leave open is cancelled, so that the test goes on.
    bool run_dialog(int command, const char *caption, const dialog_steps &steps);
    // What a click on a button does, as the window system does it (from the helper thread).
    static void click(HWND dialog, int id);
    static bool is_checked(HWND dialog, int id);

    void left_click(int x, int y);
    COLORREF pixel(int x, int y) const { return window_pixel(hwnd, x, y); }
    std::vector<COLORREF> capture(RECT box) const { return window_capture(hwnd, box); }
    // What TextOutA draws in white on the view background at (x, y), captured in box (which is
    // painted with the background first). Draws into the window: use it last.
    std::vector<COLORREF> reference_text(RECT box, int x, int y, const char *text) const {
        return window_reference_text(hwnd, box, test_background, x, y, text);
    }
    TEXTMETRICA font_metrics() const { return window_font_metrics(hwnd); }
    // The colour at the middle of the dot box of cell (column, row).
    COLORREF dot_colour(int column, int row) const;
    // The cells of the n x n board whose dot centre has the given colour.
    int cells_in(COLORREF colour) const;
    RECT window_rect() const;
    RECT client_rect() const;

    HWND hwnd = nullptr;
    DWORD window_thread = 0;
};

#endif
