#!/usr/bin/env python3
"""Runs sealwright_bench and prints how far each core call lies above its floors.

The benchmarks run with repetitions in random interleaving, so that a drift in the machine's
load falls on a core call and its floors alike; the ratios use the median real time of each.

  derive_key      BM_DeriveKey / BM_Pbkdf2Floor                                  target 1.05
  encrypt N       BM_Encrypt/N / (AES-CBC encrypt + HMAC + base64url_encode)/N   target 1.5 at 1 MiB
  decrypt N       BM_Decrypt/N / (AES-CBC encrypt + HMAC + base64url_encode)/N   target 1.5 at 1 MiB
  decrypt N, own  BM_Decrypt/N / (AES-CBC decrypt + HMAC + base64url_encode)/N   target 1.5 at 1 MiB
  decrypt N, core BM_Decrypt/N / (AES-CBC decrypt + HMAC + base64url_decode)/N   (no target)

The first decrypt line sums the floors named for both directions (AES is timed encrypting);
the second takes AES the way decryption runs it, which is several times faster because CBC
decryption works on many blocks at once, so it is the stricter of the two. The last line puts
the core's own decoder in place of the encoder: it shows the overhead around the steps.

Usage: bench/core_ratios.py [--bench PATH] [--repetitions N] [--min-time S]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZES = (16, 1024, 1048576)
TARGETED_SIZE = 1048576


def run(bench, repetitions, min_time):
    command = [
        bench,
        "--benchmark_format=json",
        f"--benchmark_repetitions={repetitions}",
        "--benchmark_enable_random_interleaving=true",
        f"--benchmark_min_time={min_time}",
    ]
    print("$ " + " ".join(command), file=sys.stderr)
    report = json.loads(subprocess.run(command, check=True, capture_output=True,
                                       text=True).stdout)
    times = {}
    for entry in report["benchmarks"]:
        if entry.get("run_type") != "iteration":
            continue
        seconds = entry["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[
            entry["time_unit"]]
        times.setdefault(entry["run_name"], []).append(seconds)
    return {name: statistics.median(values) for name, values in times.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bench", default=os.path.join(ROOT, "build-release", "bench",
                                                        "sealwright_bench"))
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--min-time", type=float, default=0.5)
    args = parser.parse_args()

    t = run(args.bench, args.repetitions, args.min_time)

    def us(seconds):
        return f"{seconds * 1e6:11.2f} us"

    rows = []

    def ratio(label, value, floor, target=None):
        verdict = ""
        if target is not None:
            verdict = "ok" if value / floor <= target else "MISSED"
            verdict = f"target {target}: {verdict}"
        rows.append(f"{label:<28} {us(value)} / {us(floor)} = {value / floor:6.3f}  {verdict}")

    ratio("derive_key", t["BM_DeriveKey"], t["BM_Pbkdf2Floor"], 1.05)
    for n in SIZES:
        target = 1.5 if n == TARGETED_SIZE else None
        aes_enc = t[f"BM_AesCbcEncryptFloor/{n}"]
        aes_dec = t[f"BM_AesCbcDecryptFloor/{n}"]
        hmac = t[f"BM_HmacFloor/{n}"]
        b64_enc = t[f"BM_Base64EncodeFloor/{n}"]
        b64_dec = t[f"BM_Base64Decode/{n}"]
        ratio(f"encrypt {n}", t[f"BM_Encrypt/{n}"], aes_enc + hmac + b64_enc, target)
        ratio(f"decrypt {n}", t[f"BM_Decrypt/{n}"], aes_enc + hmac + b64_enc, target)
        ratio(f"decrypt {n}, own AES", t[f"BM_Decrypt/{n}"], aes_dec + hmac + b64_enc, target)
        ratio(f"decrypt {n}, core decode", t[f"BM_Decrypt/{n}"], aes_dec + hmac + b64_dec)

    print(f"{'median real time':<28} {'call':>14}   {'floors':>14}   ratio")
    print("\n".join(rows))
    print()
    for name in sorted(t):
        print(f"{name:<32} {us(t[name])}")


if __name__ == "__main__":
    main()
