#!/usr/bin/env python3
"""Starts a program on the X display in $DISPLAY and watches its main window.

It waits for the first top-level window to be mapped, reports the time from just before exec
to that moment, optionally the resident memory a moment later, then asks the program to end the
way a window manager does (a WM_DELETE_WINDOW message to the window) or with SIGTERM, and
reports the exit status. Prints one line of key=value pairs; exits 1 if no window was mapped in
time or the program failed to end with status 0.

The map is seen through an X event, not by polling: before the program starts, this process
subscribes to SubstructureNotify on the root window, so the server sends it a MapNotify as soon
as the program's top-level window is mapped. Works without a window manager (plain Xvfb).

Needs only Python 3 and libX11 (ctypes), so it runs anywhere Qt's X11 platform runs.
"""
import argparse
import ctypes
import ctypes.util
import os
import select
import signal
import subprocess
import sys
import time

MAP_NOTIFY = 19
CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
NO_EVENT_MASK = 0


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("xclient", XClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


def load_xlib():
    name = ctypes.util.find_library("X11") or "libX11.so.6"
    x = ctypes.CDLL(name)
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(XEvent)]
    x.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


class Display:
    def __init__(self):
        self.x = load_xlib()
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            raise SystemExit("xwindow: cannot open the X display (is DISPLAY set?)")
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.fd = self.x.XConnectionNumber(self.dpy)

    def atom(self, name):
        return self.x.XInternAtom(self.dpy, name.encode(), 0)

    def watch_top_level_maps(self):
        self.x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.dpy, 0)

    def next_map(self, deadline, proc):
        """The first top-level window mapped before the deadline (and its map time), or None."""
        event = XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                    return event.xmap.window, time.monotonic()
            if proc.poll() is not None:
                return None
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], min(left, 0.05))

    def title(self, window):
        actual_type = ctypes.c_ulong()
        actual_format = ctypes.c_int()
        count = ctypes.c_ulong()
        after = ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self.x.XGetWindowProperty(
            self.dpy, window, self.atom("_NET_WM_NAME"), 0, 1024, 0, self.atom("UTF8_STRING"),
            ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(count),
            ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return ""
        text = ctypes.string_at(data.value, count.value).decode("utf-8", "replace")
        self.x.XFree(data)
        return text

    def request_close(self, window):
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.data[0] = self.atom("WM_DELETE_WINDOW")
        event.xclient.data[1] = 0  # CurrentTime
        self.x.XSendEvent(self.dpy, window, 0, NO_EVENT_MASK, ctypes.byref(event))
        self.x.XFlush(self.dpy)

    def close(self):
        self.x.XCloseDisplay(self.dpy)


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def run(program, cwd, timeout, rss_after, close, expect_title):
    display = Display()
    display.watch_top_level_maps()
    started = time.monotonic()
    proc = subprocess.Popen(program, cwd=cwd)
    result = {"pid": proc.pid}
    ok = True
    try:
        mapped = display.next_map(started + timeout, proc)
        if mapped is None:
            result["mapped"] = "no"
            result["exit"] = proc.poll()
            return result, False
        window, when = mapped
        result["mapped"] = "yes"
        result["map_ms"] = f"{(when - started) * 1000:.1f}"
        title = display.title(window)
        result["title"] = repr(title)
        if expect_title is not None and title != expect_title:
            ok = False
        if rss_after is not None:
            time.sleep(rss_after)
            result["rss_kib"] = resident_kib(proc.pid)
        if close == "window":
            display.request_close(window)
        elif close == "term":
            proc.send_signal(signal.SIGTERM)
        if close != "none":
            try:
                result["exit"] = proc.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                result["exit"] = "timeout"
                ok = False
            if close == "window" and result["exit"] != 0:
                ok = False
        return result, ok
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        display.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--timeout", type=float, default=10.0,
                        help="seconds to wait for the window, and then for the exit")
    parser.add_argument("--rss-after", type=float, metavar="SECONDS",
                        help="read VmRSS this long after the map")
    parser.add_argument("--close", choices=["window", "term", "none"], default="window",
                        help="how to end the program once its window is mapped")
    parser.add_argument("--cwd", help="working directory for the program")
    parser.add_argument("--title", help="fail unless the mapped window has this title")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    program = args.program[1:] if args.program[:1] == ["--"] else args.program
    if not program:
        parser.error("no program given")
    result, ok = run(program, args.cwd, args.timeout, args.rss_after, args.close, args.title)
    print(" ".join(f"{k}={v}" for k, v in result.items()), flush=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
