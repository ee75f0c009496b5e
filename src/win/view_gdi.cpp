// view_gdi.cpp: the view's layout and its drawing primitives (background, grid, dots,
// triangles, markers) in GDI.
#include "win_view.h"

#include "settings.h"
#include "turns.h"

namespace {

// Filled anew by each call of its operation, in the order of the call's arguments.
POINT marker_points[3];
POINT triangle_points[3];

// The layout follows from the nominal view size, grid_size and cell_size alone, worked out
// afresh at every call. Each division is taken on its own operand and truncates toward zero.

// The grid's top-left corner: the width of n + 1 cells centred on the view, 5 pixels more on x.
int grid_left() {
    int span = (grid_size + 1) * cell_size;
    return (view_width - span) / 2 + 5;
}

int grid_top() {
    int span = (grid_size + 1) * cell_size;
    return (view_height - span) / 2;
}

POINT cell_centre(int column, int row) {
    int c = cell_size;
    return POINT{grid_left() + c / 2 + column * c, grid_top() + c / 2 + row * c};
}

// The dot's bounding box within its cell; (4 * c) / 6 multiplies first: 13 for c = 20, not 12.
RECT dot_box(int column, int row) {
    int c = cell_size;
    int left = grid_left() + column * c;
    int top = grid_top() + row * c;
    return RECT{left + c / 6 + c / 6, top + c / 6 + c / 6, left + c / 6 + (4 * c) / 6,
                top + c / 6 + (4 * c) / 6};
}

// One grid line; LineTo leaves out its end point.
void draw_white_line(window_handle window, int x1, int y1, int x2, int y2) {
    HWND hwnd = to_hwnd(window);
    HDC dc = GetDC(hwnd);
    HPEN pen = CreatePen(PS_SOLID, 0, colour_white);
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, previous);
    DeleteObject(pen);
    ReleaseDC(hwnd, dc);
}

// A filled triangle through points, outlined with the device context's default black pen.
void draw_filled_polygon(window_handle window, const POINT *points, COLORREF colour) {
    HWND hwnd = to_hwnd(window);
    HDC dc = GetDC(hwnd);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ previous = SelectObject(dc, brush);
    Polygon(dc, points, 3);
    SelectObject(dc, previous);
    DeleteObject(brush);
    ReleaseDC(hwnd, dc);
}

} // namespace

void clear_view() {
    HWND hwnd = to_hwnd(main_window);
    HDC dc = GetDC(hwnd);
    HBRUSH brush = CreateSolidBrush(colour_background);
    HGDIOBJ previous = SelectObject(dc, brush);
    // The nominal view is the window's outer size; the client area clips what lies beyond it.
    PatBlt(dc, 0, 0, view_width, view_height, PATCOPY);
    SelectObject(dc, previous);
    DeleteObject(brush);
    ReleaseDC(hwnd, dc);
}

void draw_grid(window_handle window) {
    int n = grid_size;
    int c = cell_size;
    int gx = grid_left();
    int gy = grid_top();
    for (int i = 0; i <= n; ++i) {
        draw_white_line(window, gx + i * c, gy, gx + i * c, gy + n * c);
        draw_white_line(window, gx, gy + i * c, gx + n * c, gy + i * c);
    }
}

void draw_dot(window_handle window, int column, int row) {
    RECT box = dot_box(column, row);
    HWND hwnd = to_hwnd(window);
    HDC dc = GetDC(hwnd);
    HBRUSH brush = CreateSolidBrush(player_colour(current_player));
    HGDIOBJ previous = SelectObject(dc, brush);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
    SelectObject(dc, previous);
    DeleteObject(brush);
    ReleaseDC(hwnd, dc);
}

void fill_triangle(window_handle window, int column1, int row1, int column2, int row2, int column3,
                   int row3) {
    triangle_points[0] = cell_centre(column1, row1);
    triangle_points[1] = cell_centre(column2, row2);
    triangle_points[2] = cell_centre(column3, row3);
    draw_filled_polygon(window, triangle_points, player_colour(current_player));
}

void draw_marker(window_handle window, int x1, int y1, int x2, int y2, int x3, int y3, int player) {
    marker_points[0] = POINT{x1, y1};
    marker_points[1] = POINT{x2, y2};
    marker_points[2] = POINT{x3, y3};
    draw_filled_polygon(window, marker_points, player_colour(player));
}
