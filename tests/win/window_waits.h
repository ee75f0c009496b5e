// window_waits.h: waits that poll, the visible windows of another thread or program, and where
// a window stands, for tests that drive windows from outside their message loop.
#ifndef KAVELO_TESTS_WINDOW_WAITS_H
#define KAVELO_TESTS_WINDOW_WAITS_H

#include <windows.h>

#include <functional>

#include <gtest/gtest.h>

// Checks done() every 10 ms until it holds (true) or timeout_ms have passed (false).
bool poll_until(const std::function<bool()> &done, int timeout_ms);
// Whether window is visible with the window class class_name and the text caption.
bool shows_as(HWND window, const char *class_name, const char *caption);
// Whether r is the rectangle (left, top)-(right, bottom); the failure names all four sides.
testing::AssertionResult rect_is(RECT r, int left, int top, int right, int bottom);

#endif
