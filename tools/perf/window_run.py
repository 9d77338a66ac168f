#!/usr/bin/env python3
"""Windowed runs of the game under Xvfb at 1920x1080: peak resident memory, processor time per frame
and frame pacing, for an idle level and for a busy one (shots, flights, breaking blocks).

    tools/perf/window_run.py [--binary build/release/resortera] [--seconds 12] [--game 1] [--level 0]

A small preloaded probe (present_probe.c, built here with cc) timestamps every presented frame and
reads the process's peak resident size at exit, so the game binary is measured as shipped; it also
splits the largest resident size seen after a frame into anonymous memory (heap, textures, sound
voices), file-backed pages (mostly the GL driver's code) and shared memory (the image the window is
shown through); the kernel keeps those counts per processor, so they may differ from the peak by
a megabyte or two. The GL driver is whatever Xvfb offers (software Mesa, llvmpipe, on a machine without
a GPU); it is printed.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WARMUP_SECONDS = 1.5  # loading and the level's entrance are not steady frames

# Shots into the level's blocks, each once the previous character is off the slingshot.
BUSY_SCRIPT = "".join(f"{t:.1f} shoot 5.0 2.6\n" for t in (2.0, 5.0, 8.0, 11.0))


def build_probe(workdir):
    probe = os.path.join(workdir, "present_probe.so")
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", probe, os.path.join(HERE, "present_probe.c"), "-ldl"],
                   check=True)
    return probe


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = f.readline().strip()
    if not display:
        xvfb.kill()
        sys.exit("window_run: Xvfb did not start")
    return xvfb, ":" + display


def percentile(values, p):
    ordered = sorted(values)
    k = min(len(ordered) - 1, max(0, int(round(p / 100.0 * (len(ordered) - 1)))))
    return ordered[k]


def run(binary, probe, display, workdir, name, game, level, seconds, script):
    out = os.path.join(workdir, name + ".probe")
    data = tempfile.mkdtemp(prefix="data-", dir=workdir)
    args = [binary, "--data-dir", data, "--game", str(game), "--level", str(level), "--seconds", str(seconds)]
    if script:
        path = os.path.join(workdir, name + ".txt")
        with open(path, "w") as f:
            f.write(script)
        args += ["--script", path]
    env = dict(os.environ, DISPLAY=display, LD_PRELOAD=probe, RESORTERA_PROBE_OUT=out)
    subprocess.run(args, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    driver, peak, largest, frames = "unknown", -1, [-1] * 4, []
    with open(out) as f:
        for line in f:
            key, _, rest = line.rstrip("\n").partition(" ")
            if key == "driver":
                driver = rest
            elif key == "peak_kib":
                peak = int(rest)
            elif key == "largest_kib":
                largest = [int(v) for v in rest.split()]
            elif key == "frame":
                frames.append(tuple(float(v) for v in rest.split()))
    start = frames[0][0] + WARMUP_SECONDS
    steady = [f for f in frames if f[0] >= start]
    intervals = [(b[0] - a[0]) * 1e3 for a, b in zip(steady, steady[1:])]
    cpu_per_frame = (steady[-1][1] - steady[0][1]) / (len(steady) - 1) * 1e3
    own_per_frame = (steady[-1][2] - steady[0][2]) / (len(steady) - 1) * 1e3
    return {
        "name": name, "driver": driver, "peak_mb": peak / 1024.0, "frames": len(frames),
        "largest_mb": [v / 1024.0 for v in largest],
        "fps": (len(steady) - 1) / (steady[-1][0] - steady[0][0]), "cpu_ms": cpu_per_frame,
        "own_ms": own_per_frame,
        "p50_ms": statistics.median(intervals), "p99_ms": percentile(intervals, 99), "max_ms": max(intervals),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "resortera"))
    parser.add_argument("--seconds", type=float, default=12.0)
    parser.add_argument("--game", type=int, choices=(1, 2), default=1)
    parser.add_argument("--level", type=int, default=0)
    o = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="window-run-") as workdir:
        probe = build_probe(workdir)
        xvfb, display = start_xvfb()
        try:
            results = [run(o.binary, probe, display, workdir, "idle", o.game, o.level, o.seconds, ""),
                       run(o.binary, probe, display, workdir, "busy", o.game, o.level, o.seconds, BUSY_SCRIPT)]
        finally:
            xvfb.terminate()
            xvfb.wait()
    print(f"machine: {os.cpu_count()} cores; screen 1920x1080 under Xvfb; GL: {results[0]['driver']}")
    print("CPU/frame: the whole process (the software driver's threads too); game thread: the loop's own.")
    print(f"{'run':6} {'peak RSS':>10} {'frames':>7} {'fps':>6} {'CPU/frame':>10} {'game thread':>12} {'p50':>8} "
          f"{'p99':>8} {'max':>8}")
    for r in results:
        print(f"{r['name']:6} {r['peak_mb']:7.1f} MiB {r['frames']:7d} {r['fps']:6.1f} {r['cpu_ms']:7.2f} ms "
              f"{r['own_ms']:9.2f} ms {r['p50_ms']:5.2f} ms {r['p99_ms']:5.2f} ms {r['max_ms']:5.2f} ms")
    print("largest resident size after a frame: anonymous + file-backed + shared")
    for r in results:
        total, anon, file, shared = r["largest_mb"]
        print(f"{r['name']:6} {total:7.1f} MiB = {anon:.1f} + {file:.1f} + {shared:.1f} MiB")


if __name__ == "__main__":
    main()
