#!/usr/bin/env python3
"""Seeded random input over every window of the program, looking for crashes and hangs.

    scripts/monkey.py [--build DIR] [--seeds 1,2,3,4] [--actions 2500] [--keep DIR]

For each seed: a fresh virtual X server (1700x1100, no window manager), a fresh home with the
installed sample database and a copy of the program's folder (what a run attaches or learns stays
in the copy). Mouse clicks, double-clicks, right-clicks, keys, shortcuts and typed text go to the
program's visible windows through xdotool; the program is started again whenever it ends. A crash
is an end by a signal; a hang is a main thread busy for 10 s or no window for 10 s; a failed start is
an end, by any status, before the program showed its hub, the table of contents (three in a row end
the seed: nothing could be tried). At the end of each seed the database must be there and pass PRAGMA
integrity_check, read without ever being made. The same seed on the same build repeats the same
actions. Prints one line a seed and a total; exits non-zero on any crash, hang, failed start, damage
or action left undone. Folders given relative are taken from the current folder. Needs Xvfb and
xdotool (installed when missing).
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.parse

SCREEN = (1700, 1100)
FAILED_STARTS_IN_A_ROW = 3
# The hub's title begins so, whatever bank it shows.
HUB_TITLE = "Table Of Contents"
PROGRAM_FILES = ["zeltmark", "Pictures", "Video", "resources", "base dictionary", "splash1.aif"]
KEYS = ["Return", "Escape", "Tab", "shift+Tab", "Up", "Down", "Left", "Right", "space", "BackSpace",
        "Delete", "Home", "End", "Prior", "Next", "a", "b", "c", "d", "1", "2", "y", "n",
        "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v", "ctrl+z", "ctrl+k", "ctrl+e", "ctrl+l", "ctrl+r",
        "alt+f", "alt+e", "alt+q", "F1", "F10", "shift+Insert"]
TEXTS = ["wrnog word", "O'Brien \"q\" 50% _x_", "x'); DROP TABLE Questions; --", "Ödem ß 😀",
         "%", "_", "0", "-1", "99999999999", "Earth", "All", "5"]


def ensure_tools():
    missing = [p for p, tool in (("xdotool", "xdotool"), ("xvfb", "Xvfb")) if shutil.which(tool) is None]
    if not missing:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-q"], check=True, env=env)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-q", "--no-install-recommends"] + missing,
                   check=True, env=env)


def integrity(database):
    """PRAGMA integrity_check's answer ("ok" for a whole bank). The bank is opened read-only: one
    that is not there is refused, never made (an empty file is no bank either)."""
    if not os.path.isfile(database):
        return "no bank at " + database
    try:
        bank = sqlite3.connect("file:%s?mode=ro" % urllib.parse.quote(database), uri=True)
        try:
            if bank.execute("SELECT count(*) FROM sqlite_master").fetchone()[0] == 0:
                return "no bank at %s (a file of no tables)" % database
            return "\n".join(row[0] for row in bank.execute("PRAGMA integrity_check"))
        finally:
            bank.close()
    except sqlite3.Error as error:
        return "%s: %s" % (database, error)


def start_xvfb():
    """An Xvfb on a display it picks itself (-displayfd), so that runs started side by side never
    share one. Returns the process and its display name."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
                             "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            pass_fds=(write_end,))
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


class Run:
    """One seed: its X server, home, program copy and the program's process."""

    def __init__(self, build, seed, actions, work):
        self.build, self.seed, self.actions, self.work = build, seed, actions, work
        self.rng = random.Random(seed)
        self.figures = dict(seed=seed, actions=0, starts=0, failed_starts=0, exits={}, crashes=0, hangs=0,
                            integrity="")
        self.recent = []
        self.proc = None
        self.reached_hub = False  # whether the running program has shown its hub yet
        self.failed_in_a_row = 0
        self.log = open(os.path.join(work, "monkey.log"), "w")

    # -- set-up
    def prepare(self):
        self.home = os.path.join(self.work, "home")
        self.app = os.path.join(self.work, "app")
        os.makedirs(self.home)
        os.makedirs(self.app)
        for name in PROGRAM_FILES:
            source = os.path.join(self.build, name)
            if os.path.isdir(source):
                shutil.copytree(source, os.path.join(self.app, name))
            elif os.path.exists(source):
                shutil.copy2(source, self.app)
        subprocess.run([os.path.join(self.build, "zeltmark-setup")], check=True, capture_output=True,
                       env=dict(os.environ, HOME=self.home, QT_QPA_PLATFORM="offscreen"))
        self.database = os.path.join(self.home, "Documents", "Brindleway Data", "ZelD.rsd")
        self.xvfb, self.display = start_xvfb()
        for _ in range(100):
            if self.x("xdotool", "getdisplaygeometry").strip():
                return
            time.sleep(0.1)
        raise RuntimeError("Xvfb did not start on " + self.display)

    def x(self, *args, timeout=5):
        try:
            return subprocess.run(args, env=dict(os.environ, DISPLAY=self.display), capture_output=True,
                                  text=True, timeout=timeout).stdout
        except subprocess.TimeoutExpired:
            return ""

    # -- the program
    def start(self):
        env = dict(os.environ, DISPLAY=self.display, HOME=self.home, QT_QPA_PLATFORM="xcb")
        env.pop("XDG_DOCUMENTS_DIR", None)
        with open(os.path.join(self.work, "program.log"), "a") as out:
            out.write("--- start %d\n" % (self.figures["starts"] + 1))
            out.flush()
            self.proc = subprocess.Popen(["./zeltmark"], cwd=self.app, env=env, stdout=out,
                                         stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.figures["starts"] += 1
        self.reached_hub = False
        self.wait_for_windows(15)

    def wait_for_windows(self, seconds):
        end = time.time() + seconds
        while time.time() < end and self.proc.poll() is None:
            if self.windows():
                return True
            time.sleep(0.2)
        return False

    def windows(self):
        found = []
        for wid in self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "").split():
            # The search also answers the root window, which names no process.
            if self.x("xdotool", "getwindowpid", wid).strip() != str(self.proc.pid):
                continue
            geometry = self.x("xdotool", "getwindowgeometry", "--shell", wid)
            values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            try:
                box = tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
            except (KeyError, ValueError):
                continue
            if box[2] * box[3] > 100:
                found.append((wid,) + box)
        # A splash window, or a message before the program gives up, is not a start yet.
        if found and not self.reached_hub:
            self.reached_hub = any(self.x("xdotool", "getwindowname", window[0]).startswith(HUB_TITLE)
                                   for window in found)
        return found

    def cpu_ticks(self):
        with open("/proc/%d/stat" % self.proc.pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])

    def busy(self, seconds):
        """True when the program's threads used nearly all of one core for `seconds`."""
        try:
            before = self.cpu_ticks()
            time.sleep(seconds)
            return self.cpu_ticks() - before >= 0.95 * seconds * os.sysconf("SC_CLK_TCK")
        except (OSError, IndexError):
            return False

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()

    def report(self, what):
        self.log.write("%s rc=%s last=%s\n" % (what, self.proc.returncode, json.dumps(self.recent[-30:])))
        self.log.flush()

    def restart_hung(self):
        """Ends a program counted as hung and starts it again: its end by the kill is no crash."""
        self.proc.kill()
        self.proc.wait()
        self.start()

    def ended(self):
        """Counts the program's end. False when it could not start often enough in a row that the
        seed is over."""
        status = self.proc.returncode
        exits = self.figures["exits"]
        exits[str(status)] = exits.get(str(status), 0) + 1
        if status < 0:
            self.figures["crashes"] += 1
            self.report("CRASH")
        if self.reached_hub:
            self.failed_in_a_row = 0
            return True
        # It ended before it showed its hub: nothing of it was tried.
        self.figures["failed_starts"] += 1
        self.failed_in_a_row += 1
        self.report("FAILED START")
        self.log.write("".join(self.program_log_tail()))
        self.log.flush()
        return self.failed_in_a_row < FAILED_STARTS_IN_A_ROW

    def program_log_tail(self, lines=10):
        try:
            with open(os.path.join(self.work, "program.log"), errors="replace") as out:
                return ["  | " + line for line in out.readlines()[-lines:]]
        except OSError:
            return []

    # -- one action, chosen by the seed alone
    def act(self, windows):
        windows.sort(key=lambda w: (w[3] * w[4], w[0]))
        rng = self.rng
        # Dialogs and small windows are the smallest: they get most of the input.
        target = windows[0] if len(windows) > 1 and rng.random() < 0.6 else rng.choice(windows)
        _, left, top, width, height = target
        kind = rng.random()
        if kind < 0.68:
            px, py = left + rng.randint(2, width - 3), top + rng.randint(2, height - 3)
            button = "3" if rng.random() < 0.1 else "1"
            repeat = "2" if rng.random() < 0.08 else "1"
            self.x("xdotool", "mousemove", str(px), str(py), "click", "--repeat", repeat, button)
            action = ["click", px - left, py - top, button, repeat]
        elif kind < 0.9:
            key = rng.choice(KEYS)
            self.x("xdotool", "key", key)
            action = ["key", key]
        else:
            text = rng.choice(TEXTS)
            self.x("xdotool", "type", "--delay", "5", text)
            action = ["type", text]
        self.recent = (self.recent + [action])[-60:]

    def run(self):
        self.prepare()
        self.start()
        try:
            while self.figures["actions"] < self.actions:
                if self.proc.poll() is not None:
                    if not self.ended():
                        break
                    self.start()
                    continue
                windows = self.windows()
                if not windows:
                    if not self.wait_for_windows(10) and self.proc.poll() is None:
                        self.figures["hangs"] += 1
                        self.report("NO WINDOW")
                        self.restart_hung()
                    continue
                self.act(windows)
                self.figures["actions"] += 1
                time.sleep(0.04)
                if self.figures["actions"] % 100 == 0:
                    if self.busy(2) and self.busy(8):
                        self.figures["hangs"] += 1
                        self.report("BUSY")
                        self.restart_hung()
                    self.log.write("progress %s\n" % json.dumps(self.figures))
                    self.log.flush()
        finally:
            self.stop()
            self.xvfb.terminate()
            self.xvfb.wait()
        self.figures["integrity"] = integrity(self.database)
        self.log.write("DONE %s\n" % json.dumps(self.figures))
        self.log.close()
        return self.figures


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(here, "build-release"),
                        help="a build folder holding zeltmark and zeltmark-setup")
    parser.add_argument("--seeds", default="1,2,3,4")
    parser.add_argument("--actions", type=int, default=2500, help="actions per seed")
    parser.add_argument("--keep", help="folder for each seed's home, copy and logs (default: removed)")
    args = parser.parse_args()
    ensure_tools()
    for name in ("zeltmark", "zeltmark-setup"):
        if not os.access(os.path.join(os.path.abspath(args.build), name), os.X_OK):
            sys.exit("%s has no %s: build the program first" % (args.build, name))
    # The program runs in a folder of its own with this as its home: a relative path would be
    # taken from there, and the program refuses a home that is not absolute.
    root = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="zeltmark-monkey-")
    build = os.path.abspath(args.build)
    total = dict(seeds=0, actions=0, undone=0, starts=0, failed_starts=0, crashes=0, hangs=0, damaged=0)
    for seed in (int(s) for s in args.seeds.split(",")):
        work = os.path.join(root, "seed-%d" % seed)
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        figures = Run(build, seed, args.actions, work).run()
        print(json.dumps(figures), flush=True)
        if figures["failed_starts"]:
            print("seed %d: %d start(s) ended before the hub showed (statuses %s); see %s" % (
                seed, figures["failed_starts"], ", ".join(sorted(figures["exits"])),
                os.path.join(work, "program.log")), flush=True)
        if figures["integrity"] != "ok":
            print("seed %d: the bank is not whole: %s" % (seed, figures["integrity"]), flush=True)
        total["seeds"] += 1
        total["actions"] += figures["actions"]
        total["undone"] += args.actions - figures["actions"]
        total["starts"] += figures["starts"]
        total["failed_starts"] += figures["failed_starts"]
        total["crashes"] += figures["crashes"]
        total["hangs"] += figures["hangs"]
        total["damaged"] += figures["integrity"] != "ok"
    print("TOTAL " + json.dumps(total))
    if not args.keep:
        shutil.rmtree(root, ignore_errors=True)
    else:
        print("logs under " + root)
    failed = any(total[k] for k in ("undone", "failed_starts", "crashes", "hangs", "damaged"))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    main()
