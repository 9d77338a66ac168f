#!/usr/bin/env python3
"""How long the game takes to start: process start to a level ready headless (`--frames 2`), and a
whole `--print-records`, beside the floor of a process that only loads (`--version`). Each case runs once per round, the binaries interleaved round by round (so a
load that comes and goes on a shared machine falls on all of them alike); medians over the rounds of
the wall time and of the processor time (user + system, from the child's rusage).

    tools/perf/start_time.py [--rounds 15] [--game 1] [--level 0] BINARY [BINARY ...]

Each binary runs with a data folder of its own, made fresh for the run and removed after it.
"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(argv):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit(f"{' '.join(argv)}: exit {done.returncode}: {done.stderr.decode(errors='replace').strip()}")
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binaries", nargs="+")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--game", type=int, default=1)
    parser.add_argument("--level", type=int, default=0)
    args = parser.parse_args()

    cases = {
        # The floor: loading the binary and its shared libraries, no content read.
        "process floor (--version)": ["--version"],
        "level ready (--frames 2)": ["--headless", "--game", str(args.game), "--level", str(args.level),
                                     "--frames", "2"],
        "--print-records": ["--print-records"],
    }
    times = {(b, c): [] for b in args.binaries for c in cases}
    with tempfile.TemporaryDirectory(prefix="resortera-start-") as work:
        for r in range(args.rounds):
            for i, binary in enumerate(args.binaries):
                for case, extra in cases.items():
                    data = os.path.join(work, f"datos-{r}-{i}")
                    times[(binary, case)].append(run_once([binary, "--data-dir", data] + extra))

    print(f"{args.rounds} rounds, medians (wall / CPU), game {args.game} level {args.level}")
    for case in cases:
        print(case)
        for binary in args.binaries:
            walls = [w for w, _ in times[(binary, case)]]
            cpus = [c for _, c in times[(binary, case)]]
            print(f"  {binary}: {1000 * statistics.median(walls):.1f} ms / {1000 * statistics.median(cpus):.1f} ms")


if __name__ == "__main__":
    main()
