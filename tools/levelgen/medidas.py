"""The sizes and places the level generator and its figure kit build with (docs/content.md)."""

SUELO = -3.5  # the ground line
BORDE = 0.1  # the ground's edge colliders carry this radius: things rest at the line + 0.1
CUADRADO, LARGO, CORTO, TRIANGULO, CIRCULO = range(5)
VIDRIO, MADERA, PIEDRA = range(3)
LADO = 1.2  # square, triangle, circle
LARGO_X, CORTO_X, GROSOR = 4.8, 2.4, 0.48
RADIO_ENEMIGO = (0.45, 0.55, 0.7)  # enemigo0..2 at scale 1
HONDA_X = -8.0
OTERO = -1.3  # top of the outcrop the slingshot stands on when abilities are shot high
TANQUE_ALTO = 1.3  # a tank's box is 1.0 x 1.3; it rests on a surface with its centre this much above it
TANQUE_X = 1.0
GLOBO_TECHO = 0.57  # the top of a balloon's solid capsule over its position (the round part sits high)
GLOBO_CIMA = 0.7  # the top of its picture
AGUA_BAJO = 0.3  # a moat's surface lies this far under the ground line
TERCIO = 14  # a map's second third starts at this place: from here on its levels show the world's objects
ANCHO_MINIMO = 13.0  # the structures of a level reach at least this far along the ground (30 % of the
#                      narrowest view's width at 16:9), so that they fill the screen rather than a corner
MAX_ENEMIGOS = 4
