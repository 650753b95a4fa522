#!/usr/bin/env python3
"""Checks that scripts/monkey.py counts what it claims to count.

    scripts/monkey_check.py [--build DIR]

A stand-in program that never shows a window (it prints its home, and a second later ends with
status 5, as the program does when its home is not an absolute path) is started by the monkey with a relative
--keep folder: the monkey must give it an absolute home, count each start as failed, end the seed
after three, report it and exit non-zero. With --build (a build folder holding zeltmark and
zeltmark-setup), a short run of the real program with a relative --keep folder must start it once,
do every action and exit 0. Needs what the monkey needs.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

MONKEY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "monkey.py")

# It lives a second, so the monkey looks for its windows while it runs (the
# screen's root window is none of them).
STAND_IN = """#!/bin/sh
echo "home: $HOME"
sleep 1
exit 5
"""

STAND_IN_SETUP = """#!/bin/sh
mkdir -p "$HOME/Documents/Brindleway Data"
sqlite3 "$HOME/Documents/Brindleway Data/ZelD.rsd" "CREATE TABLE t(x);"
"""


def write_program(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as out:
        out.write(text)
    os.chmod(path, 0o755)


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
        check("7: 3 start(s) ended before a window showed (statuses 5)" in output,
              "the failed starts are told, with the log to read", failures)
        home = os.path.join(here, "kept", "seed-7", "home")
        with open(os.path.join(here, "kept", "seed-7", "program.log")) as log:
            homes = [line.split(": ", 1)[1].strip() for line in log if line.startswith("home: ")]
        check(homes == [home] * 3, "a relative --keep gives the program an absolute home (%s)" % homes,
              failures)

        if args.build:
            status, output, figures = run_monkey(here, os.path.abspath(args.build), "1", 30)
            print(output, end="")
            seed = figures[0] if figures else {}
            check(status == 0, "a short run of the real program with a relative --keep passes", failures)
            check(seed.get("actions") == 30 and seed.get("failed_starts") == 0 and seed.get("starts", 0) >= 1,
                  "it started and did every action", failures)
            check(seed.get("integrity") == "ok", "its database is whole", failures)
    print("%d failed" % len(failures) if failures else "all passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
