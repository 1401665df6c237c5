#!/usr/bin/env python3
"""The Wayland start check's trace reader, on client traces recorded from the program on a
headless Weston: libwayland 1.21 (Debian 12) and 1.23 (Debian 13) write them differently."""
import os
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))
import wayland_window  # noqa: E402

TRACES = {
    "1.21": ("libwayland-1.21.trace", 13),
    "1.23": ("libwayland-1.23.trace", 14),
}


def recorded(version):
    name, _ = TRACES[version]
    with open(os.path.join(ROOT, "tests", "data", "wayland", name), encoding="utf-8") as trace:
        return trace.read().splitlines()


class TraceReaderTest(unittest.TestCase):
    def test_whole_trace_shows_the_painted_window(self):
        for version, (_, toplevel) in TRACES.items():
            with self.subTest(libwayland=version):
                state = wayland_window.toplevel_state(recorded(version))
                self.assertEqual(state, {"toplevel": toplevel, "title": "Sealwright - Tarnvale",
                                         "app_id": "org.tarnvale.Sealwright", "painted": True})

    def test_not_painted_until_the_compositor_releases_a_committed_buffer(self):
        for version in TRACES:
            lines = recorded(version)
            self.assertIn(".release()", lines[-1])
            cases = {
                "cut before the release": lines[:-1],
                # an event for an object already gone reached no one
                "release discarded": lines[:-1] + [lines[-1].replace("wl_buffer", "discarded wl_buffer")],
                "no commit after the attach": [line for line in lines if ".commit()" not in line],
            }
            for case, trace in cases.items():
                with self.subTest(libwayland=version, case=case):
                    state = wayland_window.toplevel_state(trace)
                    self.assertFalse(state["painted"])
                    self.assertEqual(state["title"], "Sealwright - Tarnvale")


if __name__ == "__main__":
    unittest.main()
