#pragma once
// The level editor scene: the chosen map's backdrop and ground, the level being built drawn as it will
// stand, a palette of every placeable object, tools (rotate, duplicate, delete, glue, grid, undo, redo),
// test play in the game scene and back, and "Comprobar", the search run in the background with a
// progress bar and a cancel. Button names are in docs/script.md.

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "editor/Busqueda.h"
#include "editor/Edicion.h"

namespace escenas {

inline constexpr int kEditor = 4;

struct RecursosJuego;

// What outlives the editor scene while a level is test-played: the edit, and a proof running.
struct ActivosEditor {
    ActivosEditor(int juego, int mapa) : edicion(juego, mapa, "Mi nivel") {}
    ~ActivosEditor() { CancelarPrueba(); }

    editor::Edicion edicion;
    bool probando = false;  // a test play is on: leaving the game scene comes back here

    // "Comprobar": a search on its own thread (it only runs worker processes).
    std::thread hilo;
    std::atomic<bool> cancelar{false}, terminada{false};
    std::atomic<double> progreso{0};
    editor::ResultadoBusqueda resultado;  // read once terminada
    std::string error;
    std::string archivoPrueba;      // the level file the workers play
    editor::EstadoEdicion probado;  // the state the proof is for

    void CancelarPrueba() {
        cancelar = true;
        if (hilo.joinable()) hilo.join();
    }
};

// Opens the editor on game `juego` (0 or 1), map `mapa`, with a new level.
void AbrirEditor(RecursosJuego& r, int juego, int mapa);
// When a test play ends: back to the editor instead of the menu. True when it did.
bool VolverAlEditor(RecursosJuego& r);
// The script command `place KIND X Y [ROT]`: false when no editor is open or KIND is not in the palette.
bool ColocarEnEditor(const std::string& kind, float x, float y, float rot);

void ConstruirEscenaEditor(RecursosJuego& r);

}  // namespace escenas
