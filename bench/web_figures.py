#!/usr/bin/env python3
"""Prints the WebAssembly programs' speed and size beside their yardsticks.

    web_figures.py BUILD_WEB BASELINE_LOOP [--runs N]

BUILD_WEB is the WebAssembly build folder (tarvex.js for Node, tarvex_web.js and tarvex_web.wasm
for the page); BASELINE_LOOP is the native C read-parse-format loop of a native build
(`cmake --build build --target baseline_loop`). The session is the 100,000-calculation Ohm's-law
session of figures.py, run under Node with its output to /dev/null, in pairs of runs with the C
loop. bench/page_size.py tells what the page's program is made of.
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_size import gzipped_size  # noqa: E402
from figures import paired_ratio, print_rows, session, wall  # noqa: E402


def gzipped(path):
    with open(path, "rb") as f:
        return gzipped_size(f.read())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_web")
    parser.add_argument("baseline_loop")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    node_program = os.path.abspath(os.path.join(args.build_web, "tarvex.js"))
    page_files = [os.path.abspath(os.path.join(args.build_web, name))
                  for name in ("tarvex_web.js", "tarvex_web.wasm")]
    baseline = os.path.abspath(args.baseline_loop)

    rows = []
    with tempfile.TemporaryDirectory() as work:
        s100k = session(100_000, work)
        t, b, ratio = paired_ratio(f"node '{node_program}'", f"'{baseline}'", s100k, args.runs,
                                   work)
        rows.append(("Node: 100k calculations, /dev/null (s)", t, b, ratio, "<= 3.0",
                     ratio <= 3.0))
        startup = os.path.join(work, "exit.txt")
        with open(startup, "w") as out:
            out.write("exit\n")
        t = wall(f"node '{node_program}'", startup, max(args.runs, 11), work)
        b = wall("node -e 0", startup, max(args.runs, 11), work)
        rows.append(("Node: start-up to exit (s)", t, b, t / b, "(Node itself)", True))

    raw = sum(os.path.getsize(p) for p in page_files)
    packed = sum(gzipped(p) for p in page_files)
    rows.append(("page program, js + wasm (bytes)", packed, raw, packed / raw,
                 "gzipped <= 100,000", packed <= 100_000))
    for path in page_files:
        rows.append((f"  {os.path.basename(path)} (bytes)", gzipped(path), os.path.getsize(path),
                     gzipped(path) / os.path.getsize(path), "gzipped / raw", True))

    return print_rows(rows)


if __name__ == "__main__":
    sys.exit(main())
