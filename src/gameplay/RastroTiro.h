#pragma once
// The last shot's trace: dots laid behind the launched character along its flight, up to its first
// contact, left in the world until the next launch replaces them, so the player can adjust the next aim
// against the last. A comfort option (on by default). A game-scene component that owns its dots (made
// once on creation, shown and hidden after); listed for Next and IReset, which clear the trace.

#include <vector>

#include "core/IListener.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Juego1 {

class Personaje;
class PoolPersonajeSO;

class RastroTiro : public engine::Component,
                   public EventosIListener::IListenerNext,
                   public EventosIListener::IListenerReset {
  public:
    static constexpr int kPuntos = 60;
    static constexpr float kPaso = 0.6f;  // world units between two dots
    static constexpr float kTamanoGrande = 0.26f, kTamanoPequeno = 0.16f;
    static constexpr float kAlfaInicio = 0.45f, kAlfaFin = 0.9f;  // older dots are fainter

    // Authored.
    PoolPersonajeSO* _personajes = nullptr;
    const engine::Sprite* _spritePunto = nullptr;
    int _ordenPunto = 0;

    void Awake() override;
    void Update() override;
    void Next() override { Limpiar(); }
    void IReset() override { Limpiar(); }

    // Dots shown now, first laid first.
    int PuntosVisibles() const { return _visibles; }
    engine::Vec2 Punto(int i) const;
    // Where the dots of the last game scene were when it ended: the level editor draws them over the
    // level a test play came back from.
    static const std::vector<engine::Vec2>& UltimoRastro() { return _ultimoRastro; }

  private:
    void Limpiar();
    void Poner(engine::Vec2 p);
    void Sombrear();

    std::vector<engine::SpriteRenderer*> _puntos;
    const Personaje* _seguido = nullptr;  // the character whose flight is traced
    bool _grabando = false;
    int _visibles = 0;
    engine::Vec2 _ultimo{};
    static inline std::vector<engine::Vec2> _ultimoRastro;
};

}  // namespace Juego1
