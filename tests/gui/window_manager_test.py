#!/usr/bin/env python3
"""The laboratory's windows under a real window manager.

First, on the empty experiment, Tab from the experiment canvas round to it again shows the
focus on a control in sight each time, in reading order (the settings panel's value boxes,
the toolbar's buttons, the tool box at the chosen tool, the canvas).

Starts the program on a virtual X display of its own with openbox, at 1280x800 and at
1024x768. The main window, restored from its maximised start, lies wholly on the screen
with its frame at its designed size. An experiment of 19 resistors in series, opened from
the menu, gives a schematic wider than the screen: its window lies wholly on the screen,
its canvas scrolls to the diagram's right edge, and its exit button and Escape close it.
It then places an ammeter, a resistance box, a multimeter and a source with the tool
buttons; on the save question of 新建, 打开 and 退出 that follows, Escape and the close
box stop the command and keep the experiment, and the open dialog shown /proc answers
Escape; the parameter dialog opened from the settings panel has a fixed size without a
maximise action or a resize handle, and comes back at once when the window manager
minimises it (openbox offers that on every dialog); the parameter dialog, the message box
of a wrong value typed into it and the about box are dialogs by type asking for a close
button alone, framed with a title bar, allowed to be closed and moved, and have the
keyboard focus as soon as they are shown; the instrument windows, opened with right
clicks, belong to the main window, stay wholly on the screen with their frames, have fixed
sizes without a maximise action, stay above the main window after a click on the canvas
and are minimised with it; the schematic window's title bar is on the screen.

Before all that, started under a limit on the size of files smaller than any file it writes,
the program comes up, leaves no desktop launcher, and a save of an experiment tells of its
failure, leaves nothing behind and keeps the experiment modified, the program running.

Where metacity is installed, the save question, the dialogs and the instrument windows are
checked under it too (at 1024x768): window managers differ most in how they frame and focus dialogs.

Every wait is for a condition on the screen or in the window manager's properties, with
a limit far beyond what a loaded machine needs, never a fixed pause.

Usage: window_manager_test.py PROGRAM. Exit 0 passed, 1 failed, 77 skipped (tools missing).
Every process it starts dies with it (own process groups, killed on the way out, and a
parent-death signal in case this script is killed itself).
"""

import contextlib
import ctypes
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SIZES = [(1280, 800), (1024, 768)]
TOOLS = ["Xvfb", "openbox", "xdotool", "xprop", "xwininfo"]
MAIN_TITLE = "翠岭格物坊 V3.7"
DESIGNED_CLIENT_HEIGHT = 529  # the main window's minimum height less its menu bar
DIAL, MULTIMETER, BOX, SCHEMATIC = "电流表1", "多用表1设置面板", "电阻箱1设置面板", "电路图"
OPEN_DIALOG, PARAM_DIALOG = "打开实验文件：", "修改电源电压"
SERIES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "series19.aie")
SERIES_CANVAS = (19 * 96 + 60, 200)  # its schematic: 19 grid units and the margins, at least 200 high
LEAD_Y = 90  # between the resistors' row and the source's row only the two leads are drawn
# Tool buttons (x, y of their centres in the main window's central area, below the menu).
TOOL_AT = {"电源": (43, 212), "电阻箱": (43, 308), "电流表": (43, 404), "多用表": (43, 452)}
CANVAS_AT = (84, 48)  # the experiment canvas in the central area
VOLTAGE_BOX = (60 + 34, 44 + 72 + 10)  # "电压编辑框" in the settings panel, right of its left edge
# Tab stops, in the central area: the value boxes (x, y, width, height in the settings panel,
# whose top is at PANEL_TOP), the toolbar's strip and its buttons, the select tool.
PANEL_TOP = 44
VALUE_BOXES = [("电压编辑框", (60, 72, 68, 20)), ("电阻值编辑框", (60, 92, 68, 20)), ("触点位编辑框", (81, 112, 47, 20)),
               ("额压编辑框", (80, 132, 48, 20)), ("额流编辑框", (80, 152, 48, 20))]
TOOLBAR_WIDTH, TOOLBAR_HEIGHT, TOOLBAR_BUTTONS = 679, 28, 8
SELECT_TOOL = (5, 78, 77, 24)
BLACK = 0x000000
QUIET = 0.5           # seconds without a change on the screen that show the program is done drawing
# Seconds for any one condition. Every wait is for the condition itself, so a passing run
# is as fast as the machine allows; the limit is far beyond what any condition that does
# come takes on a heavily loaded machine (the whole test took about 3 minutes at a load of
# 22 to 28 on 8 cores), so that the test fails on a fault and not on a busy machine.
WAIT = 120.0

children = []
failures = []


class TestFailure(Exception):
    pass


def die_with_parent():
    # Runs in the child: killed when this script dies, however it dies.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def start(args, env, file_size_limit=None, **kw):
    def prepare():
        die_with_parent()
        if file_size_limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))

    # Signals this script ignores (Python ignores SIGXFSZ) are given back their defaults in
    # the child (restore_signals), so what the program does about them is its own.
    p = subprocess.Popen(args, env=env, start_new_session=True, preexec_fn=prepare, restore_signals=True,
                         stdin=subprocess.DEVNULL, **kw)
    children.append(p)
    return p


def stop_all():
    for p in reversed(children):
        if p.poll() is None:
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    deadline = time.time() + 5
    for p in reversed(children):
        try:
            p.wait(max(0.1, deadline - time.time()))
        except subprocess.TimeoutExpired:
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            p.wait()
    children.clear()


def wait_for(what, condition, timeout=WAIT):
    deadline = time.time() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.time() > deadline:
            raise TestFailure("timed out waiting for " + what)
        time.sleep(0.05)


class Spy:
    """The values a property of a window takes from now on, each change as it comes (xprop
    -spy), so that a change the program undoes at once is seen all the same."""

    def __init__(self, d, window, name):
        # Line by line: into a pipe xprop would hold its output back in a buffer.
        self.process = start(["stdbuf", "-oL", "xprop", "-spy", "-id", str(window), name], d.env,
                             stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, encoding="utf-8", errors="replace")
        self.lines = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line)

    def seen(self, *texts):
        """Whether lines holding these texts came, in this order."""
        i = 0
        for line in list(self.lines):
            if i < len(texts) and texts[i] in line:
                i += 1
        return i == len(texts)

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
        self.process.wait()


class XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Display:
    def __init__(self, number, env, size):
        self.env = dict(env, DISPLAY=":%d" % number)
        self.size = size

    def run(self, *args):
        r = subprocess.run(list(args), env=self.env, capture_output=True, encoding="utf-8",
                           errors="replace", timeout=WAIT)
        return r.stdout if r.returncode == 0 else ""

    def prop(self, window, name):
        args = ["xprop", "-root"] if window is None else ["xprop", "-id", str(window)]
        return self.run(*args, name)

    def windows(self):
        """Client windows from bottom to top, as the window manager stacks them."""
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", self.prop(None, "_NET_CLIENT_LIST_STACKING"))]

    def active(self):
        m = re.search(r"0x[0-9a-f]+", self.prop(None, "_NET_ACTIVE_WINDOW"))
        return int(m.group(0), 16) if m else None

    def name(self, window):
        m = re.search(r'= "(.*)"', self.prop(window, "_NET_WM_NAME"))
        return m.group(1) if m else None

    def find(self, title):
        for w in self.windows():
            if self.name(w) == title:
                return w
        return None

    def client(self, window):
        """x, y, width, height of the client area on the screen."""
        text = self.run("xwininfo", "-id", str(window))
        fields = ["Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"]
        values = [re.search(r"%s:\s+(-?\d+)" % re.escape(f), text) for f in fields]
        if not all(values) or "IsViewable" not in text:
            return None
        return tuple(int(v.group(1)) for v in values)

    def frame(self, window):
        """x, y, width, height of the frame, title bar and borders included."""
        client = self.client(window)
        m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", self.prop(window, "_NET_FRAME_EXTENTS"))
        if not client or not m:
            return None
        left, right, top, bottom = (int(g) for g in m.groups())
        x, y, w, h = client
        return (x - left, y - top, w + left + right, h + top + bottom)

    def focus(self):
        """The window that has the keyboard focus."""
        m = re.search(r"\d+", self.run("xdotool", "getwindowfocus", "-f"))
        return int(m.group(0)) if m else None

    def framed(self, window):
        """Whether the window manager put the window into a frame of its own (its parent is
        not the root) with a title bar above it."""
        tree = self.run("xwininfo", "-tree", "-id", str(window))
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
        root = re.search(r"Root window id: (0x[0-9a-f]+)", tree)
        extents = self.extents(window)
        return bool(parent and root and parent.group(1) != root.group(1) and extents and extents[2] >= 10)

    def menu_shown(self):
        """Whether one of the program's menus has dropped down: a window of the program shown
        past the window manager (override-redirect) that is no tooltip (the toolkit names a
        menu's type only the first time it shows it)."""
        for w in re.findall(r"\d+", self.run("xdotool", "search", "--onlyvisible", "--class", "circuitlab")):
            info = self.run("xwininfo", "-id", w)
            if ("Override Redirect State: yes" in info and "IsViewable" in info
                    and "TOOLTIP" not in self.prop(int(w), "_NET_WM_WINDOW_TYPE")):
                return True
        return False

    def transient_for(self, window):
        m = re.search(r"0x[0-9a-f]+", self.prop(window, "WM_TRANSIENT_FOR"))
        return int(m.group(0), 16) if m else None

    def size_hints(self, window):
        text = self.prop(window, "WM_NORMAL_HINTS")
        sizes = {}
        for kind in ("minimum", "maximum"):
            m = re.search(r"program specified %s size: (\d+) by (\d+)" % kind, text)
            sizes[kind] = (int(m.group(1)), int(m.group(2))) if m else None
        return sizes

    def allowed(self, window):
        return set(re.findall(r"_NET_WM_ACTION_\w+", self.prop(window, "_NET_WM_ALLOWED_ACTIONS")))

    def iconic(self, window):
        return "Iconic" in self.prop(window, "WM_STATE")

    def move(self, x, y):
        # A synchronous move to where the pointer already is would wait for a motion that never comes.
        m = re.search(r"x:(-?\d+) y:(-?\d+)", self.run("xdotool", "getmouselocation"))
        if not m or (int(m.group(1)), int(m.group(2))) != (x, y):
            self.run("xdotool", "mousemove", "--sync", str(x), str(y))

    def click(self, x, y, button=1, times=1):
        self.move(x, y)
        self.run("xdotool", "click", "--repeat", str(times), "--delay", "80", str(button))

    def drag(self, start, end):
        self.move(*start)
        self.run("xdotool", "mousedown", "1", "mousemove", "--sync", str((start[0] + end[0]) // 2), str(end[1]),
                 "mousemove", "--sync", str(end[0]), str(end[1]), "mouseup", "1")

    def type(self, text):
        self.run("xdotool", "type", "--delay", "10", text)

    def motif_functions(self, window):
        """The functions the program asks the window manager for (_MOTIF_WM_HINTS)."""
        m = re.search(r"= (0x[0-9a-f]+), (0x[0-9a-f]+)", self.prop(window, "_MOTIF_WM_HINTS"))
        return int(m.group(2), 16) if m and int(m.group(1), 16) & 1 else None

    def extents(self, window):
        m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", self.prop(window, "_NET_FRAME_EXTENTS"))
        return tuple(int(g) for g in m.groups()) if m else None

    def maximised(self, window):
        return "MAXIMIZED_VERT" in self.prop(window, "_NET_WM_STATE")

    def pixel(self, x, y):
        """The screen's colour at (x, y) as 0xRRGGBB; None off the screen."""
        if not (0 <= x < self.size[0] and 0 <= y < self.size[1]):
            return None
        if not hasattr(self, "_x11"):
            x11 = ctypes.CDLL("libX11.so.6")
            x11.XOpenDisplay.restype = ctypes.c_void_p
            x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
            x11.XDefaultRootWindow.restype = ctypes.c_ulong
            x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
            x11.XGetImage.restype = ctypes.c_void_p
            x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
            x11.XGetPixel.restype = ctypes.c_ulong
            x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
            x11.XDestroyImage.argtypes = [ctypes.c_void_p]
            x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
            self._display = x11.XOpenDisplay(self.env["DISPLAY"].encode())
            if not self._display:
                raise TestFailure("cannot read the screen's pixels")
            self._x11 = x11
        x11 = self._x11
        image = x11.XGetImage(self._display, x11.XDefaultRootWindow(self._display), x, y, 1, 1,
                              0xFFFFFFFF, 2)  # ZPixmap
        value = x11.XGetPixel(image, 0, 0) & 0xFFFFFF
        x11.XDestroyImage(image)
        return value

    def grab(self, x, y, width, height):
        """The screen's pixels in the rectangle, row by row, 4 bytes each."""
        if not hasattr(self, "_x11"):
            self.pixel(0, 0)  # opens the connection
        x11 = self._x11
        address = x11.XGetImage(self._display, x11.XDefaultRootWindow(self._display), x, y, width, height,
                                0xFFFFFFFF, 2)  # ZPixmap
        if not address:
            raise TestFailure("cannot read the screen's pixels")
        image = ctypes.cast(address, ctypes.POINTER(XImage)).contents
        if image.bits_per_pixel != 32:
            raise TestFailure("unexpected screen depth: %d bits per pixel" % image.bits_per_pixel)
        rows = [ctypes.string_at(image.data + r * image.bytes_per_line, width * 4) for r in range(height)]
        x11.XDestroyImage(address)
        return rows

    def close(self):
        if hasattr(self, "_x11"):
            self._x11.XCloseDisplay(self._display)
            del self._x11

    def key(self, *keys):
        self.run("xdotool", "key", *keys)


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAILED: " + message, flush=True)
    return condition


def open_display(width, height, home):
    read_fd, write_fd = os.pipe()
    env = dict(os.environ)
    start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % (width, height),
           "-nolisten", "tcp", "-noreset"], env, pass_fds=(write_fd,),
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise TestFailure("the virtual display did not start")
    for variable in ("QT_QPA_PLATFORM", "LC_ALL", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
        env.pop(variable, None)
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8", QT_QPA_PLATFORM="xcb")
    return Display(int(number), env, (width, height))


@contextlib.contextmanager
def program_on_display(program, width, height, wm="openbox", file_size_limit=None, prepare=None):
    """The program started in a new home on a virtual display of its own, under the window
    manager (and the limit on the size of files, if one is given). `prepare(home, env)`, where
    given, readies the home and the program's environment once the window manager runs, and
    gives the program to start and the folder to start it from (the home otherwise). Gives the
    display, the program's process and the home; the program's output is shown where a check
    failed."""
    with tempfile.TemporaryDirectory(prefix="lab-gui-") as home:
        try:
            d = open_display(width, height, home)
            d.wm = wm
            start([wm], d.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for("the window manager", lambda: "window id" in d.prop(None, "_NET_SUPPORTING_WM_CHECK"))
            cwd = home
            if prepare:
                program, cwd = prepare(home, d.env)
            log_path = os.path.join(home, "program.log")
            failed_before = len(failures)
            with open(log_path, "w") as log:
                process = start([program], d.env, file_size_limit=file_size_limit, cwd=cwd, stdout=log,
                                stderr=subprocess.STDOUT)
            raised = True
            try:
                yield d, process, home
                raised = False
            finally:
                d.close()
                if raised or len(failures) > failed_before:
                    with open(log_path, errors="replace") as log:
                        print("program output:\n" + log.read(), flush=True)
        finally:
            stop_all()


def run_size(program, width, height, wm="openbox"):
    """Everything under openbox; under another window manager the dialogs and the instrument
    windows, whose frames are the window manager's."""
    print("== %s %dx%d" % (wm, width, height), flush=True)
    with program_on_display(program, width, height, wm) as (d, _, home):
        main = wait_for("the main window", lambda: d.find(MAIN_TITLE))
        wait_maximised(d, main, width)
        if wm == WINDOW_MANAGERS[0]:
            check_tab_order(d, main)
            check_restored_main_window(d, main, width, height)
            check_wide_schematic(d, main, width, height, home)
            check_file_dialog_frame(d, main)
            check_windows(d, main, width, height)
        else:
            on_canvas, panel_left = place_components(d, main)
            check_save_question(d, main)
            check_dialog_frames(d, main, panel_left)
            open_instrument_windows(d, on_canvas)


FILE_SIZE_LIMIT = 16  # bytes: less than the desktop launcher, the settings or an experiment file
SAVE_DIALOG, SAVE_FAILED = "保存实验文件：", "提示"


def run_under_file_size_limit(program, width, height):
    """Under a limit on the size of files (ulimit -f) the program starts in a new home, where it
    would write its desktop launcher, and keeps running: a write beyond the limit fails like
    any other. Its save of an experiment beyond the limit tells of the failure and leaves
    nothing in the folder, and the experiment is still modified (新建 asks to save it)."""
    print("== openbox %dx%d, files limited to %d bytes" % (width, height, FILE_SIZE_LIMIT), flush=True)
    with program_on_display(program, width, height, file_size_limit=FILE_SIZE_LIMIT) as (d, process, home):
        running = lambda: process.poll() is None
        main = wait_for("the main window", lambda: d.find(MAIN_TITLE) or not running())
        check(running(), "the program started under the limit; it ended with %s" % process.poll())
        if not running():
            return
        desktop = os.path.join(home, "Desktop")
        check(not os.path.isdir(desktop) or os.listdir(desktop) == [],
              "no desktop launcher beyond the limit is left: %s" % os.listdir(desktop))
        wait_maximised(d, main, width)
        central = central_area(d, main)[0]
        d.click(central[0] + TOOL_AT["电源"][0], central[1] + TOOL_AT["电源"][1])
        d.click(central[0] + CANVAS_AT[0] + 150, central[1] + CANVAS_AT[1] + 260)
        folder = os.path.join(home, "saves")
        os.mkdir(folder)
        menu_item(d, main, 3)  # "保存实验"
        dialog = wait_for("the save dialog", lambda: d.find(SAVE_DIALOG))
        settled(d, dialog)
        d.type(os.path.join(folder, "lab"))
        d.key("Return")
        box = wait_for_quietly(lambda: d.find(SAVE_FAILED) or not running())
        check(running(), "the program keeps running after a save beyond the limit; it ended with %s" % process.poll())
        if not running():
            return
        check(box, "a save beyond the limit tells of its failure; windows %s" % [d.name(w) for w in d.windows()])
        check(os.listdir(folder) == [], "a save beyond the limit leaves nothing: %s" % os.listdir(folder))
        if box:
            d.key("Return")
            wait_for("the failure's message closed", lambda: d.find(SAVE_FAILED) is None)
        menu_item(d, main, MENU_DOWNS["新建实验"])
        question = wait_for_quietly(lambda: d.find(SAVE_QUESTION))
        check(question, "the experiment whose save failed is still modified")
        if question:
            d.key("Escape")
            wait_for("the save question closed", lambda: d.find(SAVE_QUESTION) is None)
        check(running(), "the program is running at the end")


def wait_maximised(d, main, width):
    wait_for("the maximised main window", lambda: d.maximised(main) and d.client(main) and d.client(main)[2] == width)


def central_area(d, main):
    """The top-left of the maximised main window's area below the menu bar, and the menu bar's middle."""
    cx, cy = d.client(main)[:2]
    minimum = d.size_hints(main)["minimum"]
    if not minimum:
        raise TestFailure("the main window gives no minimum size")
    central = (cx, cy + minimum[1] - DESIGNED_CLIENT_HEIGHT)
    return central, (cx + 20, (cy + central[1]) // 2)


def open_menu(d, main):
    """Drops the menu "文件" down; keys typed from then on go to the menus."""
    # A click can be lost on a loaded machine (seen about once in ten runs): clicked again
    # only after a long wait, so that a menu slow to show is not closed by the next click.
    for _ in range(3):
        d.click(*central_area(d, main)[1])
        if wait_for_quietly(d.menu_shown, WAIT / 3):
            return
    raise TestFailure("the menu did not drop down; windows %s, active %s"
                      % ([d.name(w) for w in d.windows()], d.name(d.active())))


def menu_item(d, main, downs):
    """Chooses the item `downs` steps down the menu "文件" (separators are stepped over)."""
    open_menu(d, main)
    d.key(*(["Down"] * downs + ["Return"]))
    wait_for("the menu closed", lambda: not d.menu_shown())


def check_tab_order(d, main):
    """Tab from the experiment canvas round to it again moves the focus to a control in sight
    each time, in reading order: the settings panel's value boxes, the toolbar's buttons from
    left to right, the tool box (one stop, at the chosen tool) and the canvas. Each Tab changes
    the screen where the focus arrives, and nowhere but there and where it left."""
    central = central_area(d, main)[0]
    cx, cy, cw, ch = d.client(main)
    panel = cw + 8 - 140  # the settings panel's left edge, as check_windows finds it

    def zone(x, y, w, h):
        return (central[0] + x, central[1] + y, w, h)

    canvas = zone(CANVAS_AT[0], CANVAS_AT[1], panel - CANVAS_AT[0], cy + ch - central[1] - CANVAS_AT[1])
    toolbar = zone(0, 0, TOOLBAR_WIDTH, TOOLBAR_HEIGHT)
    stops = [(name, zone(panel + x, PANEL_TOP + y, w, h)) for name, (x, y, w, h) in VALUE_BOXES]
    stops += [("toolbar button %d" % (i + 1), toolbar) for i in range(TOOLBAR_BUTTONS)]
    stops += [("the select tool", zone(*SELECT_TOOL)), ("the experiment canvas", canvas)]

    # The select tool first, so that the click that puts the focus on the canvas places nothing.
    d.click(central[0] + SELECT_TOOL[0] + SELECT_TOOL[2] // 2, central[1] + SELECT_TOOL[1] + SELECT_TOOL[3] // 2)
    d.click(central[0] + CANVAS_AT[0] + 300, central[1] + CANVAS_AT[1] + 200)

    def screen():
        return d.grab(cx, cy, cw, ch)

    def quiet_screen():
        """The screen once the program has stopped drawing on it (unchanged for QUIET s)."""
        last = [screen(), time.time()]

        def quiet():
            now = screen()
            if now != last[0]:
                last[:] = [now, time.time()]
            return time.time() - last[1] >= QUIET

        wait_for("the program to finish drawing", quiet)
        return last[0]

    def changed_pixels(before, after):
        points = []
        for y, (a, b) in enumerate(zip(before, after)):
            if a != b:
                points += [(cx + x, cy + y) for x in range(cw) if a[4 * x:4 * x + 4] != b[4 * x:4 * x + 4]]
        return points

    def inside(point, rect, margin=2):
        x, y, w, h = rect
        return x - margin <= point[0] < x + w + margin and y - margin <= point[1] < y + h + margin

    before = quiet_screen()
    left_name, left, last_right = "the experiment canvas", canvas, 0
    for step, (name, rect) in enumerate(stops, 1):
        d.key("Tab")
        if not wait_for_quietly(lambda: screen() != before):
            check(False, "Tab %d from the canvas shows the focus nowhere in sight (%s expected)" % (step, name))
            return
        after = quiet_screen()  # the whole repaint
        points = changed_pixels(before, after)
        stray = [p for p in points if not inside(p, left) and not inside(p, rect)]
        arrived = [p for p in points if inside(p, rect)]
        check(not stray and arrived,
              "Tab %d from the canvas moves the focus from %s to %s: %d pixels changed there, %d elsewhere %s"
              % (step, left_name, name, len(arrived), len(stray), stray[:3]))
        if rect == toolbar:
            right = max(p[0] for p in arrived) if arrived else 0
            check(left != toolbar or right > last_right, "%s lies right of the one before" % name)
            last_right = right
        before, left_name, left = after, name, rect


def check_restored_main_window(d, main, width, height):
    """Restored by a double click on its title bar, the main window lies wholly on the screen,
    title bar and borders included, at its designed size; maximised again, it fills the screen."""
    fx, fy = d.frame(main)[:2]
    title = d.extents(main)[2]
    d.click(width // 2, fy + title // 2, times=2)
    wait_for("the restored main window", lambda: not d.maximised(main))
    minimum = d.size_hints(main)["minimum"]

    def restored():
        # The program checks the restored frame once the window manager is done with it.
        frame = d.frame(main)
        return frame and on_screen(frame, width, height) and d.client(main)[2:] == minimum

    wait_for_quietly(restored)
    frame = settled(d, main)
    x, y, w, h = frame
    check(on_screen(frame, width, height),
          "the restored main window lies on the %dx%d screen with its frame: %s" % (width, height, frame))
    client = d.client(main)[2:]
    check(client == minimum, "the restored main window has its designed size: %s" % (client,))
    d.click(x + w // 2, y + d.extents(main)[2] // 2, times=2)
    wait_maximised(d, main, width)


def check_wide_schematic(d, main, width, height, home):
    """19 resistors in series: a schematic window wider than the screen, fitted to it, whose
    canvas scrolls to the diagram's right edge, closed by its exit button and by Escape."""
    path = os.path.join(home, "series19.aie")
    shutil.copyfile(SERIES_FILE, path)
    menu_item(d, main, 2)  # "打开实验"
    dialog = wait_for("the open dialog", lambda: d.find(OPEN_DIALOG))
    settled(d, dialog)
    check(d.transient_for(dialog) == main, "the open dialog belongs to the main window")
    check_comes_back(d, main, dialog, "the open dialog")
    d.type(path)
    d.key("Return")
    wait_for("the open dialog closed", lambda: d.find(OPEN_DIALOG) is None)

    def open_schematic():
        menu_item(d, main, 5)  # "画出电路图"
        window = wait_for("the wide schematic window", lambda: d.find(SCHEMATIC))
        return window, settled(d, window)

    schematic, frame = open_schematic()
    x, y, w, h = frame
    check(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
          "the wide schematic window lies on the %dx%d screen with its frame, close box and buttons: %s"
          % (width, height, frame))
    cx, cy, cw, ch = d.client(schematic)
    check(cw < SERIES_CANVAS[0] + 8, "the wide schematic window is narrower than its diagram: %d" % cw)
    # The canvas's space at (4, 4); the diagram's leads at 30 px from either end.
    view_right = cx + cw - 4
    row = cy + 4 + LEAD_Y
    check(d.pixel(cx + 4 + 30, row) == BLACK and d.pixel(view_right - 30, row) != BLACK,
          "the wide schematic shows its left edge first")
    bar_y = cy + 4 + SERIES_CANVAS[1] + 4  # the horizontal scroll bar under the diagram's height
    d.drag((cx + 40, bar_y), (width - 1, bar_y))
    check(wait_for_quietly(lambda: d.pixel(view_right - 30, row) == BLACK),
          "the wide schematic scrolls to the diagram's right edge")
    d.click(cx + cw // 2 + 52 + 32, cy + ch - 8 - 13)  # "退 出"
    check(wait_for_quietly(lambda: d.find(SCHEMATIC) is None), "the exit button closes the wide schematic")
    schematic, _ = open_schematic()
    d.key("Escape")
    check(wait_for_quietly(lambda: d.find(SCHEMATIC) is None), "Escape closes the schematic window")
    menu_item(d, main, 1)  # "新建实验": the experiment was not changed, nothing is asked


def on_screen(frame, width, height):
    x, y, w, h = frame
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def check_comes_back(d, main, dialog, what):
    """A modal dialog that the window manager minimises, taking the main window along, is
    shown again at once with the main window (where the window manager minimises dialogs)."""
    if "_NET_WM_ACTION_MINIMIZE" not in d.allowed(dialog):
        return
    spy = Spy(d, dialog, "WM_STATE")
    try:
        wait_for("the state of %s" % what, lambda: spy.seen("Normal"))
        # Openbox now and then drops a request to minimise (the state stays Normal): asked
        # again until it has minimised the window, however briefly.
        deadline = time.time() + WAIT
        while not spy.seen("Normal", "Iconic") and time.time() < deadline:
            d.run("xdotool", "windowminimize", str(dialog))
            wait_for_quietly(lambda: spy.seen("Normal", "Iconic"), 5.0)
        check(wait_for_quietly(lambda: spy.seen("Normal", "Iconic", "Normal")
                               and not d.iconic(dialog) and not d.iconic(main)),
              "%s comes back with the main window when minimised: its states %s, the main window %s"
              % (what, [l.split(":")[1].strip() for l in spy.lines if "window state" in l],
                 "minimised" if d.iconic(main) else "shown"))
    finally:
        spy.stop()
    d.run("xdotool", "windowactivate", str(dialog))
    wait_for("%s active" % what, lambda: d.active() == dialog)


def check_param_dialog(d, main, panel_left):
    """The parameter dialog: a fixed size that fits its controls, neither maximised nor resized
    nor minimised for good, and without the resize handle under it."""
    central = central_area(d, main)[0]
    d.click(central[0] + panel_left + VOLTAGE_BOX[0], central[1] + VOLTAGE_BOX[1])
    dialog = wait_for("the parameter dialog", lambda: d.find(PARAM_DIALOG))
    settled(d, dialog)
    check(d.transient_for(dialog) == main, "the parameter dialog belongs to the main window")
    hints = d.size_hints(dialog)
    client = d.client(dialog)[2:]
    check(hints["minimum"] == client and hints["maximum"] == client,
          "the parameter dialog has a fixed size: %s, client %s" % (hints, client))
    allowed = d.allowed(dialog)
    check(not allowed & {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"},
          "the parameter dialog can be neither maximised nor resized: %s" % sorted(allowed))
    functions = d.motif_functions(dialog)
    check(functions is not None and not functions & (0x08 | 0x10),  # MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE
          "the parameter dialog asks for neither minimise nor maximise: %s" % functions)
    left, right, top, bottom = d.extents(dialog)
    check(bottom == left, "the parameter dialog has no resize handle under it: extents %s" % ((left, right, top, bottom),))
    check_comes_back(d, main, dialog, "the parameter dialog")
    d.key("Escape")
    wait_for("the parameter dialog closed", lambda: d.find(PARAM_DIALOG) is None)


# The small modal windows: client areas fitted to their controls, and what they ask of the
# window manager. Client x of the OK button's middle column, and the top of the first control.
PARAM_PLAIN, PARAM_METER, ABOUT = "修改电源电压", "修改电流表内阻", "关于"
PARAM_PLAIN_CLIENT, PARAM_METER_CLIENT, ABOUT_CLIENT = (244, 93), (244, 121), (242, 140)
MULTIMETER_CLIENT = (420, 612)  # the face
PARAM_OK_COLUMN, PARAM_PROMPT_TOP = 48 + 60 // 2, 5
ABOUT_OK_COLUMN, ABOUT_TITLE_TOP = 87 + 68 // 2, 8
RESISTANCE_BOX = (60 + 34, 44 + 92 + 10)  # "电阻值编辑框" in the settings panel
SELECT_TOOL_AT = (SELECT_TOOL[0] + SELECT_TOOL[2] // 2, SELECT_TOOL[1] + SELECT_TOOL[3] // 2)  # its middle
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x08, 0x10, 0x20, 0x40
NO_MAXIMISE = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}
# Window managers the test runs under (the first one required, the others where installed),
# and whether each keeps a minimise action on every dialog by its own policy.
WINDOW_MANAGERS = ["openbox", "metacity"]
DIALOGS_MINIMISE = {"openbox": True, "metacity": False}


def motif_decorations(d, window):
    """The decorations the program asks the window manager for (_MOTIF_WM_HINTS)."""
    m = re.search(r"= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)", d.prop(window, "_MOTIF_WM_HINTS"))
    return int(m.group(3), 16) if m and int(m.group(1), 16) & 2 else None


def band_under(d, window, column):
    """Rows of background at the bottom of the client area, counted up `column` (client x)
    to the first control drawn in it."""
    x, y, w, h = d.client(window)
    background = d.pixel(x + column, y + h - 1)
    rows = 0
    while rows < h and d.pixel(x + column, y + h - 1 - rows) == background:
        rows += 1
    return rows


def check_close_only(d, window, what, resizable=False):
    """A dialog by its type that asks for a close button and neither minimise nor maximise
    (the Motif hints), framed with a title bar. The window manager lets it be closed and
    moved; a fixed one neither maximised nor resized; minimised only where the window
    manager keeps that on every dialog (openbox, and the program brings it back)."""
    types = re.findall(r"_NET_WM_WINDOW_TYPE_\w+", d.prop(window, "_NET_WM_WINDOW_TYPE"))
    check(types[:1] == ["_NET_WM_WINDOW_TYPE_DIALOG"] and set(types) <= {"_NET_WM_WINDOW_TYPE_DIALOG",
                                                                       "_NET_WM_WINDOW_TYPE_NORMAL"},
          "%s is a dialog by its type and nothing else: %s" % (what, types))
    functions, decorations = d.motif_functions(window), motif_decorations(d, window)
    check(functions is not None and functions & 0x20 and not functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE)
          and decorations is not None and not decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
          "%s asks for a close button only: functions %s, decorations %s" % (what, functions, decorations))
    check(d.framed(window), "%s has a title bar: frame extents %s" % (what, d.extents(window)))
    allowed = d.allowed(window)
    check({"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"} <= allowed,
          "%s can be closed and moved: %s" % (what, sorted(allowed)))
    if resizable:
        check("_NET_WM_ACTION_RESIZE" in allowed, "%s can be resized: %s" % (what, sorted(allowed)))
    else:
        check(not allowed & (NO_MAXIMISE | {"_NET_WM_ACTION_RESIZE"}),
              "%s can be neither maximised nor resized: %s" % (what, sorted(allowed)))
    if not DIALOGS_MINIMISE[d.wm]:
        check("_NET_WM_ACTION_MINIMIZE" not in allowed, "%s cannot be minimised: %s" % (what, sorted(allowed)))


def check_keys_reach(d, window, what):
    """Keys typed now reach the window: the window manager has given it the focus by itself."""
    check(wait_for_quietly(lambda: d.active() == window and d.focus() == window),
          "%s has the keyboard focus: active %s, focus %s, the window %s" % (what, d.active(), d.focus(), window))


def check_instrument_frame(d, window, title):
    """An instrument window: fixed in size (WM_NORMAL_HINTS), asking for no maximise (the
    Motif hints), framed, and allowed to be closed and moved but neither maximised nor resized."""
    hints = d.size_hints(window)
    client = d.client(window)[2:]
    check(hints["minimum"] == client and hints["maximum"] == client,
          "%s has a fixed size: %s, client %s" % (title, hints, client))
    functions, decorations = d.motif_functions(window), motif_decorations(d, window)
    check(functions is not None and not functions & MWM_FUNC_MAXIMIZE
          and decorations is not None and not decorations & MWM_DECOR_MAXIMIZE,
          "%s asks for no maximise: functions %s, decorations %s" % (title, functions, decorations))
    check(d.framed(window), "%s has a title bar: frame extents %s" % (title, d.extents(window)))
    allowed = d.allowed(window)
    check({"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"} <= allowed
          and not allowed & (NO_MAXIMISE | {"_NET_WM_ACTION_RESIZE"}),
          "%s can be closed and moved, neither maximised nor resized: %s" % (title, sorted(allowed)))


def check_fitted(d, window, what, client, column, first_top):
    """A fixed client area of the designed controls with as much room under the buttons as
    above the first control."""
    settled(d, window)
    hints = d.size_hints(window)
    check(d.client(window)[2:] == client and hints["minimum"] == client and hints["maximum"] == client,
          "%s has the fixed client size %s: %s, client %s" % (what, client, hints, d.client(window)))
    check(wait_for_quietly(lambda: band_under(d, window, column) == first_top),
          "%s has %d px under its buttons, as above its first control: %d"
          % (what, first_top, band_under(d, window, column)))


def check_file_dialog_frame(d, main):
    """The open dialog asks for no minimise or maximise either, and stays resizable."""
    menu_item(d, main, 2)  # "打开实验"
    dialog = wait_for("the open dialog", lambda: d.find(OPEN_DIALOG))
    settled(d, dialog)
    check_close_only(d, dialog, "the open dialog", resizable=True)
    d.key("Escape")
    wait_for("the open dialog closed", lambda: d.find(OPEN_DIALOG) is None)


SAVE_QUESTION = "询问："
MENU_DOWNS = {"新建实验": 1, "打开实验": 2, "退出": 7}


def check_save_question(d, main):
    """The experiment modified (components placed): on the save question of 新建, 打开 and
    退出, Escape and the close box answer neither Yes nor No. The command stops: no dialog
    follows, the program keeps running, and the experiment is still modified (the next
    command asks again). Then, answered No, the open dialog shown /proc answers at once: it
    lists the folder without reading its files (a kernel log there waits for ever on a read),
    and Escape closes it with the experiment kept."""
    for command in ("新建实验", "打开实验", "退出"):
        for how, keys in (("Escape", ["Escape"]), ("the close box", ["alt+F4"])):
            what = "the save question of %s" % command
            menu_item(d, main, MENU_DOWNS[command])
            box = wait_for(what, lambda: d.find(SAVE_QUESTION))
            settled(d, box)
            check_close_only(d, box, what)
            check_keys_reach(d, box, what)
            d.key(*keys)
            closed = wait_for_quietly(lambda: d.find(SAVE_QUESTION) is None)
            check(closed and main_of(d) == main and d.find(OPEN_DIALOG) is None
                  and d.find("保存实验文件：") is None,
                  "%s withdrawn with %s stops the command; windows %s"
                  % (what, how, [d.name(w) for w in d.windows()]))
    menu_item(d, main, MENU_DOWNS["打开实验"])
    box = wait_for("the save question, still asked", lambda: d.find(SAVE_QUESTION))
    check_keys_reach(d, box, "the save question of 打开实验")
    d.key("n")  # 否(&N)
    dialog = wait_for("the open dialog", lambda: d.find(OPEN_DIALOG))
    settled(d, dialog)
    d.type("/proc")
    d.key("Return")
    # The list of /proc is filled by then: Escape closes a completion list first, if shown.
    d.key("Escape")
    if not wait_for_quietly(lambda: d.find(OPEN_DIALOG) is None, WAIT / 3):
        d.key("Escape")
    check(wait_for_quietly(lambda: d.find(OPEN_DIALOG) is None), "the open dialog shown /proc answers Escape")
    menu_item(d, main, MENU_DOWNS["新建实验"])
    box = wait_for("the save question after the open dialog", lambda: d.find(SAVE_QUESTION))
    check_keys_reach(d, box, "the save question of 新建实验")
    d.key("Escape")
    wait_for("the save question closed", lambda: d.find(SAVE_QUESTION) is None)


def check_dialog_frames(d, main, panel_left):
    """The parameter dialog in both layouts, a message box over it and the about box: each
    fitted to its controls, asking for a close button only, and back when minimised."""
    central = central_area(d, main)[0]
    d.click(central[0] + panel_left + VOLTAGE_BOX[0], central[1] + VOLTAGE_BOX[1])
    dialog = wait_for("the plain parameter dialog", lambda: d.find(PARAM_PLAIN))
    check_fitted(d, dialog, "the plain parameter dialog", PARAM_PLAIN_CLIENT, PARAM_OK_COLUMN, PARAM_PROMPT_TOP)
    check_close_only(d, dialog, "the plain parameter dialog")
    check_keys_reach(d, dialog, "the plain parameter dialog")
    d.type("1k")
    d.key("Return")
    box = wait_for("the message box of a wrong value", lambda: d.find("提示"))
    settled(d, box)
    check(d.transient_for(box) == dialog, "the message box belongs to the parameter dialog")
    check_close_only(d, box, "the message box")
    check_keys_reach(d, box, "the message box")
    check_comes_back(d, main, box, "the message box")
    d.key("Return")
    wait_for("the message box closed", lambda: d.find("提示") is None)
    check_keys_reach(d, dialog, "the plain parameter dialog after the message box")
    d.key("Escape")
    wait_for("the plain parameter dialog closed", lambda: d.find(PARAM_PLAIN) is None)

    # The ammeter, chosen with the select tool, opens the meter layout from its resistance box.
    d.click(central[0] + SELECT_TOOL_AT[0], central[1] + SELECT_TOOL_AT[1])
    d.click(central[0] + CANVAS_AT[0] + 150, central[1] + CANVAS_AT[1] + 120)
    d.click(central[0] + panel_left + RESISTANCE_BOX[0], central[1] + RESISTANCE_BOX[1])
    dialog = wait_for("the meter parameter dialog", lambda: d.find(PARAM_METER))
    check_fitted(d, dialog, "the meter parameter dialog", PARAM_METER_CLIENT, PARAM_OK_COLUMN, PARAM_PROMPT_TOP)
    check_close_only(d, dialog, "the meter parameter dialog")
    check_keys_reach(d, dialog, "the meter parameter dialog")
    d.key("Escape")
    wait_for("the meter parameter dialog closed", lambda: d.find(PARAM_METER) is None)

    # "关于", the last item of the menu "帮助" beside "文件".
    open_menu(d, main)
    d.key("Right", "Up", "Return")
    about = wait_for("the about box", lambda: d.find(ABOUT))
    check(d.transient_for(about) == main, "the about box belongs to the main window")
    check_fitted(d, about, "the about box", ABOUT_CLIENT, ABOUT_OK_COLUMN, ABOUT_TITLE_TOP)
    check_close_only(d, about, "the about box")
    check_keys_reach(d, about, "the about box")
    check_comes_back(d, main, about, "the about box")
    d.key("Return")
    wait_for("the about box closed", lambda: d.find(ABOUT) is None)


def place_components(d, main):
    """An ammeter, a resistance box, a multimeter and a source, placed with the tool buttons;
    the source, placed last, is in the settings panel. Gives where the canvas point (x, y) is
    on the screen and the settings panel's left edge in the central area (140 px from the
    window's designed right edge, the client area 8 px narrower than that)."""
    central = central_area(d, main)[0]

    def on_canvas(x, y):
        return central[0] + CANVAS_AT[0] + x, central[1] + CANVAS_AT[1] + y

    for tool, (x, y) in (("电流表", (150, 120)), ("电阻箱", (150, 400)), ("多用表", (420, 300)), ("电源", (150, 260))):
        d.click(central[0] + TOOL_AT[tool][0], central[1] + TOOL_AT[tool][1])
        d.click(*on_canvas(x, y))
    return on_canvas, d.client(main)[2] + 8 - 140


def open_instrument_windows(d, on_canvas):
    """The instrument windows, each opened with a right click on its component (which also
    chooses the select tool); in this order no window opened covers the next one clicked."""
    opened = {}
    for title, (x, y) in ((DIAL, (150, 120)), (MULTIMETER, (420, 300)), (BOX, (150, 400))):
        d.click(*on_canvas(x, y), button=3)
        opened[title] = wait_for(title, lambda: d.find(title))
        settled(d, opened[title])
    for title, window in opened.items():
        check(d.transient_for(window) == main_of(d), "%s belongs to the main window" % title)
        check_instrument_frame(d, window, title)
    check(d.client(opened[MULTIMETER])[2:] == MULTIMETER_CLIENT,
          "the multimeter's client area is its face, without an empty band: %s" % (d.client(opened[MULTIMETER]),))
    return opened


def main_of(d):
    return d.find(MAIN_TITLE)


def check_windows(d, main, width, height):
    on_canvas, panel_left = place_components(d, main)
    check_save_question(d, main)
    check_param_dialog(d, main, panel_left)
    check_dialog_frames(d, main, panel_left)
    opened = open_instrument_windows(d, on_canvas)
    main_frame = d.frame(main)
    for title, window in opened.items():
        check(wait_for_quietly(lambda: on_screen(d.frame(window), width, height)),
              "%s lies on the %dx%d screen with its frame: %s" % (title, width, height, d.frame(window)))
    check(wait_for_quietly(lambda: d.frame(opened[DIAL])[:2] == (width // 2 - 233, 0)),
          "the dial's frame is centred by its designed width at the top of the screen: %s"
          % (d.frame(opened[DIAL]),))
    check(wait_for_quietly(lambda: d.frame(opened[MULTIMETER])[1] == main_frame[1]),
          "the multimeter's frame top is the main window's: %s" % (d.frame(opened[MULTIMETER]),))

    # A click on the empty canvas activates the main window; the dial stays above it.
    d.click(*on_canvas(20, 20))
    wait_for("the main window active", lambda: d.active() == main)
    stacking = d.windows()
    check(stacking.index(opened[DIAL]) > stacking.index(main), "the dial stays above the main window")
    # A second right click on the ammeter leaves it there: seen once the program has handled
    # what came after it (the schematic window opened from the menu "文件", its fifth item).
    d.click(*on_canvas(150, 120), button=3)
    menu_item(d, main, 5)
    schematic = wait_for("the schematic window", lambda: d.find(SCHEMATIC))
    stacking = d.windows()
    check(stacking.index(opened[DIAL]) > stacking.index(main) and not d.iconic(opened[DIAL]),
          "the dial is still shown above the main window after a second right click")
    sx, sy, sw, sh = settled(d, schematic)
    top = d.client(schematic)[1] - sy  # the title bar's height
    check(sx >= 0 and sy >= 0 and sx < width and sy + top <= height,
          "the schematic window's title bar is on the screen: %s" % ((sx, sy, sw, sh),))
    check(d.transient_for(schematic) is None, "the schematic window is a window of its own")

    # Minimising the main window takes the instrument windows with it.
    d.run("xdotool", "windowminimize", str(main))
    wait_for("the main window minimised", lambda: d.iconic(main))
    for title, window in opened.items():
        check(wait_for_quietly(lambda: d.iconic(window)), "%s is minimised with the main window" % title)


def settled(d, window):
    """The window's frame once it has stopped moving (it is placed again once framed)."""
    last = [None, 0]

    def still():
        frame = d.frame(window)
        if frame and frame == last[0]:
            last[1] += 1
        else:
            last[:] = [frame, 0]
        return frame if last[1] >= 3 else None

    return wait_for("%s settled in a frame of the window manager's" % d.name(window), still)


def wait_for_quietly(condition, timeout=WAIT):
    try:
        return wait_for("", condition, timeout)
    except TestFailure:
        return False


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    missing = [t for t in TOOLS if not shutil.which(t)]
    if missing:
        print("skipped: missing " + ", ".join(missing) + " (scripts/setup.sh installs them)")
        return 77
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        run_under_file_size_limit(program, *SIZES[0])
        for width, height in SIZES:
            run_size(program, width, height)
        for wm in WINDOW_MANAGERS[1:]:
            if shutil.which(wm):
                run_size(program, *SIZES[-1], wm=wm)
            else:
                print("not run under %s: not installed" % wm, flush=True)
    except TestFailure as e:
        failures.append(str(e))
        print("FAILED: " + str(e), flush=True)
    finally:
        stop_all()
    print("failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
