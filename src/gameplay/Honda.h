#pragma once
// The slingshot: the player drags its pouch within a radius of the anchor and lets go to launch the
// character sitting in it, at a speed that grows with the square of the pull. While pulled, the bands
// take a colour that tells the pull's strength (grey while too short to launch); a release too short
// springs the pouch back with a soft bump. Only while the laser power is on, a 30-point trajectory
// preview is drawn. A game-scene component on the slingshot template's root;
// the pouch (a child with a trigger collider) receives the pointer drag.

#include <array>
#include <functional>

#include "core/EstadoPartida.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "gameplay/TiroHonda.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Juego1 {

class PoolPersonajeSO;

class Honda : public engine::Component {
  public:
    // The slingshot of the current game scene, whether a drag may start or is on, the fixed upgrade
    // level and the hook told of refused releases live in EstadoPartida (honda, isPickable,
    // usandoHonda, nivelHondaFijo, alRechazar).
    using Rechazo = RechazoHonda;

    // Authored parts of the slingshot object; all but the queue belong to it. The first three are
    // required; without the others their part of the look or the deal is skipped.
    struct Partes {
        engine::Transform* transformPadre = nullptr;  // the root, placed by the level builder
        engine::Transform* transform = nullptr;       // the pouch
        engine::Transform* posicionRespawn =
            nullptr;  // the pouch's rest point: its world position is the anchor
        engine::Transform* rotacionIzquierda = nullptr;
        engine::Transform* rotacionDerecha = nullptr;
        engine::Transform* rotacionHonda = nullptr;    // the frame
        engine::LineRenderer* lineRenderer = nullptr;  // the trajectory preview
        PoolPersonajeSO* personajes = nullptr;         // authored asset; outlives the scene
    };
    // Takes the parts, as the builder hands them over before the first frame; a debug check refuses a
    // missing required one.
    void Armar(const Partes& partes);
    const Partes& PartesArmadas() const { return _partes; }
    // The forbidden aim interval, in degrees of the aim angle (see TiroHonda::Rotacion).
    float rotacionMin = -295.f;
    float rotacionMax = 240.f;

    float FuerzaMaxima() const { return _fuerzaMaxima; }
    void FuerzaMaxima(float v) { _fuerzaMaxima = v; }
    bool ActivarLaser() const { return _activarLaser; }
    void ActivarLaser(bool v) { _activarLaser = v; }
    // Full-pull speed by slingshot upgrade level 1-4.
    const std::array<float, 4>& NivelHondaFuerza() const { return _nivelHondaFuerza; }
    // The upgrade level shots use: the fixed one when set, else the saved one (1 without a record).
    static int NivelHondaEnVigor();
    // The entry for a saved upgrade level, kept inside the table whatever the save says.
    float FuerzaParaNivel(int nivelHonda) const;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    // After the level builder has moved the slingshot: the pouch is put back at rest at once (a return
    // cut short by a restart leaves it pulled), the anchor follows, the preview hides.
    void ActualizarPosicionAnchor();

    // The pouch's drag, forwarded from the pouch object (see ArrastreHonda in the template).
    void DragBegin(engine::Vec2 pantalla);
    void Drag(engine::Vec2 pantalla);
    void DragEnd();
    // Something tagged "SonidoElastic" entered the slingshot's trigger.
    void OnTriggerEnter(engine::Collider& other) override;

    // Read-outs for tests and the run report.
    float Fuerza() const { return _fuerza; }
    float Size() const { return _size; }
    engine::Vec2 Direction() const { return _direction; }
    engine::Vec2 AnchorPos() const { return _anchorPos; }
    const std::array<engine::Vec3, TiroHonda::kPuntosTrayectoria>& Results() const { return _results; }
    // The bands' tint: the pull's strength while dragged, untinted at rest.
    engine::Color ColorBanda() const { return _colorBanda; }
    // While the pouch is pulled: how hard, 0 to 1 (0 also while too short to launch), for the gauge.
    bool Tensada() const { return _tensada; }
    float Tension() const { return _tension; }

    // The effect a too-short release plays as the pouch springs back ("golpe suave").

  private:
    Partes _partes;
    void EmpezarArrastre();
    void MostrarTrayectoria(bool mostrar);
    void Plot();
    void ResetearPosiciones(bool activarIsPickable);
    void MedirReposo();
    void PonerEnReposo();
    bool Aceptado() const;

    bool _activarLaser = false;
    bool _arrastreAceptado = false;  // the drag in progress has pulled with a character in the pouch
    float _radio = TiroHonda::kRadioCono;
    float _fuerza = TiroHonda::kFuerzaMinima;
    float _fuerzaMaxima = 28.f;
    float _rotacion = 0.f;
    float _size = 0.f;
    engine::Vec2 _direction{};
    engine::Vec2 _mousePos{};
    engine::Vec3 _cueroInicial{};
    bool _reposoMedido = false;  // _cueroInicial holds the pouch's rest position
    engine::Vec2 _anchorPos{};
    engine::Vec3 _rotacionInicialHonda{};
    engine::Color _colorBanda{1, 1, 1, 1};
    bool _tensada = false;
    float _tension = 0.f;
    engine::Sequence _animacion;  // the frame's wobble after a shot (id 4)
    std::array<engine::Vec3, TiroHonda::kPuntosTrayectoria> _results{};
    std::array<float, 4> _nivelHondaFuerza{28.f, 30.f, 32.f, 35.f};
};

// Sits on the pouch (the object the pointer grabs) and hands its drag and trigger events to the
// slingshot on the template's root.
class ArrastreHonda : public engine::Component {
  public:
    Honda* _honda = nullptr;  // the slingshot of the same template

    void OnDragBegin(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnDragEnd(const engine::PointerEvent& e) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Juego1
