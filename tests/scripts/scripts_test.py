#!/usr/bin/env python3
"""What the build, run and test scripts hand to CMake, CTest and the program.

Runs copies of scripts/ in a fake project root (its folder name has a space in it), started
from outside that root, with stand-ins for cmake, ctest, xvfb-run and the program
(build/circuitlab). Each stand-in appends one line per call to a record: its name, the folder
it ran in relative to the root and its arguments, kept apart so that a split or a joined
argument shows. The program's stand-in exits with 3, which the run script must pass on.
setup.sh is replaced by a no-op (the real one installs packages). The recorded calls are
compared whole, in order, so a missing, extra or reordered call fails as well.

No real cmake, compiler or X server is needed: only bash and the core utilities that the
scripts call (nproc, dirname, mktemp, rm).

Usage: scripts_test.py [SCRIPTS_DIR]. Exit 0 passed, 1 failed, 77 skipped (one of those
missing).
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass

PROGRAM_STATUS = 3

STUB = """#!{python}
import json, os, subprocess, sys
tool = os.path.basename(sys.argv[0])
with open({record!r}, "a", encoding="utf-8") as f:
    f.write(json.dumps([tool, os.path.relpath(os.getcwd(), {root!r}), *sys.argv[1:]]) + "\\n")
if tool == "xvfb-run":  # runs the command it is given, as the real one does on its display
    sys.exit(subprocess.call(sys.argv[-1:]))
sys.exit({status} if tool == "circuitlab" else 0)
"""


def configure(jobs, *extra):
    return ["cmake", ".", "-S", ".", "-B", "build", "-G", "Ninja",
            "-DCMAKE_BUILD_TYPE=RelWithDebInfo", f"-DLAB_JOBS={jobs}", *extra]


def build(jobs, *targets):
    return ["cmake", ".", "--build", "build", f"-j{jobs}", *[a for t in targets for a in ("--target", t)]]


PROGRAM = ["circuitlab", "."]
XVFB = ["xvfb-run", ".", "-a", "-s", "-screen 0 1280x800x24", "build/circuitlab"]


@dataclass
class Case:
    name: str
    script: str
    args: list
    env: dict            # set for the run; LAB_JOBS, the displays and XDG_RUNTIME_DIR are unset unless given
    calls: list          # the whole record, in order
    status: int = 0
    jobs_from_nproc: bool = False  # "{jobs}" in calls is what nproc says


CASES = [
    Case("build.sh builds every target", "build.sh", [], {"LAB_JOBS": "3"},
         [configure(3), build(3)]),
    Case("build.sh --target builds that one alone", "build.sh", ["--target", "lab_tests"], {"LAB_JOBS": "3"},
         [configure(3), build(3, "lab_tests")]),
    Case("build.sh sorts targets from configure arguments, spaces kept", "build.sh",
         ["-DLAB_SANITIZE=ON", "--target", "lab_tests", "-DCMAKE_CXX_FLAGS=-O1 -g", "--target", "circuitlab"],
         {"LAB_JOBS": "12"},
         [configure(12, "-DLAB_SANITIZE=ON", "-DCMAKE_CXX_FLAGS=-O1 -g"), build(12, "lab_tests", "circuitlab")]),
    Case("build.sh without LAB_JOBS uses every core", "build.sh", [], {},
         [configure("{jobs}"), build("{jobs}")], jobs_from_nproc=True),
    Case("build.sh --target without a name is refused", "build.sh", ["-DX=1", "--target"], {"LAB_JOBS": "3"},
         [], status=2),
    Case("LAB_JOBS of 0 is refused", "build.sh", [], {"LAB_JOBS": "0"}, [], status=2),
    Case("LAB_JOBS that is no number is refused", "build.sh", [], {"LAB_JOBS": "3 jobs"}, [], status=2),
    Case("run.sh builds the program alone, then starts it", "run.sh", [], {"LAB_JOBS": "2", "DISPLAY": ":7"},
         [configure(2), build(2, "circuitlab"), PROGRAM], status=PROGRAM_STATUS),
    Case("run.sh starts it directly under Wayland", "run.sh", [], {"LAB_JOBS": "2", "WAYLAND_DISPLAY": "wayland-0"},
         [configure(2), build(2, "circuitlab"), PROGRAM], status=PROGRAM_STATUS),
    Case("run.sh without a display starts it in a virtual X server", "run.sh", [], {"LAB_JOBS": "2"},
         [configure(2), build(2, "circuitlab"), XVFB, PROGRAM], status=PROGRAM_STATUS),
    Case("test.sh builds every target, then runs the tests", "test.sh", [], {"LAB_JOBS": "3"},
         [configure(3), build(3), ["ctest", "build", "-j3", "--output-on-failure", "--timeout", "300"]]),
]


def make_root(scripts_dir, tmp):
    """The fake project root with its scripts and the stand-ins; returns (root, bin, record)."""
    root = os.path.join(tmp, "fake root")
    shutil.copytree(scripts_dir, os.path.join(root, "scripts"))
    setup = os.path.join(root, "scripts", "setup.sh")
    with open(setup, "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\nexit 0\n")
    os.chmod(setup, 0o755)

    bin_dir = os.path.join(tmp, "bin")
    os.makedirs(bin_dir)
    os.makedirs(os.path.join(root, "build"))
    record = os.path.join(tmp, "record")
    stub = STUB.format(python=sys.executable, record=record, root=root, status=PROGRAM_STATUS)
    for path in [os.path.join(bin_dir, t) for t in ("cmake", "ctest", "xvfb-run")] + \
                [os.path.join(root, "build", "circuitlab")]:
        with open(path, "w", encoding="utf-8") as f:
            f.write(stub)
        os.chmod(path, 0o755)
    return root, bin_dir, record


def run_case(case, root, bin_dir, record, scratch, nproc):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LAB_JOBS", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
    env["PATH"] = bin_dir + os.pathsep + env.get("PATH", "")
    env["TMPDIR"] = scratch
    env.update(case.env)
    if os.path.exists(record):
        os.remove(record)
    done = subprocess.run([os.path.join(root, "scripts", case.script), *case.args], cwd=os.path.dirname(root),
                          env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
    calls = []
    if os.path.exists(record):
        with open(record, encoding="utf-8") as f:
            calls = [json.loads(line) for line in f]
    expected = case.calls
    if case.jobs_from_nproc:
        expected = [[a.replace("{jobs}", nproc) for a in call] for call in expected]

    problems = []
    if done.returncode != case.status:
        problems.append(f"exit status {done.returncode}, expected {case.status}")
    if calls != expected:
        problems.append("calls:\n" + "".join(f"    {c}\n" for c in calls) +
                        "  expected:\n" + "".join(f"    {c}\n" for c in expected))
    left = os.listdir(scratch)
    if left:
        problems.append(f"left behind in TMPDIR: {left}")
        for name in left:
            shutil.rmtree(os.path.join(scratch, name), ignore_errors=True)
    if problems:
        problems.append(f"stdout:\n{done.stdout}stderr:\n{done.stderr}")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    scripts_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "scripts")
    missing = [t for t in ("bash", "nproc", "dirname", "mktemp", "rm") if shutil.which(t) is None]
    if missing or not sys.executable:
        print(f"skipped: missing {' '.join(missing) or 'the interpreter path'}")
        return 77
    nproc = subprocess.run(["nproc"], capture_output=True, text=True, check=True).stdout.strip()

    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        tmp = os.path.realpath(tmp)
        root, bin_dir, record = make_root(scripts_dir, tmp)
        scratch = os.path.join(tmp, "scratch")
        os.makedirs(scratch)
        for case in CASES:
            problems = run_case(case, root, bin_dir, record, scratch, nproc)
            print(f"{'FAIL' if problems else 'ok  '} {case.name}")
            for p in problems:
                print("  " + p.rstrip("\n").replace("\n", "\n  "))
            failed += bool(problems)
    print(f"{failed} of {len(CASES)} cases failed" if failed else f"all {len(CASES)} cases passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
