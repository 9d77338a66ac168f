#pragma once
// A deliberate layering fault: ads and gameplay are peers.
#include "gameplay/Camara.h"
