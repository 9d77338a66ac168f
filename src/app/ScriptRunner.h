#pragma once
// Plays a parsed script into a run: each command at its time of game-loop time (unscaled, since the run
// started), as a person's pointer would do it, through the engine's input injection.
//   shoot ANGLE PULL  pointer down on the pouch, 10 frames of drag to PULL from the anchor opposite the
//                     launch direction ANGLE (0 = right, 90 = up), 2 frames held, released
//   tap               a tap on the character in flight
//   press NAME        a click on the UI button whose object is named NAME; a name that is not on screen
//                     (no such active button) does nothing and is reported as a missed press
//   power N           a click on power button N
//   pointer ...       raw pointer at a world point
//   place KIND X Y R  the editor places an object; one it cannot place is reported as a missed press
//   back              the back key
//   quit              ends the run

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Math.h"

namespace app {

// What the runner needs to know of the game: where the slingshot's anchor and the flying character
// are (world), and the name of power button N. Empty answers skip the command.
struct ObjetivosScript {
    std::function<std::optional<engine::Vec2>()> anchor;
    std::function<std::optional<engine::Vec2>()> personajeEnVuelo;
    std::function<std::string(int)> nombreBotonPoder;
    std::function<void()> alTirar;  // a shoot command starts (the report waits for its outcome)
    // Places a palette entry in the level editor; false when no editor is open or the entry is unknown.
    std::function<bool(const std::string& kind, float x, float y, float rot)> colocar;
    // Told of every press whose button was not on screen, with the command's time.
    std::function<void(double t, const std::string& name)> presionFallida;
};

class ScriptRunner {
  public:
    static constexpr int kFramesArrastre = 10;
    static constexpr int kFramesSostener = 2;
    static constexpr std::size_t kGestosReservados = 64;

    ScriptRunner(std::vector<ScriptCommand> commands, ObjetivosScript objetivos);
    // Adds the runner to the loop's Input stage (after the input system's own poll).
    void Install();
    // Every command has been played and every gesture has happened.
    bool Terminado() const { return next_ >= commands_.size() && gestos_.empty(); }

  private:
    struct Gesto {
        long long frame;  // the frame in which it happens
        enum class Tipo { Down, Move, Up } tipo;
        engine::Vec2 world;
    };
    void Frame();
    void Ejecutar(const ScriptCommand& c);
    void Programar(long long desde, std::span<const engine::Vec2> puntos);

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    std::vector<Gesto> gestos_;
    ObjetivosScript objetivos_;
};

}  // namespace app
