#!/usr/bin/env python3
"""Start-up benchmark: Sealwright against the smallest Qt Widgets window.

Under X (a private Xvfb unless DISPLAY is set), it starts each program in turn, measures the
time from just before exec to the moment its top-level window is mapped, and the resident
memory (VmRSS) a moment after the map, then closes the window as a window manager would. The
programs alternate (ABBA order), after one discarded warm-up start of each, so that drifts
in the machine's load fall on all of them alike. It prints the medians and the ratios.

The map is seen through a MapNotify event on the root window (tools/xwindow.py), so the
measure has no polling delay in it.

Both programs start in a fresh temporary working directory that holds a copy of res/, the
place where Sealwright looks for its images first.

Every program runs on a private D-Bus session bus, as on a desktop, where one is always there:
the benchmark starts itself again under dbus-run-session, which starts the bus and ends it
afterwards. Without a session bus, every Qt program first runs dbus-launch --autolaunch and
waits for it; that wait is the same for all the programs and would hide part of the difference
between them. A private bus, not the one of the desktop it may be run from, keeps services such
as a global menu out of the figures, so that they are the same on every machine.

When build/bench/text_floor is built (the smallest window with a label and a one-line field),
it takes part in the same alternation as a third program. The bare window starts its font system
only after its window is mapped; any window that shows text must do so before. The text floor's
ratio to the bare window is that cost, which no window with text avoids.

When build/bench/plain_window is built (Sealwright's window written the plain Qt way, without the
program's start-up work), it takes part too, and the program's ratio to it says what that work
gains or costs against the same window.

Usage: bench/startup.py [--runs N] [--rss-after S] [--program PATH] [--bare PATH]
                        [--text-floor PATH] [--plain PATH]
"""
import argparse
import atexit
import os
import shutil
import statistics
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import xwindow  # noqa: E402

# Set to the address of the session bus that the benchmark started for itself.
PRIVATE_BUS = "SEALWRIGHT_BENCH_BUS"
# Run by dbus-run-session: notes the new bus's address, then runs the benchmark again on it.
MARK_BUS = ("import os, sys; "
            f"os.environ['{PRIVATE_BUS}'] = os.environ['DBUS_SESSION_BUS_ADDRESS']; "
            "os.execv(sys.executable, [sys.executable, *sys.argv[1:]])")


def measure(program, rss_after):
    with tempfile.TemporaryDirectory() as workdir:
        shutil.copytree(os.path.join(ROOT, "window", "images", "res"),
                        os.path.join(workdir, "res"))
        result, ok = xwindow.run([program], workdir, 10.0, rss_after, "window", None)
    if not ok or result.get("mapped") != "yes":
        raise SystemExit(f"startup: {program} did not show its window and end cleanly: {result}")
    return float(result["map_ms"]), int(result["rss_kib"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=15, help="measured starts of each program")
    parser.add_argument("--rss-after", type=float, default=0.5,
                        help="seconds after the map at which VmRSS is read")
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "sealwright"))
    parser.add_argument("--bare", default=os.path.join(ROOT, "build", "bench", "bare_window"))
    parser.add_argument("--text-floor", default=os.path.join(ROOT, "build", "bench", "text_floor"),
                        help="measured too when built (cmake --build build --target text_floor)")
    parser.add_argument("--plain", default=os.path.join(ROOT, "build", "bench", "plain_window"),
                        help="measured too when built (cmake --build build --target plain_window)")
    args = parser.parse_args()

    if os.environ.get(PRIVATE_BUS) != os.environ.get("DBUS_SESSION_BUS_ADDRESS", ""):
        if not shutil.which("dbus-run-session"):
            raise SystemExit("startup: dbus-run-session is missing (Debian: dbus-daemon)")
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, "-c",
                                       MARK_BUS, *sys.argv])
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                               sys.executable, *sys.argv])
    if not os.environ.get("XDG_RUNTIME_DIR"):
        # As a desktop session has; Qt warns on every start without one.
        os.environ["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="startup-runtime-")
        atexit.register(shutil.rmtree, os.environ["XDG_RUNTIME_DIR"], ignore_errors=True)
    for path in (args.program, args.bare):
        if not os.access(path, os.X_OK):
            raise SystemExit(f"startup: {path} is not built "
                             "(cmake --build build --target sealwright bare_window)")

    programs = {"sealwright": os.path.abspath(args.program),
                "bare_window": os.path.abspath(args.bare)}
    if os.access(args.text_floor, os.X_OK):
        programs["text_floor"] = os.path.abspath(args.text_floor)
    if os.access(args.plain, os.X_OK):
        programs["plain_window"] = os.path.abspath(args.plain)
    for program in programs.values():
        measure(program, args.rss_after)  # warm-up: file cache, font cache

    times = {name: [] for name in programs}
    rss = {name: [] for name in programs}
    names = list(programs)
    for i in range(args.runs):
        order = names if i % 2 == 0 else names[::-1]
        for name in order:
            ms, kib = measure(programs[name], args.rss_after)
            times[name].append(ms)
            rss[name].append(kib)

    print(f"{args.runs} starts each, alternating, on a private session bus; "
          f"RSS read {args.rss_after} s after the map")
    print(f"{'':12} {'map median':>11} {'min':>8} {'max':>8} {'RSS median':>11}")
    for name in names:
        print(f"{name:12} {statistics.median(times[name]):8.1f} ms "
              f"{min(times[name]):5.1f} ms {max(times[name]):5.1f} ms "
              f"{statistics.median(rss[name]) / 1024:7.2f} MiB")
    for name, floor in (("sealwright", "bare_window"), ("text_floor", "bare_window"),
                        ("sealwright", "text_floor"), ("sealwright", "plain_window")):
        if name in programs and floor in programs:
            time_ratio = statistics.median(times[name]) / statistics.median(times[floor])
            rss_ratio = statistics.median(rss[name]) / statistics.median(rss[floor])
            print(f"ratio {name} / {floor}: time {time_ratio:.3f}x, memory {rss_ratio:.3f}x")


if __name__ == "__main__":
    main()
