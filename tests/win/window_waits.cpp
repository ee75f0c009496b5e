// window_waits.cpp: window checks for tests that drive windows from outside.
#include "window_waits.h"

#include <cstring>

// Checks a window's identity and position by exact comparison. The buffers hold 63 characters and
// a terminator, so a longer class name or caption is cut and cannot match.
bool shows_as(HWND window, const char *class_name, const char *caption) {
    char window_class[64] = "";
    char text[64] = "";
    GetClassNameA(window, window_class, sizeof window_class);
    GetWindowTextA(window, text, sizeof text);
    return IsWindowVisible(window) && std::strcmp(window_class, class_name) == 0 &&
           std::strcmp(text, caption) == 0;
}

// One differing side is enough to fail, and the message then gives both rectangles, so a shift can
// be told from a resize.
testing::AssertionResult rect_is(RECT r, int left, int top, int right, int bottom) {
    if (r.left == left && r.top == top && r.right == right && r.bottom == bottom) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the rectangle is (" << r.left << ", " << r.top << ")-("
                                       << r.right << ", " << r.bottom << "), not (" << left << ", "
                                       << top << ")-(" << right << ", " << bottom << ")";
}
