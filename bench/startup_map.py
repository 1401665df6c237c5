#!/usr/bin/env python3
"""The start-up map: every figure of docs/startup.md, measured again in one run.

Each start ends at the program's first frame: bench/first_frame.cpp, built as
build/bench/libfirst_frame.so and loaded with LD_PRELOAD (nothing of it is in the program), ends
the process right after its window's first Expose event has been handled and writes what the
process used until then. Every start runs in a fresh folder that holds a copy of the images
(window/images/res/), on a private Xvfb and a private session bus, as bench/startup.py starts
the program.

It prints:
- instructions (callgrind, --separate-threads=yes; repeatable to a few hundredths of a million):
  the main thread's and all threads' to the first frame, the dynamic loader's share before main,
  the main thread's to the map request (--dump-before=xcb_map_window), on Qt's offscreen
  platform, and with the German translation (LANGUAGE=de), with the inclusive cost of each
  start-up function the page lists;
- the same with one item of the start-up changed from outside the program, for the page's rows
  that compare the program with a copy changed for that item (bench/first_frame.cpp has the
  variants, each turned on by a variable of its own):
    libcrypto loaded with the program (LD_PRELOAD) instead of on first use, and loaded with its
    functions looked up as the application object is made;
    the font warm-up's FcInit on its second thread made to do nothing;
    the window icon set before the map request instead of after it (to the map request and to
    the first frame);
    every size of the window icon decoded and held at the first frame: on the offscreen
    platform, which never asks for one, as an icon decoded whole at load; on X11, which asks for
    every size once, as an icon that keeps every size it has decoded;
    the images' PNG reader left to detect the format, which asks every image format plugin;
    the style's standard icons made when a widget asks for them, not when they are first used
    (the proxy over the style left out);
    the program linked without "-z now" (build/bench/sealwright_lazy_binding);
- processor time and resident memory: the program and the copies whose memory the page gives
  started alternately, --runs times each (30 unless told), with the medians and ranges of the
  main thread's CPU time, the process's user + system time and VmRSS, all read at the first
  frame, and the median of what malloc_trim(0) would give back there. When
  build/bench/plain_window is built (the same window written the plain Qt way), it is started
  in the same alternation as one more copy.

- where the program's resident memory goes beyond the text floor's (build/bench/text_floor, the
  smallest window with text), mapping by mapping at the first frame (/proc/self/smaps, which
  SEALWRIGHT_FIRST_FRAME_SMAPS has copied): the median of each mapping over --smaps-runs starts
  of each (5 unless told), for every mapping that differs by 16 kB or more.

Usage: bench/startup_map.py [--runs N] [--build DIR] [--no-instructions]
  cmake --build build --target sealwright first_frame sealwright_lazy_binding text_floor
  (what it needs; plain_window too for the plain Qt window)
"""
import argparse
import glob
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PRIVATE_BUS = "SEALWRIGHT_BENCH_BUS"
MARK_BUS = ("import os, sys; "
            f"os.environ['{PRIVATE_BUS}'] = os.environ['DBUS_SESSION_BUS_ADDRESS']; "
            "os.execv(sys.executable, [sys.executable, *sys.argv[1:]])")

# The start-up's functions whose inclusive cost the page gives, by a part of their names.
FUNCTIONS = [
    ("read_file (each image file)", "sealwright::(anonymous namespace)::read_file("),
    ("png_picture_chunks", "png_picture_chunks("),
    ("parse_icon_file", "parse_icon_file("),
    ("load_resources (all three images)", "load_resources("),
    ("checked_translation (LANGUAGE=de)", "checked_translation("),
    ("start_application", "start_application("),
    ("HeldStderr::restore (stderr passed on)", "HeldStderr::restore("),
    ("decode_icon_entry (each size, X11)", "decode_icon_entry("),
    ("harden_process", "harden_process("),
    ("open_closed_standard_streams", "open_closed_standard_streams("),
    ("ignore_file_size_signal", "ignore_file_size_signal("),
    ("OutOfMemoryAtStartUp", "OutOfMemoryAtStartUp::OutOfMemoryAtStartUp("),
    ("FontWarmUp::finish", "FontWarmUp::finish("),
]


def libcrypto_path():
    for pattern in ("/usr/lib/*/libcrypto.so.3", "/lib/*/libcrypto.so.3"):
        found = sorted(glob.glob(pattern))
        if found:
            return found[0]
    raise SystemExit("startup_map: libcrypto.so.3 is not installed")


# The variants of bench/first_frame.cpp, each set to 1 to turn it on.
LIBCRYPTO_AT_START = {"SEALWRIGHT_FIRST_FRAME_LIBCRYPTO_AT_START": "1"}
NO_FONT_WARM_UP = {"SEALWRIGHT_FIRST_FRAME_NO_FONT_WARM_UP": "1"}
ICON_BEFORE_MAP = {"SEALWRIGHT_FIRST_FRAME_ICON_BEFORE_MAP": "1"}
DECODE_WINDOW_ICON = {"SEALWRIGHT_FIRST_FRAME_DECODE_WINDOW_ICON": "1"}
DETECT_IMAGE_FORMAT = {"SEALWRIGHT_FIRST_FRAME_DETECT_IMAGE_FORMAT": "1"}
KEEP_STYLE = {"SEALWRIGHT_FIRST_FRAME_KEEP_STYLE": "1"}
OFFSCREEN = {"QT_QPA_PLATFORM": "offscreen"}


def start(args, env_extra, workdir, report=None, wrapper=()):
    env = dict(os.environ)
    env["LD_PRELOAD"] = " ".join(filter(None, [args.first_frame, env_extra.pop("PRELOAD", "")]))
    program = args.lazy_binding if env_extra.pop("LAZY_BINDING", None) else args.program
    program = env_extra.pop("PROGRAM", program)
    env.update(env_extra)
    if report:
        env["SEALWRIGHT_FIRST_FRAME_REPORT"] = report
    result = subprocess.run([*wrapper, program], cwd=workdir, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=600)
    if result.returncode != 0:
        raise SystemExit(f"startup_map: {' '.join(wrapper)} {program} ended with "
                         f"{result.returncode}: {result.stderr.decode(errors='replace')[-2000:]}")


def fresh_workdir():
    workdir = tempfile.mkdtemp(prefix="startup-map-")
    shutil.copytree(os.path.join(ROOT, "window", "images", "res"), os.path.join(workdir, "res"))
    return workdir


def summary(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("summary:"):
                return int(line.split()[1])
    return 0


def inclusive(path):
    out = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", path],
                         capture_output=True, text=True, check=True).stdout
    costs = []
    for line in out.splitlines():
        m = re.match(r"^\s*([\d,]+)\s+(?:\(\s*[\d.]+%\)\s+)?(.*)$", line)
        if m and ":" in m.group(2):
            costs.append((int(m.group(1).replace(",", "")), m.group(2)))
    return costs


def cost_of(costs, needle):
    found = [cost for cost, name in costs if needle in name]
    return max(found) if found else None


def callgrind(args, env_extra, extra_options=()):
    workdir = fresh_workdir()
    out = os.path.join(workdir, "callgrind.out")
    try:
        start(args, dict(env_extra), workdir,
              wrapper=("valgrind", "--tool=callgrind", "--separate-threads=yes",
                       f"--callgrind-out-file={out}", *extra_options))
        files = sorted(glob.glob(out + "*"))
        # One file a thread (-01 is the main thread), and a part a dump where dumps are asked for.
        threads = [f for f in files if re.search(r"-01$", f)]
        main = threads[0] if threads else files[0]
        if extra_options:
            first_part = [f for f in files if re.search(r"\.1-01$", f)]
            return {"to_dump": summary(first_part[0]) if first_part else None}
        return {"main": summary(main), "all": sum(summary(f) for f in files),
                "costs": inclusive(main)}
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def m(instructions):
    return f"{instructions / 1e6:.2f} M" if instructions is not None else "-"


def instructions(args):
    print("Instructions to the first frame (callgrind)")
    base = callgrind(args, {})
    main_cost = cost_of(base["costs"], " main [") or cost_of(base["costs"], ":main")
    print(f"  main thread {m(base['main'])}, all threads {m(base['all'])}; before main (the "
          f"dynamic loader) {m(base['main'] - main_cost) if main_cost else '-'}")
    mapped = callgrind(args, {}, ("--dump-before=xcb_map_window",))
    print(f"  main thread to the map request (xcb_map_window): {m(mapped['to_dump'])}")
    offscreen = callgrind(args, dict(OFFSCREEN))
    print(f"  offscreen platform: main thread {m(offscreen['main'])}")
    german = callgrind(args, {"LANG": "de_DE.UTF-8", "LANGUAGE": "de"})
    print(f"  German (LANGUAGE=de): main thread {m(german['main'])}")
    print("Instructions with one item changed from outside the program (main thread)")

    def changed(label, env_extra, against=base, options=()):
        figures = callgrind(args, env_extra, options)
        key = "to_dump" if options else "main"
        print(f"  {label}: {m(figures[key])} ({m(figures[key] - against[key])} more)" +
              (f", all threads {m(figures['all'])}" if not options else ""))
        return figures

    changed("libcrypto loaded with the program", {"PRELOAD": libcrypto_path()})
    changed("libcrypto loaded and looked up as the application is made", dict(LIBCRYPTO_AT_START))
    changed("no font warm-up", dict(NO_FONT_WARM_UP))
    changed("window icon set before the map, to the map request", dict(ICON_BEFORE_MAP),
            mapped, ("--dump-before=xcb_map_window",))
    changed("window icon set before the map, to the first frame", dict(ICON_BEFORE_MAP))
    changed("offscreen, every window icon size decoded and held",
            {**OFFSCREEN, **DECODE_WINDOW_ICON}, offscreen)
    changed("every window icon size decoded and held", dict(DECODE_WINDOW_ICON))
    changed("image format detected, not named", dict(DETECT_IMAGE_FORMAT))
    changed("style's standard icons made when asked for", dict(KEEP_STYLE))
    changed("offscreen, style's standard icons made when asked for", {**OFFSCREEN, **KEEP_STYLE},
            offscreen)
    changed("linked without -z now", {"LAZY_BINDING": "1"})
    print("Inclusive cost on the main thread, the program as it is")
    for label, needle in FUNCTIONS:
        costs = german["costs"] if "LANGUAGE=de" in label else base["costs"]
        cost = cost_of(costs, needle)
        print(f"    {label:36} {cost:>12,}" if cost is not None else f"    {label:36} {'-':>12}")


def times_and_memory(args):
    copies = {"program": {}, "libcrypto loaded with it": {"PRELOAD": libcrypto_path()},
              "no font warm-up": NO_FONT_WARM_UP,
              "image format detected": DETECT_IMAGE_FORMAT,
              "standard icons at once": KEEP_STYLE,
              "icon sizes held": DECODE_WINDOW_ICON,
              "offscreen": OFFSCREEN,
              "offscreen, icon sizes held": {**OFFSCREEN, **DECODE_WINDOW_ICON}}
    if os.path.exists(args.plain_window):
        # The same window written the plain Qt way (bench/plain_window.cpp), on the same display.
        copies["plain Qt window"] = {"PROGRAM": args.plain_window}
    figures = {name: [] for name in copies}
    names = list(copies)
    for i in range(args.runs + 1):  # the first round warms the file and font caches up
        for name in (names if i % 2 == 0 else names[::-1]):
            workdir = fresh_workdir()
            try:
                report = os.path.join(workdir, "report")
                start(args, dict(copies[name]), workdir, report=report)
                with open(report, encoding="ascii") as f:
                    values = dict(pair.split("=") for pair in f.read().split())
            finally:
                shutil.rmtree(workdir, ignore_errors=True)
            if i > 0:
                figures[name].append({k: float(v) for k, v in values.items()})
    print(f"Processor time and memory at the first frame: {args.runs} starts of each, "
          "alternating; median (min-max)")
    for name in names:
        def col(key):
            values = [f[key] for f in figures[name]]
            return statistics.median(values), min(values), max(values)
        cpu, cpu_lo, cpu_hi = col("main_thread_cpu_ms")
        proc, proc_lo, proc_hi = col("process_cpu_ms")
        rss, rss_lo, rss_hi = col("vm_rss_kib")
        trim = col("trim_returned_kib")[0]
        print(f"  {name:26} main thread {cpu:6.1f} ms ({cpu_lo:.1f}-{cpu_hi:.1f}), process "
              f"{proc:6.1f} ms ({proc_lo:.1f}-{proc_hi:.1f}), VmRSS {rss:,.0f} kB "
              f"({rss_lo:,.0f}-{rss_hi:,.0f}); malloc_trim would give back {trim:,.0f} kB")


def resident_by_mapping(smaps):
    """kB resident per mapping: a file by its name, anonymous memory, heap and stack together."""
    resident = {}
    name = None
    with open(smaps, encoding="utf-8", errors="replace") as f:
        for line in f:
            head = re.match(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$", line)
            if head:
                name = head.group(1).strip()
                if not name.startswith("/"):
                    name = "anonymous memory, heap and stacks"
                continue
            if line.startswith("Rss:"):
                resident[name] = resident.get(name, 0) + int(line.split()[1])
    return resident


def where_memory_goes(args):
    programs = {"program": args.program, "text floor": args.text_floor}
    medians = {}
    for name, program in programs.items():
        runs = []
        for _ in range(args.smaps_runs):
            workdir = fresh_workdir()
            try:
                smaps = os.path.join(workdir, "smaps")
                saved, args.program = args.program, program
                try:
                    start(args, {"SEALWRIGHT_FIRST_FRAME_SMAPS": smaps}, workdir,
                          report=os.path.join(workdir, "report"))
                finally:
                    args.program = saved
                runs.append(resident_by_mapping(smaps))
            finally:
                shutil.rmtree(workdir, ignore_errors=True)
        names = set().union(*runs)
        medians[name] = {n: statistics.median(r.get(n, 0) for r in runs) for n in names}
    program, floor = medians["program"], medians["text floor"]
    print(f"Resident memory at the first frame, program against the text floor, mapping by "
          f"mapping: medians of {args.smaps_runs} starts each; total "
          f"{sum(program.values()):,.0f} kB against {sum(floor.values()):,.0f} kB")
    rows = sorted(((program.get(n, 0) - floor.get(n, 0), n) for n in set(program) | set(floor)),
                  reverse=True)
    for more, name in rows:
        if abs(more) >= 16:
            print(f"  {more:+8,.0f} kB  {name} ({program.get(name, 0):,.0f} against "
                  f"{floor.get(name, 0):,.0f})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=30, help="starts of each copy for the medians")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--smaps-runs", type=int, default=5,
                        help="starts of each for the memory mapping by mapping")
    parser.add_argument("--no-instructions", action="store_true",
                        help="leave out callgrind (which takes a few minutes)")
    args = parser.parse_args()
    args.program = os.path.join(args.build, "sealwright")
    args.first_frame = os.path.join(args.build, "bench", "libfirst_frame.so")
    args.lazy_binding = os.path.join(args.build, "bench", "sealwright_lazy_binding")
    args.text_floor = os.path.join(args.build, "bench", "text_floor")
    args.plain_window = os.path.join(args.build, "bench", "plain_window")
    for path in (args.program, args.first_frame, args.lazy_binding, args.text_floor):
        if not os.path.exists(path):
            raise SystemExit(f"startup_map: {path} is not built (cmake --build build --target "
                             "sealwright first_frame sealwright_lazy_binding text_floor)")
    if os.environ.get(PRIVATE_BUS) != os.environ.get("DBUS_SESSION_BUS_ADDRESS", ""):
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, "-c",
                                       MARK_BUS, *sys.argv])
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                               sys.executable, *sys.argv])
    if not os.environ.get("XDG_RUNTIME_DIR"):
        runtime = tempfile.mkdtemp(prefix="startup-runtime-")
        os.environ["XDG_RUNTIME_DIR"] = runtime
    for name in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        os.environ.pop(name, None)
    os.environ.pop("QT_QPA_PLATFORM", None)
    if not args.no_instructions:
        instructions(args)
    times_and_memory(args)
    where_memory_goes(args)


if __name__ == "__main__":
    main()
