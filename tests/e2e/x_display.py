"""x_display: the X side of the end-to-end test: real input through xdotool, screenshots of
the root window, the windows that Wine maps, and the measured frames of Wine's own decorations.

Wine draws the frames itself here (no window manager, Managed=N), so each top-level window of
the program (main window, dialog, menu popup) is one X window of its outer size. Every wait goes
through poll(): its condition is tried until a deadline, and no wait sleeps for a fixed time alone.
"""

import subprocess
import time


class CheckFailed(Exception):
    """A check saw something other than what it expected."""

    def __init__(self, message, screen=None):
        super().__init__(message)
        self.screen = screen


def run(args, timeout=10):
    """Runs a command and returns its standard output as text."""
    done = subprocess.run(
        args, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout, check=False
    )
    return done.stdout.decode("utf-8", "replace")


def xdotool(*args):
    return run(["xdotool", *[str(a) for a in args]])


class Screen:
    """One screenshot of the top-left part of the screen, RGB with 8 bits per channel."""

    def __init__(self, ppm):
        # P6 header: magic, width, height, maximum value, each followed by one blank.
        fields = []
        position = 0
        while len(fields) < 4:
            while ppm[position : position + 1].isspace():
                position += 1
            start = position
            while not ppm[position : position + 1].isspace():
                position += 1
            fields.append(ppm[start:position])
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("not an 8-bit binary PPM")
        self.width = int(fields[1])
        self.height = int(fields[2])
        self.pixels = ppm[position + 1 :]
        self.ppm = ppm

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i : i + 3])

    def crop(self, x, y, width, height):
        """The raw bytes of a rectangle, to compare two pictures of the same thing."""
        rows = []
        for row in range(y, y + height):
            i = 3 * (row * self.width + x)
            rows.append(self.pixels[i : i + 3 * width])
        return b"".join(rows)

    def save(self, path):
        with open(path, "wb") as out:
            out.write(self.ppm)


# The part of the screen that the program's windows use: the 20 x 20 board's window is 500 x 600
# at (0, 0), and its dialogs open inside it.
SHOT_WIDTH = 640
SHOT_HEIGHT = 720


def screenshot():
    ppm = subprocess.run(
        ["import", "-window", "root", "-crop", f"{SHOT_WIDTH}x{SHOT_HEIGHT}+0+0", "+repage",
         "-depth", "8", "ppm:-"],
        stdin=subprocess.DEVNULL, capture_output=True, timeout=10, check=True,
    ).stdout
    return Screen(ppm)


class Pointer:
    """Moves the pointer between two resting points over the main window.

    Wine puts a drawing on the X screen when the program next looks at its messages; a motion
    event over the window makes it look. The resting points lie right of the top panel, where
    nothing that the test reads is drawn (the pointer might be in the picture).
    """

    def __init__(self):
        self.toggle = 0
        self.rest = (200, 70)

    def set_rest(self, x, y):
        self.rest = (x, y)

    def nudge(self):
        self.toggle ^= 1
        x, y = self.rest
        xdotool("mousemove", x + self.toggle, y + self.toggle)

    def click(self, x, y):
        xdotool("mousemove", x, y, "click", 1)


pointer = Pointer()


class Pending:
    """A probe's answer while its condition does not hold yet: what it sees instead (text, or a
    function giving the text, made only if the wait fails) and the screenshot it looked at."""

    def __init__(self, seen=None, screen=None):
        self.seen = seen
        self.screen = screen


def poll(awaited, probe, timeout=10.0, interval=0.05):
    """The one wait of the test: calls probe() every `interval` seconds until it returns
    something other than None, False or a Pending, and returns that. After `timeout` seconds it
    raises CheckFailed naming what was awaited, with what the last Pending saw and its
    screenshot."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result is not None and result is not False and not isinstance(result, Pending):
            return result
        if time.monotonic() > deadline:
            message = f"timed out after {timeout:g} s waiting for {awaited}"
            screen = None
            if isinstance(result, Pending):
                seen = result.seen() if callable(result.seen) else result.seen
                if seen:
                    message += f": {seen}"
                screen = result.screen
            raise CheckFailed(message, screen)
        time.sleep(interval)


def wait_for(awaited, probe, seen=None, timeout=10.0):
    """Polls probe(screen) on fresh screenshots until it returns something other than None or
    False, and returns that; seen(screen) tells a failure what the last screenshot shows."""

    def look():
        pointer.nudge()
        screen = screenshot()
        result = probe(screen)
        if result is None or result is False:
            return Pending(seen and (lambda: seen(screen)), screen)
        return result

    return poll(awaited, look, timeout)


def settle(awaited, probe, until=lambda value: True, quiet=0.4, timeout=10.0):
    """Waits until probe(screen) gives the same value, one for which until(value) holds, on
    screenshots `quiet` seconds apart and returns (value, screen): for pictures that a worker
    thread is still drawing."""
    last = []  # [value, its first screen, when it was first seen]

    def steady():
        pointer.nudge()
        screen = screenshot()
        value = probe(screen)
        now = time.monotonic()
        if not last or value != last[0]:
            last[:] = [value, screen, now]
        elif now - last[2] >= quiet and until(value):
            return value, last[1]
        return Pending(f"the last picture shows {value}", screen)

    return poll(awaited, steady, timeout)


# Windows.


class Window:
    def __init__(self, window_id, x, y, width, height):
        self.id = window_id
        self.x = x
        self.y = y
        self.width = width
        self.height = height

    def __repr__(self):
        return f"window {self.id} at ({self.x}, {self.y}), {self.width} x {self.height}"


def geometry(window_id):
    fields = {}
    for line in xdotool("getwindowgeometry", "--shell", window_id).splitlines():
        key, _, value = line.partition("=")
        fields[key] = value
    if "WIDTH" not in fields:
        return None
    return Window(window_id, int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]),
                  int(fields["HEIGHT"]))


def visible_windows(name_pattern):
    """The mapped X windows whose name matches the anchored pattern."""
    ids = xdotool("search", "--onlyvisible", "--name", name_pattern).split()
    windows = [geometry(i) for i in ids]
    return [w for w in windows if w is not None]


def find_window(name_pattern, timeout=10.0):
    """Waits until exactly one mapped window has the name and returns it."""

    def one():
        windows = visible_windows(name_pattern)
        return windows[0] if len(windows) == 1 else Pending(f"found {windows}")

    return poll(f"one window named {name_pattern}", one, timeout)


def wait_gone(name_pattern, timeout=10.0):
    poll(f"the window named {name_pattern} to close",
         lambda: not visible_windows(name_pattern), timeout)


def unnamed_windows():
    """Ids of the mapped windows without a name: Wine's menu popups (and the root)."""
    ids = xdotool("search", "--onlyvisible", "--name", "").split()
    return {i for i in ids if xdotool("getwindowname", i).strip() == ""}


def wait_new_popup(before, timeout=10.0):
    """Waits for a menu popup that was not mapped in `before` and returns it."""

    def new_popup():
        windows = [geometry(i) for i in unnamed_windows() - before]
        windows = [w for w in windows if w is not None and w.width > 1]
        return windows[0] if windows else None

    return poll("a menu popup to open", new_popup, timeout)


def wait_focus(window_id, timeout=10.0):
    """Waits until the X input focus is on the window: keys typed before would go elsewhere."""

    def focused():
        focus = xdotool("getwindowfocus").strip()
        return focus == str(window_id) or Pending(f"the focus is on window {focus}")

    poll(f"the keyboard focus on window {window_id}", focused, timeout)


def key_to(window_id, *keys):
    """Types keys into a window once it has the focus."""
    wait_focus(window_id)
    xdotool("key", *keys)


# Wine's decorations, measured on the screen.


def is_grey(colour):
    return colour[0] == colour[1] == colour[2]


def runs(values):
    """Groups sorted integers into runs of neighbours: [(first, last), ...] with gaps over 3."""
    groups = []
    for v in values:
        if groups and v - groups[-1][1] <= 3:
            groups[-1][1] = v
        else:
            groups.append([v, v])
    return [tuple(g) for g in groups]


class Frame:
    """A window's decorations as drawn: the frame width, the caption rows and the client
    origin in screen coordinates, measured on a screenshot of the active window.

    The caption is the run of coloured (not grey) rows in the window's middle column; the frame
    is as wide as the caption's top lies below the window's top; one 3D line ends the caption.
    """

    def __init__(self, screen, window):
        self.window = window
        middle = window.x + window.width // 2
        top = None
        for y in range(window.y, window.y + window.height // 2):
            colour = screen.pixel(middle, y)
            if colour is not None and not is_grey(colour):
                top = y
                break
        if top is None:
            raise CheckFailed(f"no caption found in {window}", screen)
        bottom = top
        while not is_grey(screen.pixel(middle, bottom + 1)):
            bottom += 1
        self.border = top - window.y
        self.caption_top = top
        self.caption_bottom = bottom + 1  # the caption's closing line
        self.caption_middle = (top + bottom) // 2
        self.screen = screen

    def caption_buttons(self):
        """The centres of the caption buttons, right to left (close, maximize, minimize): the
        grey runs on the caption's middle row, a run of touching buttons cut into parts as
        wide as the close box."""
        y = self.caption_middle
        x = self.window.x + self.window.width - self.border - 1
        while is_grey(self.screen.pixel(x, y)):  # the frame's edge
            x -= 1
        centres = []
        width = None
        while len(centres) < 3 and x > self.window.x + self.window.width // 2:
            while not is_grey(self.screen.pixel(x, y)):
                x -= 1
            right = x
            while is_grey(self.screen.pixel(x, y)):
                x -= 1
            left = x + 1
            width = width or right - left + 1
            for button_right in range(right, left - 1, -width):
                centres.append(button_right - width // 2)
        return [(px, y) for px in centres[:3]]

    def close_box(self):
        return self.caption_buttons()[0]

    def maximize_box(self):
        return self.caption_buttons()[1]


def menu_bar_items(screen, frame, client_top):
    """The menu bar's titles as screen points to click, left to right: the runs of dark text
    pixels between the caption and the client area."""
    w = frame.window
    columns = []
    for x in range(w.x + frame.border, w.x + w.width - frame.border):
        for y in range(frame.caption_bottom + 1, client_top):
            if sum(screen.pixel(x, y)) < 300:
                columns.append(x)
                break
    middle = (frame.caption_bottom + 1 + client_top) // 2
    return [((a + b) // 2, middle) for a, b in runs(columns)]


def popup_items(screen, popup):
    """A menu popup's items as screen points, top to bottom: the runs of rows with dark text."""
    rows = []
    for y in range(popup.y + 2, popup.y + popup.height - 2):
        for x in range(popup.x + 2, popup.x + popup.width - 2):
            if sum(screen.pixel(x, y)) < 300:
                rows.append(y)
                break
    return [(popup.x + popup.width // 2, (a + b) // 2) for a, b in runs(rows)]


class Dialog:
    """A dialog on the screen, with its client area measured and dialog units converted by the
    ratio of the client size to the template size (no font metrics are assumed)."""

    def __init__(self, caption, template_width, template_height, timeout=10.0):
        self.caption = caption
        pattern = f"^{caption}$"
        self.window = find_window(pattern, timeout)
        screen = wait_for(
            f"dialog {caption}'s caption drawn as active",
            lambda s: s if has_active_caption(s, self.window) else None,
            timeout=timeout,
        )
        frame = Frame(screen, self.window)
        self.left = self.window.x + frame.border
        self.top = frame.caption_bottom + 1
        self.client_width = self.window.width - 2 * frame.border
        self.client_height = self.window.y + self.window.height - frame.border - self.top
        self.template_width = template_width
        self.template_height = template_height

    def point(self, x, y):
        """The screen point of dialog-unit position (x, y)."""
        return (
            self.left + round(x * self.client_width / self.template_width),
            self.top + round(y * self.client_height / self.template_height),
        )

    def click(self, x, y):
        """Clicks at the dialog-unit position (x, y)."""
        pointer.click(*self.point(x, y))

    def key(self, *keys):
        key_to(self.window.id, *keys)

    def wait_closed(self, timeout=10.0):
        wait_gone(f"^{self.caption}$", timeout)


def has_active_caption(screen, window):
    """The caption is coloured (grey when the window is inactive)."""
    colour = screen.pixel(window.x + window.width // 2, window.y + 8)
    return colour is not None and not is_grey(colour)
