#!/usr/bin/env python3
"""Where the program's files land at a first start, by XDG_CONFIG_HOME and XDG_DATA_HOME.

A copy of the program, in a folder of its own, starts in a new home on a virtual display
under openbox, from another folder. It writes its settings at once (where it was started
from) and its desktop launcher into the desktop folder that the user folders name; the open
dialog, shown and closed, leaves the toolkit's file-dialog history; help, asked for, writes
the help page and hands it to the desktop's opener (a stand-in that records it). The program
then ends from its menu.

A relative value of either variable (a quoted "~/.config", a bare "cfg") names no folder, as
the desktop's base-folder rules have it, and is ignored: every file lands under the home
(.config, .local/share), and nothing in the program's folder or the one it was started from,
where the program works. An absolute value is honoured.

Usage: base_folders_test.py PROGRAM. Exit 0 passed, 1 failed, 77 skipped (tools missing).
"""

import os
import shutil
import sys
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_manager_test as lab  # noqa: E402

SETTINGS = os.path.join("circuitlab", "circuitlab.conf")
DIALOG_HISTORY = "QtProject.conf"
HELP = os.path.join("circuitlab", "翠岭格物坊使用帮助.html")
LAUNCHER = "翠岭格物坊.desktop"
DESKTOP = "桌面"

# What each variable is set to ("{home}": the home folder), and where the configuration and
# the data are then to land, under the home.
CASES = [
    ("a quoted tilde", "~/.config", "~/.local/share", ".config", ".local/share"),
    ("bare names", "cfg", "data", ".config", ".local/share"),
    ("absolute folders", "{home}/xdg-config", "{home}/xdg-data", "xdg-config", "xdg-data"),
]


def everything_under(folder):
    found = []
    for top, folders, files in os.walk(folder):
        found += [os.path.relpath(os.path.join(top, name), folder) for name in folders + files]
    return sorted(found)


def run_case(program, what, config_value, data_value, config, data):
    print("== %s: XDG_CONFIG_HOME=%s XDG_DATA_HOME=%s" % (what, config_value, data_value), flush=True)
    folders = {}

    def prepare(home, env):
        # The program's copy, the folder it is started from and the desktop's opener (which
        # records the document it is given), each in a folder of its own.
        for name in ("program", "started-in", "bin"):
            folders[name] = os.path.join(home, name)
            os.makedirs(folders[name])
        copy = os.path.join(folders["program"], "circuitlab")
        shutil.copy2(program, copy)
        folders["opened"] = os.path.join(home, "opened")
        opener = os.path.join(folders["bin"], "xdg-open")
        with open(opener, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % folders["opened"])
        os.chmod(opener, 0o755)
        # The desktop folder, as the user folders in the configuration folder name it.
        os.makedirs(os.path.join(home, config))
        with open(os.path.join(home, config, "user-dirs.dirs"), "w") as f:
            f.write('XDG_DESKTOP_DIR="$HOME/%s"\n' % DESKTOP)
        os.makedirs(os.path.join(home, DESKTOP))
        env.update(XDG_CONFIG_HOME=config_value.format(home=home), XDG_DATA_HOME=data_value.format(home=home),
                   PATH=folders["bin"] + os.pathsep + env.get("PATH", "/usr/bin:/bin"))
        return copy, folders["started-in"]

    with lab.program_on_display(program, 1280, 800, prepare=prepare) as (d, process, home):
        opened = folders["opened"]
        main = lab.wait_for("the main window", lambda: d.find(lab.MAIN_TITLE))
        lab.wait_maximised(d, main, 1280)
        settings = os.path.join(home, config, SETTINGS)
        launcher = os.path.join(home, DESKTOP, LAUNCHER)
        lab.wait_for("the settings at %s" % settings, lambda: os.path.isfile(settings) and os.path.getsize(settings))
        lab.wait_for("the desktop launcher at %s" % launcher, lambda: os.path.isfile(launcher))

        lab.menu_item(d, main, lab.MENU_DOWNS["打开实验"])
        dialog = lab.wait_for("the open dialog", lambda: d.find(lab.OPEN_DIALOG))
        lab.settled(d, dialog)
        d.key("Escape")
        lab.wait_for("the open dialog closed", lambda: d.find(lab.OPEN_DIALOG) is None)

        # "使用帮助", the first item of the menu "帮助" beside "文件".
        help_page = os.path.join(home, data, HELP)
        lab.open_menu(d, main)
        d.key("Right", "Home", "Return")
        lab.wait_for("the help page handed to the opener", lambda: os.path.isfile(opened) and open(opened).read().strip())
        given = urllib.parse.urlparse(open(opened).read().strip())
        lab.check(given.scheme == "file" and urllib.parse.unquote(given.path) == help_page,
                  "%s: the opener was given %s, not %s" % (what, given.geturl(), help_page))
        lab.check(os.path.isfile(help_page), "%s: the help page is at %s" % (what, help_page))

        lab.menu_item(d, main, lab.MENU_DOWNS["退出"])
        lab.wait_for("the program's end", lambda: process.poll() is not None)
        history = os.path.join(home, config, DIALOG_HISTORY)
        lab.check(os.path.isfile(history), "%s: the file dialogs' history is at %s; the home holds %s"
                  % (what, history, everything_under(home)))
        lab.check(os.listdir(folders["program"]) == ["circuitlab"], "%s: the program's folder holds only the program: %s"
                  % (what, everything_under(folders["program"])))
        lab.check(os.listdir(folders["started-in"]) == [], "%s: nothing in the folder it was started from: %s"
                  % (what, everything_under(folders["started-in"])))
        for name in ("~", "cfg", "data"):
            lab.check(not os.path.exists(os.path.join(home, name)), "%s: %s made in the home" % (what, name))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    missing = [t for t in lab.TOOLS if not shutil.which(t)]
    if missing:
        print("skipped: missing " + ", ".join(missing) + " (scripts/setup.sh installs them)")
        return 77
    try:
        for case in CASES:
            run_case(program, *case)
    except lab.TestFailure as e:
        lab.failures.append(str(e))
        print("FAILED: " + str(e), flush=True)
    finally:
        lab.stop_all()
    print("failed" if lab.failures else "passed")
    return 1 if lab.failures else 0


if __name__ == "__main__":
    sys.exit(main())
