#pragma once
// --check-level FILE and --solve: a level is validated, then proven by the search (app/Busqueda.h)
// played by worker processes of batch mode; one line goes to stdout. Nothing here opens the data
// folder: the workers play in temporary folders of their own.

#include "app/CommandLine.h"
#include "content/ContentRegistry.h"

namespace app {

// Exit status: 0 proven, 1 searched but not proven (the line says why), 2 the level is refused (its
// one line on stderr) or the search could not run.
int ComprobarNivel(const Options& o, const content::ContentRegistry& registro);

}  // namespace app
