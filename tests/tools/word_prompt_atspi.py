#!/usr/bin/python3
"""Listens on the accessibility bus, as a screen reader or any other program of the session can,
while a word is typed and another pasted into Sealwright's word prompt, and fails when any event
carries a character of either word.

Once the word (with a blank) is typed, it reads the field as a screen reader does when the focus
comes back to it: its line must be one mask per character, and its words, sentences and
characters nothing, so that the count is told and not where the blanks are.

Starts its own accessibility bus and the program (on the display it is given, with the
accessibility bridge on), opens File > Generate New Key with xdotool, types "hunter2", pastes a
40-character word with Ctrl+V from the clipboard (set with xclip), then cancels. Every event
heard (text changes, caret moves, names, descriptions, states and so on) is printed; any with a
character of the words in its text, name or description is a failure.

Then it opens the prompt twice more, pastes "12" x 45 and "ab" x 45, and types ten keys after
each: the ten strength hints must reach the bus after "12" x 45 within 1.5 times the time they
take after "ab" x 45 (a word that costs the estimate more must not slow the prompt down).

  dbus-run-session -- xvfb-run -a tests/tools/word_prompt_atspi.py build/sealwright

Needs: the system's Python 3 with PyGObject and the AT-SPI typelib (Debian: python3-gi,
gir1.2-atspi-2.0), at-spi2-core, dbus, xvfb, xdotool and xclip.
"""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TYPED = "hunt er2"
PASTED = "Tr4nsit-Gl4cier-Oboe-Muffin-Lantern-Sway"
assert len(PASTED) == 40

heard = []
# The word field, as the source of its first text change.
field = []


def text_of(value):
    try:
        return str(value) if value is not None else ""
    except Exception:  # noqa: BLE001 - whatever the bus sent
        return ""


def on_event(event):
    source = event.source
    name = description = role = ""
    try:
        name = source.get_name() or ""
        description = source.get_description() or ""
        role = source.get_role_name() or ""
    except Exception:  # noqa: BLE001 - the object may be gone
        pass
    heard.append((event.type, event.detail1, event.detail2, text_of(event.any_data), role, name,
                  description))
    if not field and event.type.startswith("object:text-changed") and role == "password text":
        field.append(source)


def read_as_focus_comes_back(accessible):
    """The field's count, line, and each word, sentence and character at every offset, as
    (what, text) pairs; the line is what a screen reader reads when the focus comes back."""
    count = Atspi.Text.get_character_count(accessible)
    told = [("count", str(count))]
    for offset in range(count + 1):
        for name, granularity, boundary in (
                ("line", Atspi.TextGranularity.LINE, Atspi.TextBoundaryType.LINE_START),
                ("word", Atspi.TextGranularity.WORD, Atspi.TextBoundaryType.WORD_START),
                ("sentence", Atspi.TextGranularity.SENTENCE,
                 Atspi.TextBoundaryType.SENTENCE_START),
                ("character", Atspi.TextGranularity.CHAR, Atspi.TextBoundaryType.CHAR)):
            # As Orca asks: by granularity, and where the toolkit's bridge has no such call (Qt
            # 6.4), by boundary.
            try:
                part = Atspi.Text.get_string_at_offset(accessible, offset, granularity)
            except GLib.GError:
                part = Atspi.Text.get_text_at_offset(accessible, offset, boundary)
            told.append((f"{name} at {offset}", part.content or ""))
    return count, told


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout.strip()


def open_prompt(window):
    """File > Generate New Key: the menu bar's first menu, its first item."""
    xdotool("windowfocus", "--sync", window)
    pump(0.5)
    xdotool("mousemove", "--window", window, "20", "10", "click", "1")
    pump(0.5)
    xdotool("key", "Down", "Return")
    pump(1.5)
    prompt = xdotool("search", "--onlyvisible", "--name", "Secret Key").split()[0]
    xdotool("windowfocus", "--sync", prompt)
    pump(0.5)


def hints_after(window, pasted):
    """Seconds from the first of ten keys typed after the pasted text until the tenth typed mask
    is heard on the bus: the field takes a key only once the hint of the key before is made, so
    the time holds the ten hints. (The hint changes the field's description without an event.)"""
    open_prompt(window)
    subprocess.run(["xclip", "-selection", "clipboard"], input=pasted, text=True, check=True)
    pump(0.3)
    xdotool("key", "ctrl+v")
    pump(1.5)
    heard.clear()
    start = time.monotonic()
    xdotool("type", "--delay", "1", "qwxzqwxzqw")
    end = start + 60
    while time.monotonic() < end:
        pump(0.005)
        hints = [e for e in heard if e[0].startswith("object:text-changed:insert")]
        if len(hints) >= 10:
            break
    took = time.monotonic() - start
    xdotool("key", "Escape")  # Cancel
    pump(1)
    xdotool("key", "Return")  # the "Aborted!" message
    pump(0.5)
    return took


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1)
    Atspi.init()
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:text-changed", "object:text-caret-moved", "object:text-selection-changed",
                 "object:property-change", "object:state-changed", "object:children-changed",
                 "object:text-attributes-changed", "object:visible-data-changed",
                 "object:announcement", "window", "focus"):
        listener.register(kind)

    work = tempfile.mkdtemp()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LANGUAGE="C", LC_ALL="C")
    app = subprocess.Popen([program], cwd=work, env=env)
    failures = []
    try:
        window = ""
        for _ in range(100):
            pump(0.1)
            try:
                window = xdotool("search", "--onlyvisible", "--name", "Sealwright")
                break
            except subprocess.CalledProcessError:
                pass
        if not window:
            sys.exit("the program showed no window")
        window = window.split()[0]
        xdotool("windowfocus", "--sync", window)
        pump(1)
        # File > Generate New Key: the menu bar's first menu, its first item.
        xdotool("mousemove", "--window", window, "20", "10", "click", "1")
        pump(0.5)
        xdotool("key", "Down", "Return")
        pump(1.5)
        prompt = xdotool("search", "--onlyvisible", "--name", "Secret Key").split()[0]
        xdotool("windowfocus", "--sync", prompt)
        pump(0.5)
        heard.clear()
        xdotool("type", "--delay", "80", TYPED)
        pump(1)
        if not field:
            sys.exit("no text change of the word field was heard")
        count, told = read_as_focus_comes_back(field[0])
        if count != len(TYPED):
            failures.append(f"the field tells {count} characters, not {len(TYPED)}")
        mask = dict(told)["line at 0"][:1]
        for what, text in told:
            if what.startswith("line"):
                if len(text) != len(TYPED) or set(text) != {mask} or mask in TYPED:
                    failures.append(f"the {what} is {text!r}, not {len(TYPED)} masks")
            elif what != "count" and text:
                failures.append(f"the {what} is told: {text!r}")
        subprocess.run(["xclip", "-selection", "clipboard"], input=PASTED, text=True, check=True)
        pump(0.3)
        xdotool("key", "ctrl+v")
        pump(1.5)
        xdotool("key", "Escape")  # Cancel: no key file is made
        pump(1)
        xdotool("key", "Return")  # the "Aborted!" message
        pump(0.5)
        leak_events = list(heard)
        digits_s = hints_after(window, "12" * 45)
        letters_s = hints_after(window, "ab" * 45)
        heard[:] = leak_events
    finally:
        app.terminate()
        app.wait(10)
        bus.terminate()

    text_events = 0
    for kind, one, two, data, role, name, description in heard:
        print(f"{kind} ({one}, {two}) [{role}] data={data!r} name={name!r} "
              f"description={description!r}")
        if kind.startswith("object:text-changed"):
            text_events += 1
        for word in (TYPED, PASTED):
            # A text change may carry mask characters, never a character of a word.
            if kind.startswith("object:text-changed") and any(c in data for c in word):
                failures.append(f"{kind}: {data!r} holds a character of {word!r}")
            # No other text of any event (names, descriptions, values) holds five letters of a word
            # in a row.
            for text in (data, name, description):
                if any(word[i:i + 5] in text for i in range(len(word) - 4)):
                    failures.append(f"{kind}: {text!r} holds a part of {word!r}")
    print(f"{len(heard)} events heard, {text_events} of them text changes")
    print(f"ten hints after \"12\" x 45: {digits_s:.3f} s; after \"ab\" x 45: {letters_s:.3f} s")
    if digits_s > 1.5 * letters_s:
        failures.append("ten keys after \"12\" x 45 took more than 1.5 times as long")
    if text_events == 0:
        failures.append("no text change was heard: the listener heard nothing of the field")
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
