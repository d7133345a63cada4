#!/usr/bin/env python3
"""The real program's first start under a file-size limit too small for a database (4 KiB).

A file-size limit makes the kernel end a process with SIGXFSZ on the write that passes it, unless
the process ignores the signal. The settings databases are written by SQLite, not by the
program's own file writer, so only the program's start can keep that signal from ending it. The
program is started on a fresh home with the signal's default action and the limit: it must keep
running, say in the log why each database could not be created, and leave none of its half-made
databases behind. Usage: file_size_limit_start.py PROGRAM
"""
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1])
LIMIT = 4096
DATABASES = ["Data0.data", "Data1.data", "Data2.data"]


def limited():
    """In the child before the program runs: the signal's default action, then the limit."""
    signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, LIMIT))


def leftovers(folder):
    return sorted(name for name in os.listdir(folder) if ".new-" in name) \
        if os.path.isdir(folder) else []


def main():
    failures = []
    with tempfile.TemporaryDirectory() as home:
        os.makedirs(os.path.join(home, "run"), mode=0o700)
        data = os.path.join(home, ".local/share")
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=data,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_RUNTIME_DIR=os.path.join(home, "run"), QT_QPA_PLATFORM="offscreen")
        log_path = os.path.join(home, "log")
        with open(log_path, "w") as log:
            process = subprocess.Popen([PROGRAM], env=env, preexec_fn=limited,
                                       stdout=subprocess.DEVNULL, stderr=log)
        folder = os.path.join(data, "PointerShot")
        expected = [f"could not create the database {os.path.join(folder, name)}"
                    for name in DATABASES]

        def logged():
            with open(log_path) as log:
                return log.read()

        end = time.monotonic() + 20
        while time.monotonic() < end and process.poll() is None \
                and not all(line in logged() for line in expected):
            time.sleep(0.1)
        time.sleep(0.5)  # a moment more, for a start that would end after its last line
        status = process.poll()
        if status is None:
            process.send_signal(signal.SIGTERM)
            process.wait()
        else:
            failures.append(f"the program ended at start with status {status}"
                            + (f" ({signal.Signals(-status).name})" if status < 0 else ""))
        text = logged()
        for line in expected:
            if line not in text:
                failures.append(f"the log does not say: {line}")
        if leftovers(folder):
            failures.append(f"half-made databases left: {leftovers(folder)}")
        if failures:
            print("log of the start:\n" + text)
    for failure in failures:
        print("FAIL " + failure)
    if not failures:
        print("ok   the first start under a 4 KiB file-size limit runs and says why")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
