#pragma once
// The search for shots that win a level and that score three stars, on top of batch mode
// (docs/solver.md), used by --check-level, --solve, tools/solver and the editor's "Comprobar". The game's
// world is one per process, so jobs are played by worker processes of batch mode, each with its own world and
// data folder; the search itself only writes job files and reads results, so it can run on a thread of its
// own beside a running game.

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/ArchivoNivel.h"

namespace editor {

inline constexpr int kTresEstrellas = 50000;
inline constexpr double kPrimerTiro =
    2.0;  // the first character sits in the pouch at 1.4 s, physics from 1.6 s
inline constexpr double kEntreTiros =
    4.0;  // the next is in the pouch 2.2 s after a launch; let the world settle
inline constexpr double kSegundosTrabajo = 24.0;

// What one job came to.
struct ResultadoTiros {
    bool gano = false;
    int muertes = 0;
    int puntos = 0;
};

// A shot before its time is given: angle, pull, optional tap delay.
struct Opcion {
    double angulo = 0, tiron = 0;
    std::optional<double> toque;
    bool operator==(const Opcion&) const = default;
};
using Opciones = std::vector<Opcion>;

// Shot n at kPrimerTiro + n * kEntreTiros.
editor::Secuencia ConTiempos(const Opciones& o);

// Plays shot sequences on one level and says how each ended; empty when cancelled.
using Evaluar = std::function<std::vector<ResultadoTiros>(const std::vector<Opciones>&)>;

struct ParametrosBusqueda {
    std::vector<int> cola;  // character types in shooting order (the last of posicionesPersonajes first)
    int haz = 6;            // partial sequences kept from one depth to the next
    // Called with the share of the search done so far (0..1).
    std::function<void(double)> progreso;
    const std::atomic<bool>* cancelar = nullptr;
};

struct ResultadoBusqueda {
    std::optional<editor::Secuencia> ganadora, tresEstrellas;
    bool ganadoraRobusta = false, tresRobusta = false;
    int mejorPuntos = 0;  // the best score of any win found
    int puntosTres = 0;   // the chosen three-star sequence's score
    double firstShotWins = 0, firstShotKills = 0;
    int grid = 0;
    long long trabajos = 0;
    bool cancelada = false;

    bool Probado() const { return ganadora && tresEstrellas; }
};

// Beam search over sequences, up to the queue's length, then the choice of a robust solution.
ResultadoBusqueda Buscar(const Evaluar& evaluar, const ParametrosBusqueda& p);

// The queue of a level in shooting order.
std::vector<int> ColaDeTiro(const Juego1::NivelesSo& nivel);

// Where the jobs go: a shipped level by index, or a level file.
struct NivelObjetivo {
    int juego = 1;
    int nivel = 0;
    std::string archivo;  // when set, the level file played instead of `nivel`
};

struct Trabajadores {
    std::string binario;    // the resortera executable
    std::string contenido;  // --content-dir of the workers, or empty
    std::string activos;    // --assets-dir of the workers, or empty
    int cantidad = 1;       // processes at once
    int nivelHonda = 1;
    const std::atomic<bool>* cancelar = nullptr;  // kills the workers' processes when set
};

// Plays sequences in `t.cantidad` batch processes at once. On a worker's failure the error line is
// stored in `error` and the result is empty.
Evaluar EvaluarEnProcesos(const Trabajadores& t, const NivelObjetivo& objetivo, std::string& error);

// The search's one line: {"result":"proven"|"not winnable"|"no three stars", ...} (docs/solver.md).
std::string LineaResultado(const ResultadoBusqueda& r, const std::vector<int>& cola);

}  // namespace editor
