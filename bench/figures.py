#!/usr/bin/env python3
"""Prints Tarvex's speed and memory figures beside their yardsticks.

    figures.py TARVEX BASELINE_LOOP GETLINE_LOOP [--software TARVEX_SOFTWARE]
               [--libcxx TARVEX_LIBCXX] [--node TARVEX_JS] [--runs N]

TARVEX is the native program (x87); TARVEX_SOFTWARE the same program with the software 80-bit
type, TARVEX_LIBCXX with it and libc++ (a Mac's build), TARVEX_JS the WebAssembly program for
Node: each one given is timed on the session of 100,000 Ohm's-law calculations against the C
loop BASELINE_LOOP, in pairs of runs one after the other (the ratio is the median of the pairs'
ratios, so that a busy moment of the machine weighs on both sides of a pair). bench/speed builds
all four and runs this.

The other figures are medians of several whole-process runs on the same seeded session.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def session(n, folder):
    path = os.path.join(folder, f"session-{n}.txt")
    if not os.path.exists(path):
        with open(path, "w") as out:
            subprocess.run([sys.executable, os.path.join(HERE, "make_session.py"), str(n)],
                           stdout=out, check=True)
    return path


def wall(command, stdin_path, runs, cwd):
    times = []
    for _ in range(runs):
        with open(stdin_path, "rb") as stdin:
            start = time.perf_counter()
            subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, shell=True,
                           check=True, cwd=cwd)
            times.append(time.perf_counter() - start)
    return statistics.median(times)


def paired_ratio(command, baseline, stdin_path, runs, cwd):
    """The median over runs of the command's time over the baseline's, each pair run back to
    back in alternating order; also the medians of the two times."""
    ratios, times, base_times = [], [], []
    for i in range(runs):
        order = [command, baseline] if i % 2 == 0 else [baseline, command]
        took = {c: wall(c, stdin_path, 1, cwd) for c in order}
        times.append(took[command])
        base_times.append(took[baseline])
        ratios.append(took[command] / took[baseline])
    return statistics.median(times), statistics.median(base_times), statistics.median(ratios)


def peak_kib(binary, stdin_path, cwd):
    with open(stdin_path, "rb") as stdin:
        result = subprocess.run(["/usr/bin/time", "-v", binary], stdin=stdin,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                check=True, cwd=cwd)
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", result.stderr).group(1))


def instructions(binary, stdin_path, cwd):
    with open(stdin_path, "rb") as stdin:
        result = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                                 binary], stdin=stdin, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True, check=True, cwd=cwd)
    return int(re.search(r"Collected : (\d+)", result.stderr).group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tarvex")
    parser.add_argument("baseline_loop")
    parser.add_argument("getline_loop")
    parser.add_argument("--software", help="tarvex built with -DTARVEX_SOFTWARE_EXTENDED=ON")
    parser.add_argument("--libcxx", help="tarvex built with the software type and libc++")
    parser.add_argument("--node", help="tarvex.js, the WebAssembly program for Node")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    tarvex, baseline, getline = (os.path.abspath(p) for p in
                                 (args.tarvex, args.baseline_loop, args.getline_loop))

    rows = []
    with tempfile.TemporaryDirectory() as work:
        s100k = session(100_000, work)
        exit_only = os.path.join(work, "exit.txt")
        with open(exit_only, "w") as out:
            out.write("exit\n")

        base = f"'{baseline}'"
        programs = [("x87 native", f"'{tarvex}'", 1.0)]
        if args.software:
            programs.append(("software type", f"'{os.path.abspath(args.software)}'", 1.15))
        if args.libcxx:
            programs.append(("libc++", f"'{os.path.abspath(args.libcxx)}'", 1.25))
        if args.node:
            programs.append(("Node (WebAssembly)", f"node '{os.path.abspath(args.node)}'", 3.0))
        for name, command, target in programs:
            t, b, ratio = paired_ratio(command, base, s100k, args.runs, work)
            rows.append((f"{name}: 100k calculations, /dev/null", t, b, ratio,
                         f"<= {target} (paired)", ratio <= target))

        t, b, ratio = paired_ratio(f"'{tarvex}' | cat >/dev/null", f"{base} | cat >/dev/null",
                                   s100k, args.runs, work)
        rows.append(("x87 native: 100k, output into a pipe", t, b, ratio, "<= 2.5", ratio <= 2.5))

        startup_runs = max(args.runs, 31)
        t = wall(f"'{tarvex}'", exit_only, startup_runs, work)
        b = wall(f"'{getline}'", exit_only, startup_runs, work)
        rows.append(("start-up to exit (seconds)", t, b, t / b, "<= 1.1", t / b <= 1.1))

        t = instructions(tarvex, exit_only, work)
        b = instructions(getline, exit_only, work)
        rows.append(("start-up to exit (instructions)", t, b, t / b, "< 2,500,000", t < 2_500_000))

        big = peak_kib(tarvex, session(1_000_000, work), work)
        small = peak_kib(tarvex, session(1_000, work), work)
        rows.append(("peak RSS KiB, 1M vs 1k calculations", big, small, big / small,
                     "< 4096, same", big < 4096 and big <= small + 64))

    return print_rows(rows)


def print_rows(rows):
    """Prints (name, value, yardstick, ratio, target, ok) rows; returns 1 if a target was missed."""
    print(f"{'figure':50} {'tarvex':>14} {'yardstick':>14} {'ratio':>7}  target")
    failed = False
    for name, value, yardstick, ratio, target, ok in rows:
        failed |= not ok
        fmt = (lambda v: f"{v:14.4f}") if isinstance(value, float) else (lambda v: f"{v:14,}")
        print(f"{name:50} {fmt(value)} {fmt(yardstick)} {ratio:7.2f}  {target} "
              f"{'ok' if ok else 'MISSED'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
