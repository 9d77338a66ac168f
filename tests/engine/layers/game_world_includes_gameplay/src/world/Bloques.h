#pragma once
// A deliberate layering fault: world lies below gameplay.
#include "gameplay/Camara.h"
