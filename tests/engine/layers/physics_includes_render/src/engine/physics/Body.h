#pragma once
// A deliberate layering fault: physics may not use render.
#include "engine/render/Camera.h"
