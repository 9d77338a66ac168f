#pragma once
// --check-level FILE and --solve: a level is validated, then proven by the search (editor/Busqueda.h)
// played by worker processes of batch mode; one line goes to stdout. Nothing here opens the data
// folder: the workers play in temporary folders of their own.

#include "app/CommandLine.h"
#include "content/ContentRegistry.h"
#include "editor/ArchivoNivel.h"
#include "editor/Busqueda.h"

namespace app {

// Exit status: 0 proven, 1 searched but not proven (the line says why), 2 the level is refused (its
// one line on stderr) or the search could not run.
int ComprobarNivel(const Options& o, const content::ContentRegistry& registro);

// The search's workers for this run: this executable on the run's content and assets (--content-dir,
// --assets-dir), --workers of them (default: one a core). No executable when it cannot be found.
editor::Trabajadores TrabajadoresDe(const Options& o);

// Whether the proof `a` carries still wins the level file `archivo` (the same level): its winning
// sequence wins, its three-star one wins with at least three stars' score.
bool PruebaGana(const Options& o, const editor::ArchivoNivel& a, const std::string& archivo);

// --import-level, --export-level, --my-levels, on the data folder already opened. Exit status: 0 done,
// 1 an import that would replace a level (the question on stderr), 2 refused (its one line).
int OrdenMisNiveles(const Options& o, const content::ContentRegistry& registro);

}  // namespace app
