#!/bin/sh
# Renders every sprite category and the mock levels through SDL2_image's rasteriser.
#   tools/artgen/check.sh [OUT_DIR]      (from the repository root, after building resortera-svgsheet)
set -e
out=${1:-build/art-check}
tool=${SVGSHEET:-build/release/tools/svgsheet/resortera-svgsheet}
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen ARTCHECK_OUT="$out"
s=assets/sprites
sheet() { name=$1; cell=$2; cols=$3; shift 3; "$tool" sheet --cell "$cell" --cols "$cols" --frame -o "$out/$name.png" "$@" > "$out/$name.txt"; }

sheet bloques 160 6 $(for f in vidrio madera piedra; do for k in cuadrado triangulo circulo; do echo $s/bloques/${f}_$k.svg $s/bloques/${f}_${k}_roto.svg; done; done)
sheet tablones 480 2 $(for f in vidrio madera piedra; do for k in tablon_largo tablon_corto; do echo $s/bloques/${f}_$k.svg $s/bloques/${f}_${k}_roto.svg; done; done) $s/bloques/escombro_*.svg
sheet personajes 160 7 $(for t in 0 1 2 3 4 5 6; do echo $s/personajes/${t}_cuerpo.svg $s/personajes/${t}_menu.svg; done)
sheet ojos 160 8 $(for t in 0 1 2 3 4 5 6; do for v in idle parpadeo vuelo golpe; do echo $s/personajes/${t}_cuerpo.svg+$s/personajes/${t}_ojos_$v.svg; done; done)
sheet enemigos 200 7 $(for n in 0 1 2; do echo $s/enemigos/enemigo${n}_cuerpo.svg+$s/enemigos/enemigo${n}_ojos_abiertos.svg $s/enemigos/enemigo${n}_cuerpo.svg+$s/enemigos/enemigo${n}_ojos_cerrados.svg; done) $s/enemigos/ramo.svg
sheet honda_efectos 200 6 $s/honda/marco_atras.svg+$s/honda/marco_delante.svg $s/honda/*.svg $s/efectos/*.svg $s/particulas/*.svg $s/clima/*.svg $s/tutorial/*.svg
sheet ui 200 7 $s/ui/*.svg
sheet objetos 200 6 $s/globos/*.svg $s/tanques/*.svg $s/efectos/explosion_tanque.svg $s/coleccionables/brillo.svg+$s/coleccionables/caramelo_rosa.svg $s/coleccionables/brillo.svg+$s/coleccionables/caramelo_azul.svg $s/coleccionables/*.svg $s/cesped/*.svg $s/agua/*.svg
# grass is tinted by the level: show it under a few tints the way colour modulation will
tinted=""
for t in 7ed957 a8e05a f0a040 d8ecff e8c890; do
  for k in alto bajo; do python3 tools/artgen/tint.py $s/cesped/cesped_$k.svg "$out/cesped_${k}_$t.svg" $t; tinted="$tinted $out/cesped_${k}_$t.svg"; done
  python3 tools/artgen/tint.py $s/cesped/brizna.svg "$out/brizna_$t.svg" $t; tinted="$tinted $out/brizna_$t.svg"
done
sheet cesped_tintes 160 6 $tinted
sheet fondos 640 2 $s/fondos/pradera.svg $s/fondos/bosque_otono.svg $s/fondos/montana_nevada.svg $s/fondos/canon_desierto.svg $s/fondos/puerto_noche.svg
# each map in its own look and its two others, one row per map
sheet fondos_variantes 480 3 $(for m in pradera bosque_otono montana_nevada canon_desierto puerto_noche; do ls $s/fondos/${m}.svg $s/fondos/${m}_*.svg | grep -v _cesped; done)
sheet terreno 256 6 $s/terreno/*.svg
sheet cesped 1000 1 $s/fondos/*_cesped.svg
for m in pradera bosque_otono montana_nevada canon_desierto puerto_noche; do
  python3 tools/artgen/mock_level.py $m > "$out/mock_$m.txt"
  "$tool" scene "$out/mock_$m.txt" "$out/mock_$m.png"
done
python3 tools/artgen/mock_level.py pradera 96 -4 -1.2 2400 > "$out/mock_2400.txt"
"$tool" scene "$out/mock_2400.txt" "$out/mock_2400.png"
python3 tools/artgen/mock_level.py pradera 48 -10 -3 > "$out/mock_40m.txt"
"$tool" scene "$out/mock_40m.txt" "$out/mock_40m.png"
echo "sheets in $out"
