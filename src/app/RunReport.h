#pragma once
// The --report of a run: what happened in each level played, written as JSON when the run ends.
// {"game":1, "levels":[{"level":0, "result":"won"|"lost"|"playing", "score":52000, "stars":3,
//  "enemiesLeft":0, "anchor":[x,y], "kills":[t, ...], "shots":[{"t":1.9, "launched":true, "type":0,
//  "from":[x,y], "velocity":[vx,vy]}, {"t":5.0, "launched":false, "reason":"outsideCone"}],
//  "powers":[{"t":1.8, "index":0}], "collectibles":[...], "camera":{"x":-2.5, "fov":110}}],
//  "wallet":{"coins":6, "diamonds":0}, "scene":3, "scenes":["seleccion","menu","juego"],
//  "missedPresses":[{"t":4.0, "name":"BotonNivel1"}], "language":"en"}
// "scene" is the build index of the scene up when the run ended. docs/script.md describes every field.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace escenas {
struct RecursosJuego;
}

namespace app {

class RunReport {
  public:
    explicit RunReport(escenas::RecursosJuego& recursos);
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;
    // The game's listeners it installed go with it.
    ~RunReport();
    // Watches the game scene once a frame and listens for launches, refused releases, powers spent,
    // pickups and restarts (a restart starts a new attempt in the same entry).
    void Install();
    // A scripted shot starts now: its outcome (a launch, or why none) is the next one reported.
    void TiroIntentado();
    // A scripted press found no such button on screen.
    void PresionFallida(double t, const std::string& nombre) { fallidas_.push_back({t, nombre}); }
    // Writes the report atomically; returns "" or one line saying why it could not be written.
    std::string Write(const std::string& path) const;
    // The entry of the level played last (null before the game scene opened).
    nlohmann::json UltimoNivel() const;
    int Juego() const { return juego_; }
    // The result of the level played last: "won", "lost" or "playing" (also before the game scene).
    const std::string& Resultado() const;

  private:
    struct Tiro {
        double t = 0;
        bool lanzado = false;
        std::string motivo;  // why not launched
        int tipo = 0;
        engine::Vec2 desde, velocidad;
    };
    struct Poder {
        double t;
        int indice;
    };
    struct Nivel {
        int nivel = 0;
        std::string resultado = "playing";
        int score = 0, estrellas = 0, enemigos = 0;
        engine::Vec2 anchor{};
        float camaraX = 0, camaraFov = 0;  // the camera rig's x and field of view, last frame
        std::vector<Tiro> tiros;
        std::vector<Poder> poderes;
        std::vector<double> muertes;      // when each enemy died (game-loop time)
        std::vector<int> coleccionables;  // indices of the level's collectibles picked up in this attempt
        bool pendiente = false;           // the last shot is a scripted attempt still without an outcome
        std::size_t primerTiro = 0;       // the first of `tiros` shot in this attempt
        bool panelAnterior = false;       // the lose panel showing is the last attempt's, sliding away
        bool nuevoRecord = false;         // the win panel showed its new-best mark
    };
    class Reinicio;
    void Frame();
    void NuevoIntento();
    Nivel* Actual();
    Tiro* Pendiente();
    static nlohmann::json AJson(const Nivel& n);

    escenas::RecursosJuego& recursos_;
    bool instalado_ = false;
    struct Fallida {
        double t;
        std::string nombre;
    };
    std::vector<Nivel> niveles_;
    std::vector<std::string> escenas_;  // the scenes visited, in order
    int escena_ = -1;
    std::vector<Fallida> fallidas_;
    int juego_ = 1;
    bool enJuego_ = false;                // the game scene was up last frame
    std::unique_ptr<Reinicio> reinicio_;  // listed for the game scene's IReset
};

}  // namespace app
