#!/usr/bin/env python3
"""The real program's main window on a desktop with a window manager (openbox) that frames it.

Each case runs its own Xvfb at one screen size with openbox, starts the built program on a fresh
home, and reads the window from the X server: the client's place (xwininfo), the decoration the
window manager put around it (_NET_FRAME_EXTENTS) and the area it leaves free for windows
(_NET_WORKAREA). The whole decorated frame must lie in that area, at every start, and the stored
frame must be the window's client area. Usage: window_manager_placement.py PROGRAM
"""
import os
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1])
TITLE = "PointerShot"


def run(*args, env):
    """A query's output; empty when it failed (a window that went while the tree was read)."""
    done = subprocess.run(args, env=env, capture_output=True, text=True)
    return done.stdout if done.returncode == 0 else ""


class Desktop:
    """A private X server with openbox running on it."""

    def __init__(self, width, height):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = numbers.readline().strip()
        if not display:
            raise RuntimeError("Xvfb gave no display")
        self.env = dict(os.environ, DISPLAY=":" + display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.height = height
        # openbox announces the area it leaves for windows once it manages the screen.
        wait_for(lambda: self.work_area() is not None, "openbox did not start")

    def root_property(self, name):
        return run("xprop", "-root", name, env=self.env)

    def work_area(self):
        numbers = re.findall(r"-?\d+", self.root_property("_NET_WORKAREA").split("=")[-1])
        return tuple(int(n) for n in numbers[:4]) if len(numbers) >= 4 else None

    def close(self):
        for process in (self.manager, self.server):
            process.terminate()
            process.wait()


def wait_for(condition, message, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(message)


class Start:
    """One start of the program on a home; ends it on close."""

    def __init__(self, desktop, home):
        self.desktop = desktop
        env = dict(desktop.env, HOME=home, XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_RUNTIME_DIR=os.path.join(home, "run"), QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = wait_for(self.main_window, "the main window did not appear")

    def main_window(self):
        tree = run("xwininfo", "-root", "-tree", env=self.desktop.env)
        for line in tree.splitlines():
            match = re.match(r'\s*(0x[0-9a-f]+) "' + TITLE + r'": \("pointershot"', line)
            if match:
                info = run("xwininfo", "-id", match.group(1), env=self.desktop.env)
                if "IsViewable" in info:
                    return match.group(1)
        return None

    def client(self):
        """The client area in the X server's coordinates: x, y, width, height."""
        info = run("xwininfo", "-id", self.window, env=self.desktop.env)
        keys = ["Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"]
        return tuple(int(re.search(key + r":\s+(-?\d+)", info).group(1)) for key in keys)

    def extents(self):
        """The decoration around the client: left, right, top, bottom."""
        text = run("xprop", "-id", self.window, "_NET_FRAME_EXTENTS", env=self.desktop.env)
        numbers = re.findall(r"\d+", text.split("=")[-1])
        return tuple(int(n) for n in numbers) if "=" in text and len(numbers) == 4 else None

    def settled_frame(self):
        """The decorated frame once it has held still for a second: x, y, width, height."""
        wait_for(self.extents, "the window manager put no frame around the window")
        last, since = None, time.monotonic()
        while True:
            now = (self.client(), self.extents())
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= 1.0:
                break
            time.sleep(0.1)
        (x, y, w, h), (left, right, top, bottom) = last
        return (x - left, y - top, w + left + right, h + top + bottom)

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait()


def stored_frame(home):
    path = os.path.join(home, ".local/share", TITLE, "Data0.data")
    with sqlite3.connect(path) as db:
        rows = dict(db.execute("select field, value from Windows"))
    return tuple(float(rows[f]) for f in ("Width0", "Height0", "Left0", "Top0"))


def store_frame(home, frame):
    path = os.path.join(home, ".local/share", TITLE, "Data0.data")
    with sqlite3.connect(path) as db:
        for field, value in zip(("Width0", "Height0", "Left0", "Top0"), frame):
            db.execute("update Windows set value = ? where field = ?", (value, field))


def inside(frame, area):
    x, y, w, h = frame
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


# Each case: a screen, the frame a start before left in the table (None: a first start), and
# the starts to check.
CASES = [
    ("1024 x 768, first start and the next", (1024, 768), None, 2),
    ("1366 x 768, first start and the next", (1366, 768), None, 2),
    ("1920 x 1080, first start and the next", (1920, 1080), None, 2),
    # The screen-filling frame at the bottom-left corner that put the title bar above the screen.
    ("1024 x 768, stored frame filling the screen", (1024, 768), ("1024", "768", "0", "0"), 2),
    ("1366 x 768, stored frame as high as the screen", (1366, 768), ("1140", "768", "113", "0"),
     2),
]


def check(name, size, stored, starts):
    failures = []
    desktop = Desktop(*size)
    try:
        with tempfile.TemporaryDirectory() as home:
            os.makedirs(os.path.join(home, "run"), mode=0o700)
            os.makedirs(os.path.join(home, ".local/share"))
            if stored:
                start = Start(desktop, home)  # makes the databases
                start.close()
                store_frame(home, stored)
            area = desktop.work_area()
            for number in range(1, starts + 1):
                start = Start(desktop, home)
                try:
                    frame = start.settled_frame()
                    x, y, w, h = start.client()
                finally:
                    start.close()
                if not inside(frame, area):
                    failures.append(f"{name}, start {number}: frame {frame} not inside {area}")
                # The table holds the client area, origin at the bottom left of the screen.
                expected = (float(w), float(h), float(x), float(desktop.height - y - h))
                if stored_frame(home) != expected:
                    failures.append(f"{name}, start {number}: stored {stored_frame(home)}, "
                                    f"the window is {expected}")
    finally:
        desktop.close()
    return failures


def main():
    failed = 0
    for case in CASES:
        found = check(*case)
        print(("FAIL " if found else "ok   ") + case[0], flush=True)
        for failure in found:
            print("  " + failure)
        failed += bool(found)
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
