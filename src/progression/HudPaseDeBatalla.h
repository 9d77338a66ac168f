#pragma once
// The battle-pass bar of the game scene's win screen: the pass level on a shield, the experience bar
// and its label. When the level is won (Victoria) it adds the level's experience (25, 15 or 7 by score
// band), raises the pass level per 200 and writes the progress record; on the confirmed win
// (ButtonNext) it animates the bar filling from where it was and the level counter rising. At the top of
// the ladder nothing more is counted: the bar stays full and reads "200/200". Listed for Victoria and
// ButtonNext; must sit on an object active from the scene's start, since it shows the stored state on
// its first frame.

#include <optional>

#include "core/IListener.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Juego1 {

struct ContenedorDatos;
class PaseDeBatallaSo;

class HudPaseDeBatalla : public engine::Component,
                         public EventosIListener::IListenerVictoria,
                         public EventosIListener::IListenerButtonNext {
  public:
    engine::Text* _textoNivelPaseDeBatalla = nullptr;
    engine::Text* _textoExperiencia = nullptr;
    engine::Slider* _fillNivelPaseDeBatalla = nullptr;
    const ContenedorDatos* _contenedorDatos = nullptr;  // authored; outlives the scene
    PaseDeBatallaSo* _paseDeBatallaSo = nullptr;        // the current game's pass
    int _nivelMaximo = 25;                              // replaced on the first frame by the ladder's length

    // The bar at rest: the stored level and experience (full at the top).
    void Start() override;
    // The level was won: experience, level-ups and the write.
    void Victoria() override;
    // The win is shown: the bar fills from the state before it.
    void ButtonNext() override;

    // Durations of one fill when d levels are gained: 1 s for 0 or 1, then 2 / (d + 3) s.
    static float DuracionLlenado(int d);

  private:
    void MostrarReposo();
    void MostrarEstado(int nivel, int exp);
    void Animar(int inicio, int niveles, int exp);
    // The passes after the first level-up when several levels were gained.
    void LlenarNivelesRestantes(int pasadas, int exp, float t);
    engine::Tween Llenar(float hasta, float duracion, int pasadas = 1);
    void SubirNivel();
    void MostrarNivel(int nivel);
    void MostrarExperiencia(int exp);

    int _nivelMostrado = 1;
    // What the last win counted, until it is shown: the level and experience before it, the levels
    // gained and the experience after.
    struct Subida {
        int nivel, exp, niveles, expFinal;
    };
    std::optional<Subida> _subida;
};

}  // namespace Juego1
