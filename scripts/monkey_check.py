#!/usr/bin/env python3
"""Checks that scripts/monkey.py counts what it claims to count.

    scripts/monkey_check.py [--build DIR]

A stand-in program that never shows a window (it prints its home, and a second later ends with
status 5, as the program does when its home is not an absolute path) is started by the monkey with a relative
--keep folder: the monkey must give it an absolute home, count each start as failed, end the seed
after three, report it and exit non-zero. A stand-in that shows a splash window and ends before any
hub, in a home where nothing was installed, must be counted as failed starts too, and its missing
bank must be refused and never made. A stand-in that shows a hub and stays must be counted as one
start, with every action done, and its bank found whole. With --build (a build folder holding
zeltmark and zeltmark-setup), a short run of the real program with a relative --keep folder must
start it once, do every action and exit 0; and the real program in a home where nothing was
installed (it tells why and ends once the message is answered) must have each start that ended
counted as failed, its missing bank refused and never made. Needs what the
monkey needs.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

MONKEY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "monkey.py")
HUB = "Table Of Contents - Stand-in"

# It lives a second, so the monkey looks for its windows while it runs (the
# screen's root window is none of them).
STAND_IN = """#!/bin/sh
echo "home: $HOME"
sleep 1
exit 5
"""

BANK = os.path.join("Documents", "Brindleway Data", "ZelD.rsd")

STAND_IN_SETUP = """#!%s
import os, sqlite3
bank = os.path.join(os.environ["HOME"], %r)
os.makedirs(os.path.dirname(bank))
sqlite3.connect(bank).execute("CREATE TABLE t(x)")
""" % (sys.executable, BANK)

# The bank's folder, with no bank in it.
SETUP_OF_NOTHING = """#!/bin/sh
mkdir -p "$HOME/%s"
""" % os.path.dirname(BANK)

# A window of the stand-in's own through libX11 (which Qt's X platform needs
# anyway), titled and owned as the program's windows are: the monkey knows
# them by the process named on them and the hub by its title.
STAND_IN_WINDOW = """#!{python}
import ctypes, os, sys, time
x = ctypes.CDLL("libX11.so.6")
ulong, voidp = ctypes.c_ulong, ctypes.c_void_p
x.XOpenDisplay.restype = voidp
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ulong
x.XDefaultRootWindow.argtypes = [voidp]
x.XCreateSimpleWindow.restype = ulong
x.XCreateSimpleWindow.argtypes = [voidp, ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                  ctypes.c_uint, ulong, ulong]
x.XInternAtom.restype = ulong
x.XInternAtom.argtypes = [voidp, ctypes.c_char_p, ctypes.c_int]
x.XChangeProperty.argtypes = [voidp, ulong, ulong, ulong, ctypes.c_int, ctypes.c_int, voidp, ctypes.c_int]
x.XStoreName.argtypes = [voidp, ulong, ctypes.c_char_p]
x.XMapWindow.argtypes = [voidp, ulong]
x.XFlush.argtypes = [voidp]
display = x.XOpenDisplay(None)
if not display:
    sys.exit(9)
window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 100, 100, 400, 300, 0, 0, 0xffffff)
x.XStoreName(display, window, {title!r}.encode())
pid = ctypes.c_long(os.getpid())
x.XChangeProperty(display, window, x.XInternAtom(display, b"_NET_WM_PID", 0),
                  x.XInternAtom(display, b"CARDINAL", 0), 32, 0, ctypes.byref(pid), 1)
x.XMapWindow(display, window)
x.XFlush(display)
time.sleep({lives})
sys.exit(0)
"""


def window_program(title, lives):
    """A stand-in program showing one window titled `title`, ending with status 0 `lives` seconds
    after it showed it."""
    return STAND_IN_WINDOW.format(python=sys.executable, title=title, lives=lives)


def write_program(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as out:
        out.write(text)
    os.chmod(path, 0o755)


def stand_in_build(folder, program, setup, real_build=None):
    """A build folder for the monkey: `program` (or the real build's program files) and `setup`."""
    os.makedirs(folder)
    if real_build:
        for name in os.listdir(real_build):
            if name != "zeltmark-setup":
                os.symlink(os.path.join(real_build, name), os.path.join(folder, name))
    else:
        write_program(folder, "zeltmark", program)
    write_program(folder, "zeltmark-setup", setup)
    return folder


def run_monkey(cwd, build, seeds, actions):
    """Runs the monkey in `cwd` with the relative --keep folder "kept"; its status, output and
    each seed's figures."""
    done = subprocess.run([sys.executable, MONKEY, "--build", build, "--seeds", seeds, "--actions",
                           str(actions), "--keep", "kept"], cwd=cwd, capture_output=True, text=True)
    figures = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    return done.returncode, done.stdout + done.stderr, figures


def check(condition, what, failures):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def check_failed_starts_without_a_bank(here, build, seed_number, what, failures, every_start_ends=True):
    """In a home where nothing was installed, the program of `build` shows a window but never the
    hub: each start that ended is failed (with `every_start_ends`, three, ending the seed), and the
    bank is refused as missing, and never made."""
    status, output, figures = run_monkey(here, build, seed_number, 50)
    print(output, end="")
    seed = figures[0] if figures else {}
    ended = sum(seed.get("exits", {}).values())
    if every_start_ends:
        check(status != 0 and seed.get("starts") == 3 and seed.get("failed_starts") == 3,
              "%s that ends before the hub: each start is failed, three end the seed" % what, failures)
        check("%s: 3 start(s) ended before the hub showed" % seed_number in output, "those failed starts are told",
              failures)
    else:
        check(status != 0 and ended >= 1 and seed.get("failed_starts") == ended,
              "%s that ends before the hub: each start that ended is failed (%d of %d)"
              % (what, seed.get("failed_starts", 0), ended), failures)
    bank = os.path.join(here, "kept", "seed-" + seed_number, "home", BANK)
    check(seed.get("integrity", "").startswith("no bank at") and '"damaged": 1' in output,
          "a bank that was never installed is refused (%s)" % seed.get("integrity"), failures)
    check(not os.path.exists(bank), "the integrity check makes no bank", failures)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", help="a build folder of the real program, for a short real run")
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory(prefix="zeltmark-monkey-check-") as here:
        stand_in = os.path.join(here, "stand-in")
        os.makedirs(stand_in)
        write_program(stand_in, "zeltmark", STAND_IN)
        write_program(stand_in, "zeltmark-setup", STAND_IN_SETUP)
        status, output, figures = run_monkey(here, stand_in, "7", 50)
        print(output, end="")
        seed = figures[0] if figures else {}
        check(status != 0, "a seed whose program never started fails the run", failures)
        check(seed.get("starts") == 3 and seed.get("failed_starts") == 3,
              "each start that ended before a window is counted, three end the seed", failures)
        check(seed.get("exits") == {"5": 3}, "the statuses are reported", failures)
        check(seed.get("actions") == 0 and '"undone": 50' in output, "the actions not done are reported",
              failures)
        check("7: 3 start(s) ended before the hub showed (statuses 5)" in output,
              "the failed starts are told, with the log to read", failures)
        home = os.path.join(here, "kept", "seed-7", "home")
        with open(os.path.join(here, "kept", "seed-7", "program.log")) as log:
            homes = [line.split(": ", 1)[1].strip() for line in log if line.startswith("home: ")]
        check(homes == [home] * 3, "a relative --keep gives the program an absolute home (%s)" % homes,
              failures)

        splash_only = stand_in_build(os.path.join(here, "splash-only"), window_program("", 2), SETUP_OF_NOTHING)
        check_failed_starts_without_a_bank(here, splash_only, "8", "a splash window", failures)

        hub = stand_in_build(os.path.join(here, "hub"), window_program(HUB, 3600), STAND_IN_SETUP)
        status, output, figures = run_monkey(here, hub, "9", 20)
        print(output, end="")
        seed = figures[0] if figures else {}
        check(status == 0 and seed.get("starts") == 1 and seed.get("failed_starts") == 0
              and seed.get("actions") == 20, "a start that shows the hub is no failed start", failures)
        check(seed.get("integrity") == "ok", "a bank made by the set-up is found whole", failures)

        if args.build:
            status, output, figures = run_monkey(here, os.path.abspath(args.build), "1", 30)
            print(output, end="")
            seed = figures[0] if figures else {}
            check(status == 0, "a short run of the real program with a relative --keep passes", failures)
            check(seed.get("actions") == 30 and seed.get("failed_starts") == 0 and seed.get("starts", 0) >= 1,
                  "it started and did every action", failures)
            check(seed.get("integrity") == "ok", "its database is whole", failures)
            nothing_installed = stand_in_build(os.path.join(here, "real-no-bank"), None, SETUP_OF_NOTHING,
                                               real_build=os.path.abspath(args.build))
            # It tells why and ends once the message is answered, which the monkey may or may not do.
            check_failed_starts_without_a_bank(here, nothing_installed, "2", "the real program", failures,
                                               every_start_ends=False)
    print("%d failed" % len(failures) if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
