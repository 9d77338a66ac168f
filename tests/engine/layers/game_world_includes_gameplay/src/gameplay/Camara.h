#pragma once
// Allowed: gameplay may use world.
#include "world/Bloques.h"
