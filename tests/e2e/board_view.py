"""board_view: what the game's view should look like, and what a screenshot shows of it.

The layout is computed from the nominal view size (n * 20 + 100) x (n * 20 + 200) in client
coordinates; `MainView` maps it onto the screen through the measured client origin. `BoardModel`
follows the dots that the test sees placed and predicts the triangles, scores and result.
"""

BACKGROUND = (0, 0, 100)
WHITE = (255, 255, 255)
PLAYER_COLOURS = ((0, 0, 230), (200, 0, 200))
COLOUR_NAMES = {
    BACKGROUND: "background",
    WHITE: "white",
    PLAYER_COLOURS[0]: "player 0 blue",
    PLAYER_COLOURS[1]: "player 1 magenta",
}

CELL = 20
GRID_X = 45
GRID_Y = 90
TEXT_HEIGHT = 16  # the rows of a text line that the checks read (the system font's height)
NUMBER_WIDTH = 26  # room for three digits of a panel count


def colour_name(colour):
    return f"{colour} {COLOUR_NAMES.get(colour, '')}".rstrip()


def view_size(n):
    return n * CELL + 100, n * CELL + 200


def cell_centre(column, row):
    return GRID_X + CELL // 2 + CELL * column, GRID_Y + CELL // 2 + CELL * row


def dot_box(column, row):
    """The dot's box (left, top, right, bottom); right and bottom lie outside it."""
    left, top = GRID_X + CELL * column + 6, GRID_Y + CELL * row + 6
    return left, top, left + 10, top + 10


def marker_corners(x, y):
    """A panel marker whose top edge starts at (x, y): right angle at the top right."""
    return (x, y), (x + 10, y), (x + 10, y + 10)


# Points inside a block's square (between the centres of its four cells), one in each quarter
# that its diagonals make, at least 2.8 pixels from every edge and diagonal and 7 pixels from
# every cell centre, so no dot and no outline reaches them.
SAMPLES = {"top": (7, 3), "right": (17, 7), "bottom": (13, 17), "left": (3, 13)}
# The half of a block's square that a triangle covers, named by the corner that it leaves out.
HALF_WITHOUT = {
    "tl": ("right", "bottom"),
    "br": ("top", "left"),
    "bl": ("top", "right"),
    "tr": ("bottom", "left"),
}
OPPOSITE = {"tl": "br", "br": "tl", "tr": "bl", "bl": "tr"}


def block_corners(column, row):
    return {
        "tl": (column, row),
        "tr": (column + 1, row),
        "bl": (column, row + 1),
        "br": (column + 1, row + 1),
    }


class BoardModel:
    """The dots seen on the board and the triangles that they must have earned."""

    def __init__(self, n):
        self.n = n
        self.owner = {}  # cell -> player of its dot
        self.halves = {}  # block -> {corner left out: player}
        self.triangles = []  # (player, three cells)
        self.score = [0, 0]

    def blocks_of(self, cell):
        column, row = cell
        for bc in (column - 1, column):
            for br in (row - 1, row):
                if 0 <= bc < self.n - 1 and 0 <= br < self.n - 1:
                    yield bc, br

    def place(self, cell, player):
        self.owner[cell] = player
        for block in self.blocks_of(cell):
            corners = block_corners(*block)
            filled = [name for name, c in corners.items() if c in self.owner]
            if len(filled) == 3:
                (left_out,) = [name for name in corners if name not in filled]
                self._claim(block, left_out, player)
            elif len(filled) == 4:
                mine = [name for name, c in corners.items() if c == cell][0]
                self._claim(block, OPPOSITE[mine], player)

    def _claim(self, block, left_out, player):
        self.halves.setdefault(block, {})[left_out] = player
        corners = block_corners(*block)
        self.triangles.append((player, [c for name, c in corners.items() if name != left_out]))
        self.score[player] += 1

    def full(self):
        return len(self.owner) == self.n * self.n

    def expected_samples(self, block):
        expected = {name: BACKGROUND for name in SAMPLES}
        for left_out, player in self.halves.get(block, {}).items():
            for name in HALF_WITHOUT[left_out]:
                expected[name] = PLAYER_COLOURS[player]
        return expected


def _inside_margin(point, triangle):
    """The signed distance of point from the nearest edge of triangle (positive inside)."""
    (ax, ay), (bx, by), (cx, cy) = triangle
    px, py = point
    area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
    sign = 1 if area > 0 else -1
    worst = None
    for (x1, y1), (x2, y2) in (((ax, ay), (bx, by)), ((bx, by), (cx, cy)), ((cx, cy), (ax, ay))):
        length = ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5
        d = sign * ((x2 - x1) * (py - y1) - (y2 - y1) * (px - x1)) / length
        worst = d if worst is None else min(worst, d)
    return worst


class MainView:
    """The main window's client area on a screenshot, read in view coordinates."""

    def __init__(self, screen, origin, n):
        self.screen = screen
        self.origin = origin
        self.n = n
        self.width, self.height = view_size(n)

    def pixel(self, x, y):
        return self.screen.pixel(self.origin[0] + x, self.origin[1] + y)

    def crop(self, x, y, width, height):
        return self.screen.crop(self.origin[0] + x, self.origin[1] + y, width, height)

    # Reading the board.

    def occupied(self, cell):
        return self.pixel(*cell_centre(*cell)) != BACKGROUND

    def occupied_cells(self):
        return {
            (c, r) for r in range(self.n) for c in range(self.n) if self.occupied((c, r))
        }

    def has_colour(self, box, colour):
        left, top, right, bottom = box
        return any(
            self.pixel(x, y) == colour for y in range(top, bottom) for x in range(left, right)
        )

    def white_box(self, x, y, width, height):
        """The bounding box (left, top, right, bottom) of the white pixels in a rectangle."""
        xs, ys = [], []
        for yy in range(y, y + height):
            for xx in range(x, x + width):
                if self.pixel(xx, yy) == WHITE:
                    xs.append(xx)
                    ys.append(yy)
        if not xs:
            return None
        return min(xs), min(ys), max(xs) + 1, max(ys) + 1

    def level_line(self):
        """(left edge, picture) of the level line's white pixels, or None."""
        # between the tally counts, whose boxes reach into the level line's rows
        y = self.height - 75
        left = 25 + NUMBER_WIDTH
        box = self.white_box(left, y, self.width - 35 - left, TEXT_HEIGHT)
        if box is None:
            return None
        left, _, right, _ = box
        return left, self.crop(left, y, right - left, TEXT_HEIGHT)

    def number(self, panel, player):
        """The picture of a panel count: panel "score" or "tally", player 0 or 1."""
        x = 25 if player == 0 else self.width - 35
        y = 2 if panel == "score" else self.height - 63
        return self.crop(x, y, NUMBER_WIDTH, TEXT_HEIGHT)

    def result_marker(self):
        """The player whose colour fills the result marker, or None."""
        x, y = self.width // 2 + 34, 66
        colour = self.pixel(x, y)
        for player, c in enumerate(PLAYER_COLOURS):
            if colour == c:
                return player
        return None

    def result_text(self):
        """The white pixels' box on the result line, left of the marker, or None."""
        return self.white_box(0, 60, self.width // 2 + 20, TEXT_HEIGHT)


class Checker:
    """Collects mismatches of one screenshot: (what, view point, expected, seen)."""

    def __init__(self, view):
        self.view = view
        self.misses = []

    def expect(self, what, point, expected):
        seen = self.view.pixel(*point)
        if seen != expected:
            self.misses.append((what, point, expected, seen))

    def expect_not(self, what, point, unexpected):
        seen = self.view.pixel(*point)
        if seen == unexpected:
            self.misses.append((what, point, f"anything but {colour_name(unexpected)}", seen))

    def fail(self, what, detail):
        self.misses.append((what, None, detail, None))

    def report(self):
        lines = []
        for what, point, expected, seen in self.misses[:12]:
            if point is None:
                lines.append(f"{what}: {expected}")
                continue
            x, y = point
            sx, sy = self.view.origin[0] + x, self.view.origin[1] + y
            exp = expected if isinstance(expected, str) else colour_name(expected)
            lines.append(
                f"{what} at view ({x}, {y}) = screen ({sx}, {sy}): expected {exp}, "
                f"seen {colour_name(seen) if seen else seen}"
            )
        if len(self.misses) > 12:
            lines.append(f"... and {len(self.misses) - 12} more")
        return "\n  ".join(lines)

    # Checks of the layout.

    def grid_and_empty_board(self):
        n = self.view.n
        right, bottom = GRID_X + n * CELL, GRID_Y + n * CELL
        for y in range(GRID_Y - 1, bottom + 2):
            for x in range(GRID_X - 1, right + 2):
                on_vertical = (x - GRID_X) % CELL == 0 and GRID_X <= x <= right and (
                    GRID_Y <= y < bottom)
                on_horizontal = (y - GRID_Y) % CELL == 0 and GRID_Y <= y <= bottom and (
                    GRID_X <= x < right)
                expected = WHITE if on_vertical or on_horizontal else BACKGROUND
                self.expect("grid", (x, y), expected)

    def background(self):
        w, h = self.view.width, self.view.height
        for point in ((1, 1), (w - 10, 30), (1, h - 47), (w // 2, 30), (5, h // 2),
                      (w - 10, h // 2), (w // 2 + 30, 62), (w // 2, 84)):
            self.expect("background", point, BACKGROUND)

    def markers(self):
        w, h = self.view.width, self.view.height
        for panel, y in (("score", 5), ("tally", h - 60)):
            for player, x in ((0, 10), (1, w - 50)):
                self.expect(f"{panel} marker of player {player}", (x + 7, y + 3),
                            PLAYER_COLOURS[player])
                self.expect(f"{panel} marker of player {player}", (x + 9, y + 7),
                            PLAYER_COLOURS[player])
                # below the marker's slanted edge: the right angle is at the top right
                self.expect(f"beside the {panel} marker of player {player}", (x + 2, y + 8),
                            BACKGROUND)

    def no_result(self):
        w = self.view.width
        self.expect("result marker (no result yet)", (w // 2 + 34, 66), BACKGROUND)
        box = self.view.result_text()
        if box is not None:
            self.fail("result line", f"text where no result is due, white pixels in {box}")

    def result(self, score):
        w = self.view.width
        if score[0] == score[1]:
            for point in ((w // 2 + 34, 66), (w // 2 + 38, 72)):
                self.expect_not("no marker on a drawn game", point, PLAYER_COLOURS[0])
                self.expect_not("no marker on a drawn game", point, PLAYER_COLOURS[1])
            if self.view.result_text() is None:
                self.fail("result line", 'no text ("Match Nul") on a drawn game')
            return
        winner = 0 if score[0] > score[1] else 1
        self.expect(f"result marker of the winner, player {winner}", (w // 2 + 34, 66),
                    PLAYER_COLOURS[winner])
        self.expect(f"result marker of the winner, player {winner}", (w // 2 + 39, 78),
                    PLAYER_COLOURS[winner])
        self.expect("beside the result marker", (w // 2 + 24, 76), BACKGROUND)
        if self.view.result_text() is None:
            self.fail("result line", 'no text ("Winner ") beside the marker')

    def board(self, model):
        """Every cell and every block against the model: empty cells blank, dots in their
        player's colour where no triangle covers them, each block's triangles in place."""
        n = self.view.n
        for r in range(n):
            for c in range(n):
                left, top, right, bottom = dot_box(c, r)
                if (c, r) not in model.owner:
                    for y in range(top, bottom):
                        for x in range(left, right):
                            self.expect(f"empty cell ({c}, {r})", (x, y), BACKGROUND)
                    continue
                self._dot(model, (c, r))
        for br in range(n - 1):
            for bc in range(n - 1):
                expected = model.expected_samples((bc, br))
                x0, y0 = cell_centre(bc, br)
                for name, (dx, dy) in SAMPLES.items():
                    self.expect(f"block ({bc}, {br}) {name} quarter", (x0 + dx, y0 + dy),
                                expected[name])

    def _dot(self, model, cell):
        """The dot's inner pixels that no triangle reaches hold its player's colour."""
        column, row = cell
        player = model.owner[cell]
        near = [
            [cell_centre(*c) for c in cells]
            for _, cells in model.triangles
            if any(abs(c[0] - column) <= 1 and abs(c[1] - row) <= 1 for c in cells)
        ]
        left, top, right, bottom = dot_box(column, row)
        cx, cy = (left + right - 1) / 2, (top + bottom - 1) / 2
        for y in range(top, bottom):
            for x in range(left, right):
                if (x - cx) ** 2 + (y - cy) ** 2 > 3.2**2:
                    continue  # the outline and the ellipse's edge
                if any(_inside_margin((x, y), t) > -1.5 for t in near):
                    continue
                self.expect(f"dot of player {player} in cell {cell}", (x, y),
                            PLAYER_COLOURS[player])
