// window_waits.h: the visible windows of another thread or program and where a window stands,
// for tests that drive windows from outside their message loop, with the polling wait.
#ifndef KAVELO_TESTS_WINDOW_WAITS_H
#define KAVELO_TESTS_WINDOW_WAITS_H

#include <windows.h>

#include <functional>

#include <gtest/gtest.h>

#include "poll.h"

// Whether window is visible with the window class class_name and the text caption.
bool shows_as(HWND window, const char *class_name, const char *caption);
// Whether r is the rectangle (left, top)-(right, bottom); the failure names all four sides.
testing::AssertionResult rect_is(RECT r, int left, int top, int right, int bottom);

#endif
