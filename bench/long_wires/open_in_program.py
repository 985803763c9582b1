#!/usr/bin/env python3
"""CPU time and peak memory of the real program opening an experiment file through 打开实验
in its file menu, on a virtual X display of its own with openbox (maximised main window).

Usage: open_in_program.py PROGRAM FILE [WIDTHxHEIGHT]   (screen size, default 1280x800)

Prints the process's CPU time (user + system) and peak resident memory (VmHWM) once the
started program is idle, and again once it is idle after the open, with the screen's
experiment canvas saved beside the file (NAME-canvas.png) for a look. Write the file with
write_long_wire_file (same folder of the build). Drives the program as
tests/gui/window_manager_test.py does, with its helpers.
"""

import os
import struct
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "gui"))
import window_manager_test as gui  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def status_kb(pid, name):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    return 0


def idle(pid, still=1.5):
    """Waits until the process has used next to no CPU for `still` seconds."""
    last, since = cpu_seconds(pid), time.time()
    while time.time() - since < still:
        time.sleep(0.25)
        now = cpu_seconds(pid)
        if now - last > 0.02:
            last, since = now, time.time()
    return last


def report(what, pid):
    print("%-22s CPU %6.2f s   VmHWM %7.1f MB   VmRSS %7.1f MB" % (
        what, idle(pid), status_kb(pid, "VmHWM") / 1024, status_kb(pid, "VmRSS") / 1024), flush=True)


def save_canvas(d, main, path):
    """The canvas as the screen shows it (at most 800 x 600 of it), as a PNG file."""
    central = gui.central_area(d, main)[0]
    cx, cy, cw, ch = d.client(main)
    x, y = central[0] + gui.CANVAS_AT[0], central[1] + gui.CANVAS_AT[1]
    w, h = min(800, cx + cw - x), min(600, cy + ch - y)
    raw = b"".join(b"\0" + b"".join(row[4 * i + 2:4 * i + 3] + row[4 * i + 1:4 * i + 2] + row[4 * i:4 * i + 1]
                                     for i in range(w)) for row in d.grab(x, y, w, h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        return 2
    program, experiment = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    width, height = (int(v) for v in (sys.argv[3] if len(sys.argv) == 4 else "1280x800").split("x"))
    try:
        with tempfile.TemporaryDirectory(prefix="lab-open-") as home:
            d = gui.open_display(width, height, home)
            gui.start(["openbox"], d.env, stdout=gui.subprocess.DEVNULL, stderr=gui.subprocess.DEVNULL)
            gui.wait_for("the window manager", lambda: "window id" in d.prop(None, "_NET_SUPPORTING_WM_CHECK"))
            with open(os.path.join(home, "program.log"), "w") as log:
                p = gui.start([program], d.env, cwd=home, stdout=log, stderr=gui.subprocess.STDOUT)
            main_window = gui.wait_for("the main window", lambda: d.find(gui.MAIN_TITLE))
            gui.wait_maximised(d, main_window, width)
            report("started", p.pid)
            gui.menu_item(d, main_window, 2)  # "打开实验"
            dialog = gui.wait_for("the open dialog", lambda: d.find(gui.OPEN_DIALOG))
            gui.settled(d, dialog)
            d.type(experiment)
            d.key("Return")
            gui.wait_for("the open dialog closed", lambda: d.find(gui.OPEN_DIALOG) is None)
            report("opened and drawn", p.pid)
            others = [d.name(w) for w in d.windows() if w != main_window]
            if others:
                print("other windows: %s" % others)
            save_canvas(d, main_window, os.path.splitext(experiment)[0] + "-canvas.png")
            d.close()
    finally:
        gui.stop_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())
