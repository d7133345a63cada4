#!/usr/bin/env python3
"""The real program started by an ordinary user under a limit of processes, and under a limit
of address space.

The limit of processes counts every thread of every process of the user, and root is not bound
by it, so as root the program runs as nobody, with room for only a dozen threads. The limit of
address space (600 MB) leaves room for a few threads beside the program's own memory, each
taking its stack and heap. Each time the program runs on a private Xvfb on a fresh home. Its main
window must appear and the preview pane must show the desktop (the program's own windows in
small), not stay black. Usage: start_under_process_limit.py PROGRAM
"""
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1])
TITLE = "PointerShot"
# Threads the program may start beyond what the user runs already.
THREADS = 12
# The address space the program may take, in bytes.
ADDRESS_SPACE = 600_000_000
# The middle of the preview pane in the main window (below the toolbar, above the controls).
PANE_MIDDLE = (250, 100, 890, 350)


def run(*args, env):
    done = subprocess.run(args, env=env, capture_output=True)
    return done.stdout if done.returncode == 0 else b""


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    return None


def threads_of(uid):
    """The threads the user runs now, as the limit counts them."""
    count = 0
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/status") as status:
                fields = dict(line.split(":", 1) for line in status if ":" in line)
        except OSError:
            continue
        if int(fields["Uid"].split()[0]) == uid:
            count += int(fields["Threads"])
    return count


def main_window(env):
    tree = run("xwininfo", "-root", "-tree", env=env).decode(errors="replace")
    for line in tree.splitlines():
        parts = line.split()
        if len(parts) > 2 and f'"{TITLE}":' in line and '("pointershot"' in line:
            info = run("xwininfo", "-id", parts[0], env=env).decode(errors="replace")
            if "IsViewable" in info:
                return parts[0]
    return None


def painted_share(window, env):
    """The share of the pane's middle that is not black."""
    raw = run("import", "-window", window, "-depth", "8", "rgb:-", env=env)
    info = run("xwininfo", "-id", window, env=env).decode(errors="replace")
    size = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        if key in ("Width", "Height"):
            size[key] = int(value)
    width, height = size.get("Width", 0), size.get("Height", 0)
    if not raw or len(raw) != width * height * 3:
        return 0.0
    left, top, right, bottom = PANE_MIDDLE
    lit = total = 0
    for y in range(top, min(bottom, height)):
        row = raw[(y * width + left) * 3:(y * width + min(right, width)) * 3]
        for x in range(0, len(row), 3):
            total += 1
            lit += max(row[x], row[x + 1], row[x + 2]) > 40
    return lit / total if total else 0.0


def main():
    needed = ["Xvfb", "xwininfo", "import", "prlimit"] + (["runuser"] if os.getuid() == 0 else [])
    missing = [tool for tool in needed if not shutil.which(tool)]
    if missing:
        print("skipped: no " + ", ".join(missing))
        return 77
    failed = 0
    for name, limit in (("processes", "processes"), ("address space", "address")):
        print(f"--- under a limit of {name}")
        failed += start_under(limit)
    return 1 if failed else 0


def start_under(limit_kind):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten",
         "tcp"], pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        display = numbers.readline().strip()
    home = tempfile.mkdtemp()
    program = None
    try:
        env = dict(os.environ, DISPLAY=":" + display, HOME=home, QT_QPA_PLATFORM="xcb",
                   XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_RUNTIME_DIR=os.path.join(home, "run"))
        for name in ("XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(name, None)
        os.makedirs(os.path.join(home, "run"), mode=0o700)
        command = [PROGRAM]
        uid = os.getuid()
        if limit_kind == "address":
            command = ["prlimit", f"--as={ADDRESS_SPACE}", PROGRAM]
        elif uid == 0:
            nobody = pwd.getpwnam("nobody")
            uid = nobody.pw_uid
            for folder, _, files in os.walk(home):
                for path in [folder] + [os.path.join(folder, f) for f in files]:
                    os.chown(path, nobody.pw_uid, nobody.pw_gid)
            os.chmod(home, 0o755)
            command = ["runuser", "-u", "nobody", "--"] + command
        if limit_kind == "processes":
            limit = threads_of(uid) + THREADS
            command = command[:-1] + ["prlimit", f"--nproc={limit}", PROGRAM]
        program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, start_new_session=True)
        window = wait_for(lambda: main_window(env), 20)
        if not window:
            print("FAIL no main window appeared")
            return 1
        share = wait_for(lambda: painted_share(window, env) > 0.05 or None, 20)
        if not share:
            print(f"FAIL the preview stayed black ({painted_share(window, env):.3f} lit)")
            return 1
        print("ok   the window appeared and the preview shows the desktop")
        return 0
    finally:
        if program:
            os.killpg(program.pid, signal.SIGKILL)
            errors = program.communicate()[1].decode(errors="replace")
            if errors.strip():
                print(errors, end="")
        server.terminate()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
