#!/usr/bin/env python3
"""Plays a grid of jobs on every shipped level with and without the early stop and compares them.

    tools/solver/early_stop_check.py [--binary PATH] [--workers N]

A job stopped early must agree with the same job played for its whole 24 s: the same result when it
stopped at a win or a loss, and no win, the same kills and the same score when it stopped settled.
Prints the mismatches and a summary; exits 1 if there is any (docs/solver.md).
"""

import argparse
import concurrent.futures
import glob
import json
import os
import subprocess
import sys
import tempfile

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def Trabajos(juego, nivel):
    trabajos = []
    for a in range(0, 70, 5):
        for p in (1.6, 1.9, 2.2, 2.5, 2.7):
            for tiros in ([{"t": 2.0, "angle": a, "pull": p}],
                          [{"t": 2.0, "angle": a, "pull": p, "tap": 0.8},
                           {"t": 6.0, "angle": (a * 7) % 65, "pull": 2.4, "tap": 0.7}]):
                for temprano in (True, False):
                    trabajos.append({"game": juego, "level": nivel, "shots": tiros, "early": temprano,
                                     "hondaLevel": 1})
    return trabajos


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(RAIZ, "build", "release", "resortera"))
    ap.add_argument("--workers", type=int, default=os.cpu_count() or 1)
    a = ap.parse_args()
    carpeta = tempfile.TemporaryDirectory(prefix="resortera-early-")
    niveles = [(g, int(os.path.basename(f)[:3])) for g in (1, 2)
               for f in sorted(glob.glob(os.path.join(RAIZ, "content", f"juego{g}", "niveles", "*.json")))]

    def Lote(gn):
        g, n = gn
        base = os.path.join(carpeta.name, f"j{g}_{n}")
        trabajos = Trabajos(g, n)
        with open(base + ".jsonl", "w") as f:
            f.writelines(json.dumps(t) + "\n" for t in trabajos)
        os.makedirs(base + "-datos", exist_ok=True)
        subprocess.run([a.binary, "--headless", "--batch", base + ".jsonl", "--results", base + ".out",
                        "--data-dir", base + "-datos"], check=True)
        with open(base + ".out") as f:
            return trabajos, [json.loads(linea) for linea in f]

    with concurrent.futures.ThreadPoolExecutor(a.workers) as pool:
        lotes = list(pool.map(Lote, niveles))
    comparados, malos, fines = 0, 0, {}
    for (g, n), (trabajos, r) in zip(niveles, lotes):
        for i in range(0, len(r), 2):
            e, c = r[i], r[i + 1]
            comparados += 1
            fines[e["end"]] = fines.get(e["end"], 0) + 1
            if e["end"] in ("won", "lost"):
                igual = e["result"] == c["result"]
            elif e["end"] == "settled":
                igual = c["result"] != "won" and e["kills"] == c["kills"] and e["score"] == c["score"]
            else:  # played to the end both ways
                igual = {k: v for k, v in e.items() if k != "job"} == {k: v for k, v in c.items() if k != "job"}
            if not igual:
                malos += 1
                print(f"mismatch: game {g} level {n} shots {trabajos[i]['shots']}: early {e['end']} "
                      f"{e['result']} {len(e['kills'])} kills {e['score']}; whole {c['result']} "
                      f"{len(c['kills'])} kills {c['score']}")
    print(json.dumps({"levels": len(niveles), "pairs": comparados, "mismatches": malos, "ends": fines}))
    return 1 if malos else 0


if __name__ == "__main__":
    sys.exit(main())
