#pragma once
// Runs the game for one set of command-line options: sets up the platform pieces, registers the scenes,
// drives the loop until the run's end, and tears everything down. Returns the process exit status.

#include "app/CommandLine.h"

namespace app {

int Run(const Options& options);

}  // namespace app
