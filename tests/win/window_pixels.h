// window_pixels.h: the colours that the view draws in, and a shown window's pixels read, painted
// and compared with plain GDI text through fresh device contexts of the window.
#ifndef KAVELO_TESTS_WINDOW_PIXELS_H
#define KAVELO_TESTS_WINDOW_PIXELS_H

#include <windows.h>

#include <vector>

const COLORREF test_background = RGB(0, 0, 100);
const COLORREF test_white = RGB(255, 255, 255);
const COLORREF test_first = RGB(0, 0, 230);
const COLORREF test_second = RGB(200, 0, 200);

COLORREF window_pixel(HWND window, int x, int y);
// The pixels of box, row by row.
std::vector<COLORREF> window_capture(HWND window, RECT box);
void window_paint(HWND window, RECT box, COLORREF colour);
// The default font's metrics, as a fresh device context of the window has them.
TEXTMETRICA window_font_metrics(HWND window);
// What TextOutA draws in white on the view background at (x, y), captured in box; box is
// painted with under first. Draws into the window.
std::vector<COLORREF> window_reference_text(HWND window, RECT box, COLORREF under, int x, int y,
                                            const char *text);

#endif
