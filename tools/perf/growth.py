#!/usr/bin/env python3
"""Growth of the level lifetime benchmarks with the number of blocks, from Google Benchmark JSON output
(`resortera-bench --benchmark_filter='BM_Blocks|BM_RawBox2DBuild|BM_RawBox2DTeardown'
--benchmark_out=run.json --benchmark_out_format=json`). With several files (repetitions of one binary),
each figure is the median over them.

    tools/perf/growth.py run1.json [run2.json ...]

Per series: CPU time at each size, and the growth exponent k of time ~ n^k between the smallest and the
largest size (1 is linear). Then the game's restart, build and teardown at each size as multiples of a
raw Box2D rebuild (the raw build plus the raw teardown of the same bodies).
"""
import json
import math
import statistics
import sys
from collections import defaultdict

SERIES = ["BM_BlocksBuild", "BM_BlocksRestart", "BM_BlocksTeardown", "BM_RawBox2DBuild", "BM_RawBox2DTeardown"]


def load(paths):
    times = defaultdict(list)  # (series, n) -> CPU µs per iteration, one per file
    for path in paths:
        with open(path) as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("run_type") == "aggregate" or "error_occurred" in b:
                    continue
                parts = b["name"].split("/")
                if parts[0] in SERIES:
                    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
                    times[(parts[0], int(parts[1]))].append(b["cpu_time"] * scale)
    return {k: statistics.median(v) for k, v in times.items()}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    t = load(sys.argv[1:])
    sizes = sorted({n for _, n in t})
    if not sizes:
        sys.exit("no BM_Blocks* or raw growth benchmarks in the input")
    lo, hi = sizes[0], sizes[-1]
    print("series".ljust(22) + "".join(f"{n:>11}" for n in sizes) + "   exponent")
    for s in SERIES:
        if (s, lo) not in t or (s, hi) not in t:
            continue
        k = math.log(t[(s, hi)] / t[(s, lo)]) / math.log(hi / lo)
        print(s.ljust(22) + "".join(f"{t.get((s, n), float('nan')):>9.1f}us" for n in sizes) + f"   {k:.2f}")
    print("\nmultiples of a raw rebuild (raw build + raw teardown)")
    for s in SERIES[:3]:
        row = []
        for n in sizes:
            raw = t.get(("BM_RawBox2DBuild", n), 0) + t.get(("BM_RawBox2DTeardown", n), 0)
            row.append(t[(s, n)] / raw if raw and (s, n) in t else float("nan"))
        print(s.ljust(22) + "".join(f"{x:>10.1f}x" for x in row))


if __name__ == "__main__":
    main()
