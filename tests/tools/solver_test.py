#!/usr/bin/env python3
"""tools/solver/solver.py against a stand-in for the game's batch mode that wins every job and notes how
it was called: the level is played from the content folder it was read from, and the solution names
the level as the game does."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOLVER = os.path.join(RAIZ, "tools", "solver", "solver.py")

BATCH_FALSO = r'''#!/usr/bin/env python3
import json, sys
a = sys.argv
with open(__file__ + ".llamadas", "a") as f:
    f.write(json.dumps(a[1:]) + "\n")
trabajos = [l for l in open(a[a.index("--batch") + 1]) if l.strip()]
with open(a[a.index("--results") + 1], "w") as f:
    for _ in trabajos:
        f.write(json.dumps({"result": "won", "score": 60000, "kills": [3.0]}) + "\n")
'''


class Solver(unittest.TestCase):
    def test_plays_the_given_content_and_names_the_level_one_based(self):
        with tempfile.TemporaryDirectory() as d:
            contenido = os.path.join(d, "contenido")
            os.makedirs(os.path.join(contenido, "juego1", "niveles"))
            with open(os.path.join(contenido, "juego1", "niveles", "004.json"), "w") as f:
                json.dump({"posicionesPersonajes": [{"tipoPersonaje": 0}]}, f)
            binario = os.path.join(d, "resortera")
            with open(binario, "w") as f:
                f.write(BATCH_FALSO)
            os.chmod(binario, 0o755)
            salida = os.path.join(d, "salida")
            subprocess.run([sys.executable, SOLVER, "--game", "1", "--level", "4", "--workers", "1",
                            "--binary", binario, "--content", contenido, "--out", salida],
                           check=True, stdout=subprocess.DEVNULL)
            with open(binario + ".llamadas") as f:
                llamadas = [json.loads(l) for l in f]
            self.assertTrue(llamadas)
            for args in llamadas:
                self.assertIn("--content-dir", args)
                self.assertEqual(args[args.index("--content-dir") + 1], contenido)
            for nombre in ("juego1_004.txt", "juego1_004_tres_estrellas.txt"):
                with open(os.path.join(salida, nombre)) as f:
                    self.assertTrue(f.readline().startswith("# 1-5: "), nombre)


if __name__ == "__main__":
    unittest.main()
