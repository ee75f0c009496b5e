#!/usr/bin/env python3
"""kavelo_e2e: plays Kavelo as a person does, under Wine on an X server, and checks the picture.

Usage: kavelo_e2e.py --exe kavelo.exe [--out DIR] [--wine LAUNCHER] [--keeper EXE]
                     [--shared-display]

Only real input reaches the program: xdotool clicks on cells, menus opened by mouse and by Alt
keys and arrows, dialog buttons and arrows, Escape and Enter, the About accelerators, Alt+F4.
Screenshots are read pixel by pixel against the layout of the view. A failed check prints the
expected and the seen colour and keeps the screenshot in DIR.

The test runs itself inside a Wine session of its own (scripts/wine-session.sh: a private X
server and a fresh prefix), so that no window of another test lies over the game's or answers
to its name. --shared-display uses the DISPLAY and WINEPREFIX that are set instead.
"""

import argparse
import collections
import os
import subprocess
import sys
import time
import traceback

sys.dont_write_bytecode = True  # keep the source folder clean

import board_view as bv
import x_display as xd
from board_view import BACKGROUND, PLAYER_COLOURS
from x_display import CheckFailed, pointer

HERE = os.path.dirname(os.path.abspath(__file__))

# Dialog templates: caption, size in dialog units, and the centres of the controls clicked.
TYPE_DIALOG = ("Size", 127, 127)
LEVEL_DIALOG = ("Dialog", 130, 135)
SIZE_DIALOG = ("Dialog", 137, 129)
ABOUT_DIALOG = ("About", 126, 86)
TYPE_BUTTONS = {"ok": (85, 22), "human_computer": (40, 75), "human_human": (40, 88),
                "computer_computer": (40, 101)}
LEVEL_BUTTONS = {"ok": (86, 24), "cancel": (86, 40), 1: (55, 73), 2: (55, 85), 3: (55, 97)}
SIZE_BUTTONS = {"ok": (94, 21), 4: (33, 72), 5: (33, 84), 8: (81, 72), 20: (85, 107)}
ABOUT_OK = (62, 57)

# Menu bar titles and the items of each popup, as indexes.
FILE, KAVELO, HELP = 0, 1, 2
POPUP_ITEMS = {FILE: 1, KAVELO: 2, HELP: 1}
SETTINGS_ITEMS = 3

# What a screenshot shows of a game that plays itself.
Progress = collections.namedtuple("Progress", "dots marker text")


class Game:
    """One run of kavelo.exe and its main window as measured on the screen."""

    def __init__(self, launcher, exe, log_path):
        self.log = open(log_path, "ab")
        self.process = subprocess.Popen(
            [*launcher, exe], stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log
        )
        self.n = None
        self.window = None
        self.origin = None
        self.menu = None
        self.frame = None
        self.baseline = None  # the unnamed windows mapped before any menu opened

    def measure(self, n, timeout=20.0):
        """Waits for the main window at its place and size for an n x n board, measures its
        client origin and menu bar, and returns a fresh view of it."""
        width, height = bv.view_size(n)

        def in_place():
            if self.process.poll() is not None:
                raise CheckFailed(f"kavelo.exe ended with exit code {self.process.returncode}")
            windows = xd.visible_windows("^Kavelo$")
            if len(windows) == 1:
                w = windows[0]
                if (w.x, w.y, w.width, w.height) == (0, 0, width, height):
                    return w
            return xd.Pending(f"found {windows}")

        w = xd.poll(f"the main window {width} x {height} at (0, 0) for {n} x {n}", in_place,
                    timeout)
        self.window = w
        self.n = n
        # The pointer rests low on the right of the client area: off the grid, the panels,
        # the menus and their popups.
        pointer.set_rest(w.x + width - 16, w.y + height - 95)
        screen = xd.wait_for(
            "the main window's caption drawn as active",
            lambda s: s if xd.has_active_caption(s, w) else None,
        )
        self.frame = xd.Frame(screen, w)
        self.origin = xd.wait_for(
            f"a client area of the view's background in {w}", self._client_origin)
        screen = xd.screenshot()
        self.menu = xd.menu_bar_items(screen, self.frame, self.origin[1])
        if self.baseline is None:
            self.baseline = xd.unnamed_windows()
        if len(self.menu) != 3:
            raise CheckFailed(f"expected 3 menu bar titles, found {len(self.menu)}", screen)
        return self.view()

    def _client_origin(self, screen):
        """The client area's top-left corner: below the caption and the menu bar, inside the
        frame; it must be the background, and the frame must be as wide on every side."""
        w, f = self.window, self.frame
        middle = w.y + w.height // 2
        left = w.x
        while left < w.x + w.width // 2 and screen.pixel(left, middle) != BACKGROUND:
            left += 1
        top = f.caption_bottom
        while top < w.y + w.height // 2 and screen.pixel(left + 1, top) != BACKGROUND:
            top += 1
        right = w.x + w.width - 1
        while right > left and screen.pixel(right, middle) != BACKGROUND:
            right -= 1
        bottom = w.y + w.height - 1
        while bottom > top and screen.pixel(left + 1, bottom) != BACKGROUND:
            bottom -= 1
        border = left - w.x
        if border != f.border or w.x + w.width - 1 - right != border or (
                w.y + w.height - 1 - bottom != border) or top - f.caption_bottom < 10:
            return None
        return left, top

    def view(self, screen=None, origin=None):
        return bv.MainView(screen or xd.screenshot(), origin or self.origin, self.n)

    def wait_view(self, awaited, probe, seen=None, timeout=10.0, origin=None):
        """Waits until probe(view) holds on a fresh screenshot and returns (result, view);
        seen(view) tells a failure what the last one shows. origin: the client area's, if the
        window is not where it was measured."""
        found = {}

        def on_screen(screen):
            view = self.view(screen, origin)
            result = probe(view)
            if result is not None and result is not False:
                found["view"] = view
                return result
            return None

        result = xd.wait_for(awaited, on_screen, seen and (lambda s: seen(self.view(s, origin))),
                             timeout)
        return result, found["view"]

    def wait_board(self, model, numbers=None, tally=None, timeout=10.0, after=""):
        """Waits until the view shows the model's board, scores (and tally); returns the view.
        after: an earlier input that must have changed nothing, for the report."""
        _, view = self.wait_view(
            f"the board of the moves seen{after}",
            lambda v: not check_board(v, model, numbers, tally).misses,
            lambda v: f"it differs:\n  {check_board(v, model, numbers, tally).report()}",
            timeout)
        return view

    def key(self, *keys):
        """Types keys into the main window once it has the focus."""
        xd.key_to(self.window.id, *keys)

    def click_cell(self, cell, origin=None):
        x, y = bv.cell_centre(*cell)
        origin = origin or self.origin
        pointer.click(origin[0] + x, origin[1] + y)

    def menu_by_mouse(self, title, item, sub_item=None):
        """Opens a menu bar title by mouse and clicks an item (and an item of its submenu)."""
        before = xd.unnamed_windows()
        pointer.click(*self.menu[title])
        popup = xd.wait_new_popup(before)
        items = wait_items(popup, POPUP_ITEMS[title])
        pointer.click(*items[item])
        if sub_item is None:
            return
        submenu = xd.wait_new_popup(before | {popup.id})
        items = wait_items(submenu, SETTINGS_ITEMS)
        pointer.click(*items[sub_item])

    def wait_exit(self, timeout=20.0):
        return xd.poll("kavelo.exe to end", self.process.poll, timeout)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            xd.poll("kavelo.exe to end once killed", self.process.poll, 10)


def wait_items(popup, count, timeout=10.0):
    """Waits until the popup shows `count` items and returns their points. The pointer stays
    where it is: a nudge might land on the popup and highlight an item."""

    def shown():
        screen = xd.screenshot()
        items = xd.popup_items(screen, popup)
        return items if len(items) == count else xd.Pending(f"found {len(items)}", screen)

    return xd.poll(f"{count} items in the menu {popup}", shown, timeout)


class Numbers:
    """The pictures of the panel counts seen so far, by value: one value always shows the same
    picture, in either panel and for either player, and two values never show the same one.
    A picture of a new value counts only once its whole screenshot has passed (commit)."""

    def __init__(self):
        self.pictures = {}
        self.pending = {}

    def check(self, checker, panel, player, value):
        picture = checker.view.number(panel, player)
        what = f"{panel} count of player {player}, due to be {value}"
        known = self.pictures.get(value, self.pending.get(value))
        if known is not None:
            if picture != known:
                checker.fail(what, f"it differs from the picture that {value} showed before")
            return
        for other, seen in list(self.pictures.items()) + list(self.pending.items()):
            if seen == picture:
                checker.fail(what, f"it shows the same picture as {other} did before")
                return
        self.pending[value] = picture

    def commit(self, checker):
        if not checker.misses:
            self.pictures.update(self.pending)
        self.pending = {}


def require(checker, context, numbers=None):
    if numbers is not None:
        numbers.commit(checker)
    if checker.misses:
        raise CheckFailed(f"{context}:\n  {checker.report()}", checker.view.screen)


def check_board(view, model, numbers=None, tally=None):
    """The view against the model's board, scores (and tally)."""
    checker = bv.Checker(view)
    checker.board(model)
    if numbers is not None:
        for player in (0, 1):
            numbers.check(checker, "score", player, model.score[player])
            if tally is not None:
                numbers.check(checker, "tally", player, tally[player])
        numbers.commit(checker)
    return checker


class Scenario:
    """The steps of one session with the program, each relying on the state the last left."""

    def __init__(self, args):
        self.args = args
        self.launcher = args.wine.split() if args.wine else ["/usr/lib/wine/wine64"]
        self.numbers = Numbers()
        self.tally = [0, 0]
        self.level_pictures = {}
        self.level_offset = None  # the level line's left edge less half the view's width
        self.level_pending = {}
        self.game = None

    def start(self):
        self.game = Game(self.launcher, self.args.exe, os.path.join(self.args.out, "game.log"))
        return self.game

    # Checks that several steps share.

    def fresh_view_checker(self, view, level):
        """A new game's picture: background, grid, markers, counts at 0, the level line, the
        tally and no result. What it sees first is kept only by commit()."""
        checker = bv.Checker(view)
        checker.grid_and_empty_board()
        checker.background()
        checker.markers()
        checker.no_result()
        for player in (0, 1):
            self.numbers.check(checker, "score", player, 0)
            self.numbers.check(checker, "tally", player, self.tally[player])
        self.check_level_line(checker, level)
        return checker

    def check_level_line(self, checker, level):
        line = checker.view.level_line()
        if line is None:
            checker.fail("level line", f"no text at y = H - 75 for level {level}")
            return
        left, picture = line
        offset = left - checker.view.width // 2
        if self.level_offset is None:
            self.level_pending["offset"] = offset
        elif offset != self.level_offset:
            checker.fail("level line", f"starts {offset} pixels from the view's middle, "
                         f"{self.level_offset} at first: not centred on the view's width")
        if level in self.level_pictures:
            if picture != self.level_pictures[level]:
                checker.fail("level line", f"differs from the picture of level {level} before")
            return
        for other, seen in self.level_pictures.items():
            if seen == picture:
                checker.fail("level line", f"for level {level} shows level {other}")
        self.level_pending[level] = picture

    def commit(self, checker):
        """Keeps the pictures first seen on a screenshot that passed every check."""
        self.numbers.commit(checker)
        if not checker.misses:
            offset = self.level_pending.pop("offset", None)
            if offset is not None:
                self.level_offset = offset
            self.level_pictures.update(self.level_pending)
        self.level_pending = {}

    def wait_fresh(self, level, timeout=10.0):
        def checked(view):
            checker = self.fresh_view_checker(view, level)
            self.commit(checker)
            return checker

        _, view = self.game.wait_view(
            f"a new {self.game.n} x {self.game.n} game", lambda v: not checked(v).misses,
            lambda v: f"it differs:\n  {checked(v).report()}", timeout)
        return view

    def human_computer_move(self, model, cell, after=""):
        """Clicks an empty cell and waits for the person's dot and the computer's answer, and
        for nothing else to be new: a dot that comes of an earlier input shows by then, since
        the program handles its input in order. after: that earlier input, for the report."""
        before = set(model.owner)
        due = 2 if model.n * model.n - len(before) >= 2 else 1
        self.game.click_cell(cell)
        awaited = f"a dot at {cell} and {due - 1} answer(s) after a click on it{after}"

        def placed(view):
            new = view.occupied_cells() - before
            if len(new) > due:  # dots stay: no later picture can pass
                raise CheckFailed(f"expected {awaited}, new are {sorted(new)}", view.screen)
            if cell in new and len(new) == due:
                return new
            return None

        new, view = self.game.wait_view(
            awaited, placed, lambda v: f"new are {sorted(v.occupied_cells() - before)}")
        model.place(cell, 0)
        for answer in new - {cell}:
            model.place(answer, 1)
        # the move that fills the board raises the tally, which the end of the game checks
        tally = None if model.full() else self.tally
        self.game.wait_board(model, self.numbers, tally, timeout=3, after=after)
        return new - {cell}

    def end_checker(self, view, score, n, tally):
        """The result line and the tally at the end of a game with this score."""
        total = 2 * (n - 1) ** 2
        checker = bv.Checker(view)
        if sum(score) != total:
            checker.fail("triangles", f"{sum(score)} on the full board, {total} due")
        checker.result(score)
        for player in (0, 1):
            self.numbers.check(checker, "tally", player, tally[player])
        return checker

    def tally_after(self, score):
        """The tally once a game with this score has ended: a drawn game counts for both."""
        return [self.tally[0] + (score[0] >= score[1]), self.tally[1] + (score[1] >= score[0])]

    def choose(self, dialog, buttons, choice, confirm):
        """In the settings dialog that was just opened, clicks the radio button of choice and
        closes the dialog by confirm: "ok" clicks its OK button, any other value is a key."""
        shown = xd.Dialog(*dialog)
        shown.click(*buttons[choice])
        if confirm == "ok":
            shown.click(*buttons["ok"])
        else:
            shown.key(confirm)
        shown.wait_closed()

    # The steps.

    def step_start(self):
        game = self.start()
        game.measure(8)
        self.wait_fresh(1)

    def step_level_dialog(self):
        game = self.game
        model = bv.BoardModel(8)
        self.human_computer_move(model, (3, 3))
        game.key("alt+k", "s", "l")  # Kavelo > Settings > Level by its access keys
        self.choose(LEVEL_DIALOG, LEVEL_BUTTONS, 2, "ok")
        self.wait_fresh(2)
        # Cancel by Escape keeps the game and the level
        model = bv.BoardModel(8)
        self.human_computer_move(model, (2, 5))
        game.key("alt+k", "s", "l")
        self.choose(LEVEL_DIALOG, LEVEL_BUTTONS, 3, "Escape")
        view = game.wait_board(model)
        checker = bv.Checker(view)
        self.check_level_line(checker, 2)
        self.commit(checker)
        require(checker, "after the Level dialog's Cancel")
        # OK by Enter
        game.key("alt+k", "s", "l")
        self.choose(LEVEL_DIALOG, LEVEL_BUTTONS, 1, "Return")
        self.wait_fresh(1)

    def step_size_4(self):
        game = self.game
        game.key("alt+k", "s", "s")  # Kavelo > Settings > Size
        self.choose(SIZE_DIALOG, SIZE_BUTTONS, 4, "ok")
        self.game.measure(4)
        self.wait_fresh(1)

    def step_human_computer_game(self):
        self.play_human_computer(4, poke_a_dot=True)

    def play_human_computer(self, n, poke_a_dot=False):
        """Clicks the first empty cell, row by row, until the board is full; then checks the
        result line and the tally. With poke_a_dot, a click on the first dot comes between the
        second and the third move, and must do nothing: no dot, no answer, no score. The third
        move shows that: its dot in the person's colour, one answer and no other change."""
        game = self.game
        model = bv.BoardModel(n)
        order = [(c, r) for r in range(n) for c in range(n)]
        after = ""
        while not model.full():
            self.human_computer_move(model, next(c for c in order if c not in model.owner),
                                     after)
            after = ""
            if poke_a_dot and len(model.owner) == 4:
                game.click_cell(order[0])
                after = f", which follows a click on the dot at {order[0]}"
        tally = self.tally_after(model.score)

        def checked(view):
            checker = self.end_checker(view, model.score, n, tally)
            self.numbers.commit(checker)
            return checker

        game.wait_view(
            f"the end of a Human <> Computer game {model.score[0]} : {model.score[1]}",
            lambda v: not checked(v).misses, lambda v: f"it differs:\n  {checked(v).report()}",
            timeout=5)
        self.tally = tally

    def step_odd_board(self):
        game = self.game
        game.key("alt+k", "s", "s")
        self.choose(SIZE_DIALOG, SIZE_BUTTONS, 5, "ok")
        game.measure(5)
        self.wait_fresh(1)
        # 25 cells: the person's 13th dot fills the board and the computer has no answer
        self.play_human_computer(5)
        game.key("alt+k", "s", "s")
        self.choose(SIZE_DIALOG, SIZE_BUTTONS, 8, "Return")
        game.measure(8)
        self.wait_fresh(1)

    def step_human_human(self):
        game = self.game
        # Kavelo > Settings > Type by mouse; the Type dialog's caption is "Size"
        game.menu_by_mouse(KAVELO, 1, 2)
        self.choose(TYPE_DIALOG, TYPE_BUTTONS, "human_human", "ok")
        self.wait_fresh(1)
        model = bv.BoardModel(4)
        player = 0
        after = ""
        for cell in [(0, 0), (1, 0), (0, 1), (1, 1), (0, 0), (3, 2)]:
            before = set(model.owner)
            game.click_cell(cell)
            if cell in before:
                # a click on a dot changes nothing and the same player is still to move: the
                # next click, handled after it, shows that with its dot in that player's colour
                after = f", which follows a click on the dot at {cell}"
                continue
            game.wait_view(f"a dot at {cell} and no other new one{after}",
                           lambda v: v.occupied_cells() == before | {cell},
                           lambda v: f"new are {sorted(v.occupied_cells() - before)}")
            model.place(cell, player)
            player = 1 - player
            game.wait_board(model, self.numbers, timeout=3, after=after)
            after = ""
        if model.score != [1, 1]:
            raise CheckFailed(f"the test's own moves scored {model.score}, not [1, 1]")

    def step_computer_computer(self):
        game = self.game
        game.menu_by_mouse(KAVELO, 1, 2)
        self.choose(TYPE_DIALOG, TYPE_BUTTONS, "computer_computer", "Return")

        def state(screen):
            view = game.view(screen)
            return Progress(len(view.occupied_cells()), view.result_marker(), view.result_text())

        _, screen = xd.settle(
            "Computer <> Computer to finish a 4 x 4 game", state,
            lambda p: p.dots == 16 and (p.marker is not None or p.text is not None), timeout=60)
        view = game.view(screen)
        model = read_full_board(view)
        self.tally = self.tally_after(model.score)
        checker = self.end_checker(view, model.score, model.n, self.tally)
        for player in (0, 1):
            self.numbers.check(checker, "score", player, model.score[player])
        require(checker, f"the end of a Computer <> Computer game {model.score[0]} : "
                f"{model.score[1]}", self.numbers)

    def step_size_20_and_back(self):
        game = self.game
        game.menu_by_mouse(KAVELO, 1, 2)
        self.choose(TYPE_DIALOG, TYPE_BUTTONS, "human_computer", "ok")
        self.wait_fresh(1)
        game.key("alt+k", "s", "s")
        self.choose(SIZE_DIALOG, SIZE_BUTTONS, 20, "Return")
        game.measure(20)
        self.wait_fresh(1)
        model = bv.BoardModel(20)
        self.human_computer_move(model, (19, 19))
        # Cancel by Escape after a click on 8 x 8: the window, the game and its moves stay
        game.key("alt+k", "s", "s")
        self.choose(SIZE_DIALOG, SIZE_BUTTONS, 8, "Escape")
        game.measure(20)
        game.wait_board(model, self.numbers)
        game.menu_by_mouse(KAVELO, 1, 0)  # Kavelo > Settings > Size by mouse
        self.choose(SIZE_DIALOG, SIZE_BUTTONS, 8, "ok")
        game.measure(8)
        self.wait_fresh(1)

    def step_new(self):
        game = self.game
        model = bv.BoardModel(8)
        self.human_computer_move(model, (7, 0))
        game.menu_by_mouse(KAVELO, 0)  # Kavelo > New
        game.measure(8)
        self.wait_fresh(1)

    def step_window_place(self):
        game = self.game
        model = bv.BoardModel(8)
        self.human_computer_move(model, (4, 4))
        # a drag by the caption leaves the window where it is dropped
        y = game.frame.caption_middle
        xd.xdotool("mousemove", game.window.x + 40, y, "mousedown", 1)
        for step in range(1, 6):
            xd.xdotool("mousemove", game.window.x + 40 + 20 * step, y + 10 * step)
        xd.xdotool("mouseup", 1)

        def dropped():
            w = xd.find_window("^Kavelo$")
            return (w.x, w.y) == (100, 50) or xd.Pending(f"it is at {w}")

        xd.poll("the window dragged by 100, 50 to (100, 50)", dropped)
        # Nothing is due to move it back. A click on an empty cell is handled after all that
        # the drag set off, so once its dot shows at the new place any move back has been made.
        moved = (game.origin[0] + 100, game.origin[1] + 50)
        cell = (0, 7) if (0, 7) not in model.owner else (7, 7)
        game.click_cell(cell, moved)

        def dot_in_place(view):
            # the window is looked up after the screenshot: a dot seen there came first
            w = xd.find_window("^Kavelo$")
            if (w.x, w.y, w.width, w.height) != (100, 50, 260, 360):
                raise CheckFailed(f"after the drag the window went to {w}, not (100, 50)",
                                  view.screen)
            return view.pixel(*bv.cell_centre(*cell)) == PLAYER_COLOURS[0]

        game.wait_view(
            f"the person's dot at {cell} after a click on it at the window's new place",
            dot_in_place,
            lambda v: f"its centre is {bv.colour_name(v.pixel(*bv.cell_centre(*cell)))}",
            origin=moved)
        # New brings it back to the corner with a new game
        game.key("alt+k", "n")
        game.measure(8)
        self.wait_fresh(1)
        # the maximize box: the window keeps its place and size, with a new open game
        model = bv.BoardModel(8)
        self.human_computer_move(model, (5, 1))
        pointer.click(*game.frame.maximize_box())
        game.measure(8)
        self.wait_fresh(1)
        model = bv.BoardModel(8)
        self.human_computer_move(model, (6, 6))

    def step_about(self):
        game = self.game
        game.menu_by_mouse(HELP, 0)
        dialog = xd.Dialog(*ABOUT_DIALOG)
        dialog.click(*ABOUT_OK)
        dialog.wait_closed()
        for keys, close in (("alt+question", "Escape"), ("alt+slash", "Return")):
            game.key(keys)
            dialog = xd.Dialog(*ABOUT_DIALOG)
            dialog.key(close)
            dialog.wait_closed()
        game.measure(8)
        leftover = xd.unnamed_windows() - game.baseline
        if leftover:
            raise CheckFailed(f"menu popups left open after About: {sorted(leftover)}")

    def step_exit_by_menu(self):
        game = self.game
        game.menu_by_mouse(FILE, 0)  # File > Exit
        code = game.wait_exit()
        if code != 0:
            raise CheckFailed(f"File > Exit: exit code {code}, 0 due")

    def step_exit_by_close_box(self):
        game = self.start()
        game.measure(8)
        pointer.click(*game.frame.close_box())
        code = game.wait_exit()
        if code != 0:
            raise CheckFailed(f"the close box: exit code {code}, 0 due")

    def step_exit_by_keys(self):
        game = self.start()
        game.measure(8)
        game.key("alt+f", "x")
        code = game.wait_exit()
        if code != 0:
            raise CheckFailed(f"Alt+F, X: exit code {code}, 0 due")

    def step_exit_by_alt_f4(self):
        game = self.start()
        game.measure(8)
        # on 20 x 20 the worker is still playing when the keys come
        game.key("alt+k", "s", "s")
        self.choose(SIZE_DIALOG, SIZE_BUTTONS, 20, "Return")
        game.measure(20)
        # Kavelo > Settings > Type has no letter of its own: the arrows reach it. In the dialog
        # two steps up from Human <> Computer (over the group box) reach Computer <> Computer.
        game.key("alt+k", "s", "Down", "Down", "Return")
        dialog = xd.Dialog(*TYPE_DIALOG)
        dialog.key("Up", "Up", "Return")
        dialog.wait_closed()
        game.wait_view("Computer <> Computer play under way: dots with no click, the board not "
                       "full", lambda v: 0 < len(v.occupied_cells()) < 400,
                       lambda v: f"{len(v.occupied_cells())} dots")
        game.key("alt+F4")
        code = game.wait_exit()
        if code != 0:
            raise CheckFailed(f"Alt+F4 in Computer <> Computer play: exit code {code}, 0 due")

    def steps(self):
        return [
            ("start: window, grid, panels", self.step_start),
            ("Level dialog: OK, Cancel by Escape, OK by Enter", self.step_level_dialog),
            ("Size dialog: 4 x 4", self.step_size_4),
            ("Human <> Computer game on 4 x 4 to its result and tally",
             self.step_human_computer_game),
            ("Type dialog by mouse: Human <> Human", self.step_human_human),
            ("Computer <> Computer plays a game by itself", self.step_computer_computer),
            ("Size 20 x 20, Cancel by Escape, and back to 8 x 8", self.step_size_20_and_back),
            ("Human <> Computer game on 5 x 5: the person fills the board",
             self.step_odd_board),
            ("New by mouse", self.step_new),
            ("window: a drag moves it, New and the maximize box bring it back",
             self.step_window_place),
            ("About by menu, Alt+? and Alt+/", self.step_about),
            ("File > Exit: exit code 0", self.step_exit_by_menu),
            ("close box: exit code 0", self.step_exit_by_close_box),
            ("Alt+F, X: exit code 0", self.step_exit_by_keys),
            ("Type dialog by keys: Computer <> Computer; Alt+F4 in its play: exit code 0",
             self.step_exit_by_alt_f4),
        ]


def read_full_board(view):
    """A full board's triangles as the screen shows them: every block must show two halves,
    each in one player's colour, split along one of its diagonals."""
    model = bv.BoardModel(view.n)
    checker = bv.Checker(view)
    for r in range(view.n):
        for c in range(view.n):
            if not view.occupied((c, r)):
                checker.fail(f"cell ({c}, {r})", "empty on a finished board")
    for br in range(view.n - 1):
        for bc in range(view.n - 1):
            x0, y0 = bv.cell_centre(bc, br)
            seen = {name: view.pixel(x0 + dx, y0 + dy) for name, (dx, dy) in bv.SAMPLES.items()}
            halves = None
            for split in (("tl", "br"), ("bl", "tr")):
                colours = [seen[bv.HALF_WITHOUT[h][0]] for h in split]
                if all(seen[bv.HALF_WITHOUT[h][0]] == seen[bv.HALF_WITHOUT[h][1]]
                       for h in split) and all(c in PLAYER_COLOURS for c in colours):
                    halves = [PLAYER_COLOURS.index(c) for c in colours]
                    break
            if halves is None:
                checker.fail(f"block ({bc}, {br})",
                             "not two triangles split along a diagonal: " + ", ".join(
                                 f"{k} {bv.colour_name(v)}" for k, v in seen.items()))
                continue
            for player in halves:
                model.score[player] += 1
    require(checker, "the finished board")
    return model


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--exe", required=True)
    parser.add_argument("--out", default=None, help="folder for screenshots and the game's log")
    parser.add_argument("--wine", default=None, help="the command that runs a Windows program")
    parser.add_argument("--keeper", default=None, help="the Wine session's keeper program")
    parser.add_argument("--shared-display", action="store_true",
                        help="use the DISPLAY and WINEPREFIX that are set")
    args = parser.parse_args()
    args.exe = os.path.abspath(args.exe)
    args.out = os.path.abspath(args.out or os.path.join(os.getcwd(), "e2e-output"))
    os.makedirs(args.out, exist_ok=True)

    if not args.shared_display:
        session = os.path.join(HERE, "..", "..", "scripts", "wine-session.sh")
        keeper = ["--keeper", args.keeper] if args.keeper else []
        command = [sys.executable, os.path.abspath(__file__), "--shared-display", "--exe",
                   args.exe, "--out", args.out]
        if args.wine:
            command += ["--wine", args.wine]
        sys.stdout.flush()
        os.execv("/bin/bash", ["bash", session, *keeper, *command])
    if not os.environ.get("DISPLAY") or not os.environ.get("WINEPREFIX"):
        print("kavelo_e2e: --shared-display needs DISPLAY and WINEPREFIX", file=sys.stderr)
        return 2

    scenario = Scenario(args)
    started = time.monotonic()
    failed = None
    for name, step in scenario.steps():
        step_start = time.monotonic()
        try:
            step()
        except CheckFailed as error:
            failed = (name, error)
            break
        except Exception as error:  # a fault of the test itself, or a tool that failed
            traceback.print_exc()
            failed = (name, CheckFailed(f"{type(error).__name__}: {error}"))
            break
        print(f"ok   {name} ({time.monotonic() - step_start:.1f} s)", flush=True)
    if scenario.game is not None:
        scenario.game.kill()
    if failed is None:
        print(f"all steps passed in {time.monotonic() - started:.1f} s")
        return 0
    name, error = failed
    print(f"FAIL {name}: {error}", flush=True)
    screen = error.screen or xd.screenshot()
    base = os.path.join(args.out, "failure")
    screen.save(base + ".ppm")
    if subprocess.run(["convert", base + ".ppm", base + ".png"], check=False).returncode == 0:
        os.remove(base + ".ppm")
        print(f"     screenshot: {base}.png")
    else:
        print(f"     screenshot: {base}.ppm")
    return 1


if __name__ == "__main__":
    sys.exit(main())
