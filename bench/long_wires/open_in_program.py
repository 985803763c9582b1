#!/usr/bin/env python3
"""CPU time and peak memory of the real program opening an experiment file through 打开实验
in its file menu, on a virtual X display of its own with openbox (maximised main window),
then dragging a resistor, restoring the main window and maximising it again.

Usage: open_in_program.py PROGRAM FILE [WIDTHxHEIGHT]   (screen size, default 1280x800)

Prints the process's CPU time (user + system) and peak resident memory (VmHWM) once the
started program is idle, and again once it is idle after the open, with the screen's
experiment canvas saved beside the file (NAME-canvas.png) for a look. Then the CPU time of
each mouse move of a drag of the resistor at 134,98 of the canvas (where the files of
write_long_wire_file have the second one), the program idle after each, and that of the
restore and of the maximise that follow. Write the file with write_long_wire_file (same
folder of the build). Drives the program as tests/gui/window_manager_test.py does, with its
helpers.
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


def report(what, pid, still=1.5):
    cpu = idle(pid, still)
    print("%-22s CPU %6.2f s   VmHWM %7.1f MB   VmRSS %7.1f MB" % (
        what, cpu, status_kb(pid, "VmHWM") / 1024, status_kb(pid, "VmRSS") / 1024), flush=True)
    return cpu


MOVES = 12


def drag_resistor(d, main, pid):
    """Drags the resistor at 134,98 of the canvas by MOVES mouse moves, each once the program
    is idle again, and prints the CPU time of each."""
    central = gui.central_area(d, main)[0]
    x, y = central[0] + gui.CANVAS_AT[0] + 134, central[1] + gui.CANVAS_AT[1] + 98
    d.move(x, y)
    before = idle(pid, 0.5)
    d.run("xdotool", "mousedown", "1")
    pressed = idle(pid, 0.5)
    print("%-22s CPU %6.3f s" % ("resistor pressed", pressed - before), flush=True)
    moves = []
    for k in range(1, MOVES + 1):
        d.run("xdotool", "mousemove", "--sync", str(x + 3 * k), str(y + 2 * k))
        now = idle(pid, 0.5)
        moves.append(now - pressed)
        pressed = now
    d.run("xdotool", "mouseup", "1")
    released = idle(pid, 0.5)
    print("%-22s CPU %s s (first %.3f s, largest of the others %.3f s); released %.3f s" % (
        "drag, each move", " ".join("%.3f" % m for m in moves), moves[0], max(moves[1:]), released - pressed),
        flush=True)


def restore_and_maximise(d, main, pid, width):
    """Restores the main window by a double click on its title bar, then maximises it again."""
    before = idle(pid)
    fx, fy = d.frame(main)[:2]
    title = d.extents(main)[2]
    d.click(width // 2, fy + title // 2, times=2)
    gui.wait_for("the restored main window", lambda: not d.maximised(main))
    restored = report("restored", pid)
    print("%-22s CPU %6.2f s" % ("  the restore", restored - before), flush=True)
    x, y, w, h = gui.settled(d, main)
    d.click(x + w // 2, y + d.extents(main)[2] // 2, times=2)
    gui.wait_maximised(d, main, width)
    maximised = report("maximised again", pid)
    print("%-22s CPU %6.2f s" % ("  the maximise", maximised - restored), flush=True)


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
            started = report("started", p.pid)
            gui.menu_item(d, main_window, 2)  # "打开实验"
            dialog = gui.wait_for("the open dialog", lambda: d.find(gui.OPEN_DIALOG))
            gui.settled(d, dialog)
            d.type(experiment)
            d.key("Return")
            gui.wait_for("the open dialog closed", lambda: d.find(gui.OPEN_DIALOG) is None)
            opened = report("opened and drawn", p.pid)
            print("%-22s CPU %6.2f s" % ("  the open", opened - started), flush=True)
            others = [d.name(w) for w in d.windows() if w != main_window]
            if others:
                print("other windows: %s" % others)
            save_canvas(d, main_window, os.path.splitext(experiment)[0] + "-canvas.png")
            drag_resistor(d, main_window, p.pid)
            restore_and_maximise(d, main_window, p.pid, width)
            d.close()
    finally:
        gui.stop_all()
    return 0


if __name__ == "__main__":
    sys.exit(main())
