#!/usr/bin/env python3
"""tools/solver/solver.py against a stand-in for the game's search (resortera --solve) that notes how it
was called: the level is played from the content folder it was read from, the solutions go where asked,
and the search's line comes back with the game and level."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOLVER = os.path.join(RAIZ, "tools", "solver", "solver.py")

BUSQUEDA_FALSA = r'''#!/usr/bin/env python3
import json, sys
with open(__file__ + ".llamadas", "a") as f:
    f.write(json.dumps(sys.argv[1:]) + "\n")
print(json.dumps({"result": "no three stars", "won": True}))
sys.exit(1)
'''


class Solver(unittest.TestCase):
    def test_runs_the_games_search_on_the_given_content_and_passes_its_outcome_on(self):
        with tempfile.TemporaryDirectory() as d:
            contenido = os.path.join(d, "contenido")
            binario = os.path.join(d, "resortera")
            with open(binario, "w") as f:
                f.write(BUSQUEDA_FALSA)
            os.chmod(binario, 0o755)
            salida = os.path.join(d, "salida")
            r = subprocess.run([sys.executable, SOLVER, "--game", "2", "--level", "4", "--workers", "3",
                                "--binary", binario, "--content", contenido, "--out", salida],
                               stdout=subprocess.PIPE, text=True)
            self.assertEqual(r.returncode, 1)
            self.assertEqual(json.loads(r.stdout), {"game": 2, "level": 4, "result": "no three stars",
                                                    "won": True})
            with open(binario + ".llamadas") as f:
                (args,) = [json.loads(l) for l in f]
            self.assertIn("--solve", args)
            for opcion, valor in (("--game", "2"), ("--level", "4"), ("--content-dir", contenido),
                                  ("--solutions", salida), ("--workers", "3"), ("--honda-level", "1")):
                self.assertEqual(args[args.index(opcion) + 1], valor, opcion)


if __name__ == "__main__":
    unittest.main()
