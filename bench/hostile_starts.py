#!/usr/bin/env python3
"""Start-up with hostile files: time and CPU from exec to the window's first frame, or to the end.

Each case is a copy of the program with its res folder, started in a working folder with its
own res; one file is replaced by a hostile one:

- icon.ico of 64 or 16 sizes that all point at one PNG image holding 135 compressed text chunks
  (about 1 GB of text inflated, under 1 MiB on disk), and of 1 such size;
- logo.png with the same text chunks; a logo.png of 600 x 400;
- the same PNG images with no IEND chunk, or whose last chunk says it runs on past the end of
  the file, as logo.png and as the one size of icon.ico;
- a logo.png and an icon.ico whose image data goes on past the rows with 730 MiB of compressed
  zeros (about 750 KB on disk);
- icon.ico as a link to /proc/kmsg (which root may read, and whose read waits for the kernel);
- the German translation beside the program as a .qm of 65,536 hash entries that all lead to
  one message of 104,000 fields.

The program runs on Qt's minimal platform with its backing-store debugging on, which saves the
first frame the window paints as output0000.png: the time is measured from just before exec to
that file, or to the process's end when it refuses a file, and the CPU (user and system, all
threads) up to the same moment. Each case starts once as a warm-up, then --runs times; the
medians and their ratios to the plain start are printed, with how each run ended (the window, or
the status and the one line the program printed).

Usage: bench/hostile_starts.py [--runs N] [--program PATH] [--translations DIR] [--only TEXT]...
  (defaults: build/sealwright and build/res)
"""
import argparse
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
QM_MAGIC = bytes([0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                  0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD])


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png(width, height, text_chunks=0):
    """An RGBA image of one colour, with text_chunks zTXt chunks of 7 MiB of blanks each."""
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    rows = b"".join(b"\0" + b"\x80\x40\x20\xff" * width for _ in range(height))
    text = b"Comment\0\0" + zlib.compress(b" " * (7 << 20), 9)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"zTXt", text) * text_chunks +
            png_chunk(b"IDAT", zlib.compress(rows, 9)) + png_chunk(b"IEND", b""))


def without_end(image):
    """The PNG image without its IEND chunk."""
    return image[:-12]


def last_chunk_past_end(image):
    """The PNG image without IEND, ending a few bytes into a chunk that says it holds 1 MiB."""
    return without_end(image) + struct.pack(">I", 1 << 20) + b"tEXtComment"


def zeros_past_rows(width, height, extra_mib):
    """A grey image of zeros whose compressed data goes on for extra_mib MiB of zeros past its
    rows: one compressed MiB after a full flush, repeated, with the whole stream's checksum."""
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    rows = b"\0" * (height * (width + 1))
    mib = b"\0" * (1 << 20)
    compressor = zlib.compressobj(9)
    data = compressor.compress(rows) + compressor.flush(zlib.Z_FULL_FLUSH)
    segment = compressor.compress(mib) + compressor.flush(zlib.Z_FULL_FLUSH)
    data += segment * extra_mib + compressor.flush()
    # Zeros leave the sum of bytes as it is and add it to the second sum once a byte.
    checksum = zlib.adler32(rows)
    low, high = checksum & 0xFFFF, checksum >> 16
    high = (high + low * extra_mib * len(mib)) % 65521
    data = data[:-4] + struct.pack(">I", (high << 16) | low)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", data) +
            png_chunk(b"IEND", b""))


def icon(image, sizes):
    """An ICO file whose every size points at the same image bytes."""
    directory = struct.pack("<HHH", 0, 1, sizes)
    offset = 6 + 16 * sizes
    for _ in range(sizes):
        directory += struct.pack("<BBBBHHII", 16, 16, 0, 0, 1, 32, len(image), offset)
    return directory + image


def qm_block(tag, data):
    return bytes([tag]) + struct.pack(">I", len(data)) + data


def cases():
    text_png = png(16, 16, text_chunks=135)
    text_logo = png(160, 100, text_chunks=135)
    one_message = (QM_MAGIC + qm_block(0x42, struct.pack(">II", 0, 0) * 65536) +
                   qm_block(0x69, b"\x05\0\0\0\0" * 104000 + b"\x01"))
    return {
        "plain": {},
        "icon.ico: 64 sizes, one PNG with 1 GB of text": {"work/res/icon.ico": icon(text_png, 64)},
        "icon.ico: 16 sizes, one PNG with 1 GB of text": {"work/res/icon.ico": icon(text_png, 16)},
        "icon.ico: 1 size, a PNG with 1 GB of text": {"work/res/icon.ico": icon(text_png, 1)},
        "logo.png with 1 GB of text": {"work/res/logo.png": text_logo},
        "logo.png of 600 x 400": {"work/res/logo.png": png(600, 400)},
        "logo.png with 1 GB of text, no IEND": {"work/res/logo.png": without_end(text_logo)},
        "logo.png with 1 GB of text, last chunk past end":
            {"work/res/logo.png": last_chunk_past_end(text_logo)},
        "icon.ico: 1 size, 1 GB of text, no IEND": {"work/res/icon.ico": icon(without_end(text_png), 1)},
        "logo.png: 730 MB of zeros past its rows": {"work/res/logo.png": zeros_past_rows(160, 100, 730)},
        "icon.ico: 730 MB of zeros past its rows":
            {"work/res/icon.ico": icon(zeros_past_rows(16, 16, 730), 1)},
        "icon.ico linked to /proc/kmsg": {"work/res/icon.ico": "/proc/kmsg"},
        "German .qm: 65,536 hashes, one message": {"bin/res/sealwright_de.qm": one_message},
    }


def set_up(base, name, files, program, translations):
    folder = os.path.join(base, str(abs(hash(name))))
    for sub in ("bin/res", "work/res"):
        os.makedirs(os.path.join(folder, sub))
    shutil.copy(program, os.path.join(folder, "bin/sealwright"))
    for image in ("icon.ico", "logo.png", "icon.png"):
        shutil.copy(os.path.join(ROOT, "window", "images", "res", image),
                    os.path.join(folder, "work/res", image))
    shutil.copy(os.path.join(translations, "sealwright_de.qm"), os.path.join(folder, "bin/res"))
    for relative, content in files.items():
        path = os.path.join(folder, relative)
        if os.path.lexists(path):
            os.remove(path)
        if isinstance(content, str):
            os.symlink(content, path)
        else:
            with open(path, "wb") as out:
                out.write(content)
    return folder


def cpu_seconds(pid):
    """User and system CPU of the running process pid and all its threads, from /proc."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start_once(folder, env, limit_s=300):
    """(wall seconds, CPU seconds, how it ended, its first line of its own) for one start."""
    work = os.path.join(folder, "work")
    frame = os.path.join(work, "output0000.png")
    for entry in os.listdir(work):
        if entry.startswith("output"):
            os.remove(os.path.join(work, entry))
    with tempfile.TemporaryFile() as err:
        began = time.monotonic()
        process = subprocess.Popen([os.path.join(folder, "bin/sealwright")], cwd=work, env=env,
                                   stdout=subprocess.DEVNULL, stderr=err)
        cpu = None
        while True:
            if os.path.exists(frame):
                ended = "window"
                cpu = cpu_seconds(process.pid)
                break
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                process.returncode = os.waitstatus_to_exitcode(status)
                ended = "status %d" % process.returncode
                cpu = usage.ru_utime + usage.ru_stime
                break
            if time.monotonic() - began > limit_s:
                ended = "no window after %d s" % limit_s
                cpu = cpu_seconds(process.pid)
                break
            time.sleep(0.002)
        took = time.monotonic() - began
        if process.returncode is None:
            process.terminate()
            process.wait()
        err.seek(0)
        lines = [line for line in err.read().decode(errors="replace").splitlines()
                 if line.startswith("sealwright:")]
    return took, cpu, ended, lines[0] if lines else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--program", default=os.path.join(ROOT, "build/sealwright"))
    parser.add_argument("--translations", default=os.path.join(ROOT, "build/res"))
    parser.add_argument("--only", action="append", default=[],
                        help="run only the cases whose name holds this text (and the plain start "
                             "they are compared with); may be given more than once")
    args = parser.parse_args()
    base = tempfile.mkdtemp(prefix="sealwright-hostile-")
    runtime = os.path.join(base, "runtime")
    os.makedirs(runtime, mode=0o700)
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES")}
    env.update(QT_QPA_PLATFORM="minimal", QT_DEBUG_BACKINGSTORE="1", LANG="de_DE.UTF-8",
               LANGUAGE="de", XDG_RUNTIME_DIR=runtime,
               XDG_DATA_DIRS=os.path.join(base, "no-data"))
    try:
        plain = None
        for name, files in cases().items():
            if args.only and name != "plain" and not any(text in name for text in args.only):
                continue
            folder = set_up(base, name, files, args.program, args.translations)
            start_once(folder, env)
            runs = [start_once(folder, env) for _ in range(args.runs)]
            median = statistics.median(run[0] for run in runs)
            cpu = statistics.median(run[1] for run in runs)
            plain = plain or (median, cpu)
            print("%-52s %7.0f ms  x%.2f  CPU %6.0f ms  x%.2f  %s %s" % (
                name, median * 1000, median / plain[0], cpu * 1000, cpu / plain[1],
                runs[0][2], runs[0][3]))
            sys.stdout.flush()
    finally:
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    main()
