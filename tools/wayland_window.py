#!/usr/bin/env python3
"""Starts a program natively on a headless Weston and checks its top-level window.

It starts Weston with its headless backend and the pixman renderer in a private runtime
directory, then the program with QT_QPA_PLATFORM=wayland (and no DISPLAY, so there is no X11 to
fall back to) and WAYLAND_DEBUG=client, which makes the client's Wayland library write every
request and event to stderr. From that trace it waits until the program has made an
xdg_toplevel with the expected title and app id and painted it: a buffer attached to the
toplevel's surface and committed after the first configure was acknowledged, and then released
by the compositor, which it does once it has taken the buffer's pixels.

Then it asks the program to end the way a Wayland desktop does when the user closes a window:
the compositor sends xdg_toplevel.close. Weston has no command for that, so the program talks
to Weston through a small proxy in this script, which passes every message (and the file
descriptors that go with them) through unchanged and can add that one event between two of
Weston's messages. The program must then end with status 0 within the timeout.

Prints one line of key=value pairs; exits 1 if any step fails, with the end of the trace and
Weston's log on stderr.

Needs only Python 3 and Weston; the program needs Qt's Wayland plugin (qt6-wayland).

Usage: tools/wayland_window.py [--timeout S] [--title T] [--app-id ID] [--cwd DIR] -- PROGRAM...
"""
import argparse
import os
import re
import select
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

# xdg_toplevel's event opcodes: 0 is configure, 1 is close (xdg-shell, stable).
XDG_TOPLEVEL_CLOSE = 1
MAX_FDS = 28  # libwayland passes at most this many descriptors with one message


class Proxy:
    """Passes one client's Wayland connection through to the compositor's socket.

    Messages from the compositor are forwarded whole, so that an extra event can go in between
    two of them. A Wayland message starts with the object id and a word whose upper 16 bits
    are the message's size in bytes.
    """

    def __init__(self, listen_path, compositor_path):
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(listen_path)
        self.listener.listen(1)
        self.compositor_path = compositor_path
        self.lock = threading.Lock()
        self.to_client = []  # events to add, sent at the next message boundary
        self.error = None
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.stopping = False

    def start(self):
        self.thread.start()

    def stop(self):
        self.stopping = True
        self.thread.join(timeout=5)
        self.listener.close()

    def send_event(self, object_id, opcode):
        with self.lock:
            self.to_client.append(struct.pack("<II", object_id, (8 << 16) | opcode))

    @staticmethod
    def _send(sock, data, fds):
        sent = socket.send_fds(sock, [data], fds) if fds else sock.send(data)
        sock.sendall(data[sent:])
        for fd in fds:
            os.close(fd)

    def _run(self):
        try:
            self.listener.settimeout(0.05)
            while not self.stopping:
                try:
                    client, _ = self.listener.accept()
                    break
                except socket.timeout:
                    continue
            else:
                return
            client.setblocking(True)
            compositor = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            compositor.connect(self.compositor_path)
            pending = b""  # the start of a compositor message not yet complete
            pending_fds = []
            while not self.stopping:
                with self.lock:
                    extra, self.to_client = self.to_client, []
                for event in extra:
                    client.sendall(event)  # between whole messages: nothing is half-sent
                ready, _, _ = select.select([client, compositor], [], [], 0.05)
                if client in ready:
                    data, fds, _, _ = socket.recv_fds(client, 65536, MAX_FDS)
                    if not data:
                        break
                    self._send(compositor, data, fds)
                if compositor in ready:
                    data, fds, _, _ = socket.recv_fds(compositor, 65536, MAX_FDS)
                    if not data:
                        break
                    pending += data
                    pending_fds += fds
                    whole = 0
                    while len(pending) - whole >= 8:
                        size = struct.unpack_from("<I", pending, whole + 4)[0] >> 16
                        if size < 8 or len(pending) - whole < size:
                            break
                        whole += size
                    if whole:
                        self._send(client, pending[:whole], pending_fds)
                        pending, pending_fds = pending[whole:], []
            client.close()
            compositor.close()
        except OSError as error:
            self.error = error


class Trace:
    """Collects the client's WAYLAND_DEBUG lines from its stderr."""

    def __init__(self, stream):
        self.lines = []
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self._read, args=(stream,), daemon=True)
        self.thread.start()

    def _read(self, stream):
        for raw in stream:
            with self.lock:
                self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))

    def snapshot(self):
        with self.lock:
            return list(self.lines)


# libwayland's trace lines start with a time stamp in milliseconds, padded with blanks to a fixed
# width ("[ 469645.150]"); requests are marked with "->". Up to 1.22 an object is written
# "wl_surface@12"; from 1.23 on it is "wl_surface#12", most lines name their event queue after
# the time stamp ("{Default Queue}"), and an event for an object already gone is marked
# "discarded" (such an event reached no one, so it matches neither pattern).
LINE_START = r"^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?"
OBJECT = r"(\w+)[@#](\d+)"
REQUEST = re.compile(LINE_START + r"-> " + OBJECT + r"\.(\w+)\((.*)\)$")
EVENT = re.compile(LINE_START + OBJECT + r"\.(\w+)\((.*)\)$")


def toplevel_state(lines):
    """What the trace shows of the first xdg_toplevel: its id, title, app id, and whether it
    was painted (attach and commit after the first ack_configure, then a buffer release)."""
    xdg_surface_of_wl = {}
    toplevel = None
    state = {"toplevel": None, "title": None, "app_id": None, "painted": False}
    wl_surface = xdg_surface = None
    acked = False
    attached = set()
    committed = set()
    for line in lines:
        request = REQUEST.match(line)
        if request:
            interface, oid, name, args = request.groups()
            if interface == "xdg_wm_base" and name == "get_xdg_surface":
                ids = re.findall(OBJECT, args)
                new = dict((i, o) for i, o in ids)
                xdg_surface_of_wl[new.get("xdg_surface")] = new.get("wl_surface")
            elif interface == "xdg_surface" and name == "get_toplevel" and toplevel is None:
                toplevel = re.search(r"xdg_toplevel[@#](\d+)", args).group(1)
                xdg_surface = oid
                wl_surface = xdg_surface_of_wl.get(oid)
                state["toplevel"] = int(toplevel)
            elif interface == "xdg_toplevel" and oid == toplevel and name == "set_title":
                state["title"] = args[1:-1]
            elif interface == "xdg_toplevel" and oid == toplevel and name == "set_app_id":
                state["app_id"] = args[1:-1]
            elif interface == "xdg_surface" and oid == xdg_surface and name == "ack_configure":
                acked = True
            elif interface == "wl_surface" and oid == wl_surface and acked:
                if name == "attach":
                    buffer = re.match(r"wl_buffer[@#](\d+)", args)
                    current = buffer.group(1) if buffer else None
                    if current:
                        attached.add(current)
                elif name == "commit":
                    committed |= attached
                    attached = set()
            continue
        event = EVENT.match(line)
        if event:
            interface, oid, name, _ = event.groups()
            if interface == "wl_buffer" and name == "release" and oid in committed:
                state["painted"] = True
    return state


def wait_for_socket(path, proc, deadline):
    while time.monotonic() < deadline:
        if os.path.exists(path):
            return True
        if proc.poll() is not None:
            return False
        time.sleep(0.02)
    return False


def end(proc, timeout):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def run(program, cwd, timeout, title, app_id):
    runtime = tempfile.mkdtemp(prefix="wayland-check-")
    os.chmod(runtime, 0o700)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_SOCKET")}
    env["XDG_RUNTIME_DIR"] = runtime
    weston_log = os.path.join(runtime, "weston.log")
    result = {}
    ok = False
    weston = proc = proxy = trace = None
    try:
        with open(weston_log, "w") as log:
            weston = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", "--use-pixman",
                 "--shell=kiosk-shell.so", "--socket=weston", "--idle-time=0", "--no-config"],
                env=env, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        started = time.monotonic()
        if not wait_for_socket(os.path.join(runtime, "weston"), weston, started + timeout):
            result["weston"] = "did-not-start"
            return result, False
        proxy = Proxy(os.path.join(runtime, "proxy"), os.path.join(runtime, "weston"))
        proxy.start()

        env.update(WAYLAND_DISPLAY="proxy", QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
        started = time.monotonic()
        proc = subprocess.Popen(program, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                stderr=subprocess.PIPE)
        result["pid"] = proc.pid
        trace = Trace(proc.stderr)
        deadline = started + timeout
        state = toplevel_state([])
        while time.monotonic() < deadline and proc.poll() is None:
            state = toplevel_state(trace.snapshot())
            if state["painted"] and state["title"] is not None and state["app_id"] is not None:
                break
            time.sleep(0.05)
        result["toplevel"] = state["toplevel"]
        result["title"] = repr(state["title"])
        result["app_id"] = repr(state["app_id"])
        result["painted"] = "yes" if state["painted"] else "no"
        if state["painted"]:
            result["paint_ms"] = f"{(time.monotonic() - started) * 1000:.0f}"
        if (not state["painted"] or (title is not None and state["title"] != title) or
                (app_id is not None and state["app_id"] != app_id) or proc.poll() is not None):
            result["exit"] = proc.poll()
            return result, False

        proxy.send_event(state["toplevel"], XDG_TOPLEVEL_CLOSE)
        try:
            result["exit"] = proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            result["exit"] = "timeout"
            return result, False
        ok = result["exit"] == 0 and proxy.error is None
        if proxy.error is not None:
            result["proxy_error"] = repr(str(proxy.error))
        return result, ok
    finally:
        if proc is not None:
            end(proc, timeout)
        if proxy is not None:
            proxy.stop()
        if weston is not None:
            end(weston, timeout)
            result["weston_exit"] = weston.returncode
        if not ok:
            if trace is not None:
                trace.thread.join(timeout=1)
                sys.stderr.write("\n".join(trace.snapshot()[-40:]) + "\n")
            with open(weston_log) as log:
                sys.stderr.write(log.read()[-3000:])
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--timeout", type=float, default=10.0,
                        help="seconds to wait for the painted window, and then for the exit")
    parser.add_argument("--cwd", help="working directory for the program")
    parser.add_argument("--title", help="fail unless the toplevel has this title")
    parser.add_argument("--app-id", help="fail unless the toplevel has this app id")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    program = args.program[1:] if args.program[:1] == ["--"] else args.program
    if not program:
        parser.error("no program given")
    if not shutil.which("weston"):
        raise SystemExit("wayland_window: weston is not installed")
    result, ok = run(program, args.cwd, args.timeout, args.title, args.app_id)
    print(" ".join(f"{k}={v}" for k, v in result.items()), flush=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
