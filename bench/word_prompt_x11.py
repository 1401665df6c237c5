#!/usr/bin/python3
"""The word prompt of the real program on an X server, with the paste coming from another program
(xclip), as a user's does:
  - a paste of 100 MB of ASCII into the prompt: the time from Ctrl+V until the "Too Long"
    message is on screen, and the program's peak resident memory (VmHWM) then;
  - a word of 1 MB: pasted, taken with OK, and the key file compared with PBKDF2-HMAC-SHA256 of
    its bytes, salt "tavo_", 100,000 iterations, from Python's hashlib;
  - a word typed key by key, taken with OK: once "Complete!" has been answered, the program's
    writable memory is searched for the word in UTF-8 and UTF-16 (reading another process's
    memory needs root, as the program makes itself not dumpable).

  xvfb-run -a bench/word_prompt_x11.py build/sealwright

Needs xdotool and xclip (Debian: xdotool, xclip), and a window manager or none.
"""
import base64
import hashlib
import os
import random
import subprocess
import sys
import tempfile
import time


def xdotool(*args, check=True):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    if check and result.returncode != 0:
        raise RuntimeError(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
    return result.stdout.strip()


def wait_for_window(name, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = xdotool("search", "--onlyvisible", "--name", name, check=False)
        if found:
            return found.split()[0]
        time.sleep(0.01)
    raise RuntimeError(f"no window {name!r} within {timeout} s")


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def open_prompt(program, work):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", LANGUAGE="C", LC_ALL="C")
    app = subprocess.Popen([program], cwd=work, env=env)
    window = wait_for_window("Sealwright", 30)
    xdotool("windowfocus", "--sync", window)
    time.sleep(0.5)
    xdotool("mousemove", "--window", window, "20", "10", "click", "1")
    time.sleep(0.5)
    xdotool("key", "Down", "Return")
    prompt = wait_for_window("Secret Key", 10)
    xdotool("windowfocus", "--sync", prompt)
    time.sleep(0.3)
    return app


def own_clipboard(text_file):
    owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", text_file])
    time.sleep(1)
    return owner


def copies_in_memory(pid, word):
    """How often word is found, as UTF-8 or UTF-16, in the writable memory of process pid."""
    patterns = [word.encode("utf-8"), word.encode("utf-16-le")]
    found = 0
    with open(f"/proc/{pid}/maps") as maps, open(f"/proc/{pid}/mem", "rb", 0) as memory:
        for line in maps:
            fields = line.split()
            if not fields[1].startswith("rw"):
                continue
            start, end = (int(part, 16) for part in fields[0].split("-"))
            try:
                memory.seek(start)
                block = memory.read(end - start)
            except OSError:
                continue
            found += sum(block.count(pattern) for pattern in patterns)
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    rng = random.Random(1)
    letters = "abcdefghijklmnopqrstuvwxyz "
    failed = False

    with tempfile.TemporaryDirectory() as work:
        text_file = os.path.join(work, "paste.txt")
        with open(text_file, "w") as out:
            chunk = "".join(rng.choice(letters) for _ in range(1_000_000))
            for _ in range(100):
                out.write(chunk)
        owner = own_clipboard(text_file)
        app = open_prompt(program, work)
        start = time.monotonic()
        xdotool("key", "ctrl+v")
        wait_for_window("Too Long", 60)
        refused_s = time.monotonic() - start
        peak = peak_mib(app.pid)
        print(f"100 MB paste: 'Too Long' on screen after {refused_s:.2f} s, "
              f"peak memory {peak:.0f} MiB")
        failed |= refused_s > 3 or peak > 1024
        app.kill()
        owner.kill()

    with tempfile.TemporaryDirectory() as work:
        word = "".join(rng.choice(letters + "ÄÖÜäöüß€") for _ in range(1_000_000))
        text_file = os.path.join(work, "word.txt")
        with open(text_file, "w", encoding="utf-8") as out:
            out.write(word)
        owner = own_clipboard(text_file)
        app = open_prompt(program, work)
        xdotool("key", "ctrl+v")
        time.sleep(2)
        xdotool("key", "Return")  # OK
        wait_for_window("Complete!", 60)
        xdotool("key", "Return")
        time.sleep(0.5)
        app.kill()
        owner.kill()
        with open(os.path.join(work, "crypter.key"), "rb") as key_file:
            written = key_file.read()
        expected = base64.urlsafe_b64encode(
            hashlib.pbkdf2_hmac("sha256", word.encode("utf-8"), b"tavo_", 100_000, 32))
        same = written == expected
        print(f"1 MB word ({len(word.encode('utf-8'))} bytes of UTF-8): key file "
              f"{'equals' if same else 'DIFFERS FROM'} hashlib's PBKDF2 ({written.decode()})")
        failed |= not same

    if os.geteuid() == 0:
        with tempfile.TemporaryDirectory() as work:
            word = "Quill-7-Marrow-Fathom"
            app = open_prompt(program, work)
            xdotool("type", "--delay", "50", word)
            time.sleep(0.5)
            while_typed = copies_in_memory(app.pid, word)
            xdotool("key", "Return")  # OK
            wait_for_window("Complete!", 60)
            xdotool("key", "Return")
            time.sleep(1)
            after = copies_in_memory(app.pid, word)
            app.kill()
            print(f"typed word: {while_typed} copies in memory in the prompt, {after} after "
                  "key generation")
            failed |= while_typed == 0 or after != 0
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
