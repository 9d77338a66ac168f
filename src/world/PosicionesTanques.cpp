// Compiled on its own so that the header is known to be self-contained.
#include "world/PosicionesTanques.h"
