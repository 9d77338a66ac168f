#pragma once
// A level's hint: a picture placed in the world with a pulsing hand, shown when a level with a tutorial
// picture starts and faded away at the first launch. A game-scene component that must sit on an object
// that stays active (the picture's object is shown and hidden); listed for Next and IReset.

#include <string>

#include "core/IListener.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Juego1 {

struct NivelesSo;

class TutorialJuego : public engine::Component,
                      public EventosIListener::IListenerNext,
                      public EventosIListener::IListenerReset {
  public:
    engine::SpriteRenderer* _fondoTutorial = nullptr;  // the picture
    engine::Transform* _manoTutorial = nullptr;        // the hand, with its own sprite renderer
    // Folder the level records' sprite paths are relative to (the shipped assets/).
    std::string _carpetaAssets;

    void Start() override { Tutorial(); }
    // The next level's hint, 0.7 s later, if it has one.
    void Next() override;
    // The hand stops pulsing; the hint keeps whatever state it is in.
    void IReset() override;
    // Fades the hint away (only while it is shown).
    void SacarTutorial();

  private:
    void Tutorial();
    const NivelesSo* NivelActual() const;
    engine::Routine MostrarDespues();
    engine::Tween _tweenMano;
};

}  // namespace Juego1
