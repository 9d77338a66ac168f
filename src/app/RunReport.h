#pragma once
// The --report of a run: what happened in each level played, written as JSON when the run ends.
// {"game":1, "levels":[{"level":0, "result":"won"|"lost"|"playing", "score":52000, "stars":3,
//  "enemiesLeft":0, "anchor":[x,y], "shots":[{"t":1.9, "type":0, "from":[x,y], "velocity":[vx,vy]}],
//  "collectibles":[...]}], "wallet":{"coins":6, "diamonds":0}, "scenes":["seleccion","menu","juego"],
//  "missedPresses":[{"t":4.0, "name":"BotonNivel1"}]}

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace escenas {
struct RecursosJuego;
}

namespace app {

class RunReport {
  public:
    explicit RunReport(escenas::RecursosJuego& recursos) : recursos_(recursos) {}
    // Watches the game scene once a frame and listens for launches.
    void Install();
    // A scripted press found no such button on screen.
    void PresionFallida(double t, const std::string& nombre) { fallidas_.push_back({t, nombre}); }
    // Writes the report atomically; returns "" or one line saying why it could not be written.
    std::string Write(const std::string& path) const;

  private:
    struct Tiro {
        double t;
        int tipo;
        engine::Vec2 desde, velocidad;
    };
    struct Nivel {
        int nivel = 0;
        std::string resultado = "playing";
        int score = 0, estrellas = 0, enemigos = 0;
        engine::Vec2 anchor{};
        std::vector<Tiro> tiros;
    };
    void Frame();
    Nivel* Actual();

    escenas::RecursosJuego& recursos_;
    struct Fallida {
        double t;
        std::string nombre;
    };
    std::vector<Nivel> niveles_;
    std::vector<std::string> escenas_;  // the scenes visited, in order
    int escena_ = -1;
    std::vector<Fallida> fallidas_;
    int juego_ = 1;
    bool enJuego_ = false;  // the game scene was up last frame
};

}  // namespace app
