#pragma once
// First-time explanations: a short card over the top of the level (a picture, a name and one line) the
// first time each character type, power and kind of object turns up, so abilities, powers, balloons,
// tanks, water and candies are never left unexplained. Which cards were seen is stored in the
// preference store ("TarjetasVistas", a bit per card), so each shows once. At most kPorNivel cards per
// level start, one after another; the rest wait for a later level. The card never takes a touch and never
// pauses play. A game-scene component; listed for Next and IReset (a level start looks again).

#include <string>
#include <vector>

#include "core/IListener.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Juego1 {

class PoolPersonajeSO;
struct NivelesSo;

class TarjetasAyuda : public engine::Component,
                      public EventosIListener::IListenerNext,
                      public EventosIListener::IListenerReset {
  public:
    // The cards, by their bit in the stored set: the seven character types, the three powers, then the
    // objects.
    enum Tema {
        kPersonaje0 = 0,
        kPoder0 = 7,
        kGlobo = 10,
        kTanque = 11,
        kAgua = 12,
        kCaramelo = 13,
        kTemas = 14
    };
    static constexpr const char* kClave = "TarjetasVistas";
    static constexpr int kPorNivel = 2;
    static constexpr float kEspera = 2.f;     // after the level starts: the framing glide is done
    static constexpr float kDuracion = 4.5f;  // each card on screen
    static constexpr float kPausa = 0.4f;     // between two cards

    // Authored.
    engine::RectTransform* _tarjeta = nullptr;
    engine::Image* _imagen = nullptr;
    engine::Text* _titulo = nullptr;
    engine::Text* _texto = nullptr;
    PoolPersonajeSO* _personajes = nullptr;  // the characters' pictures
    std::string _carpetaAssets;

    void Start() override { Preparar(); }
    void Next() override { Preparar(); }
    void IReset() override { Preparar(); }
    void Update() override;

    // The cards `nivel` would show, in order (its characters in launch order, its objects, then the
    // powers), leaving out those in `vistas`; at most kPorNivel.
    static std::vector<int> Pendientes(const NivelesSo& nivel, int vistas);
    // The same into `pendientes` (cleared first): a restart refills the queue where it was.
    static void Pendientes(const NivelesSo& nivel, int vistas, std::vector<int>& pendientes);
    // The name and line of card `tema`.
    static std::string Titulo(int tema);
    static std::string Texto(int tema);
    // The card on screen, or -1.
    int Mostrada() const { return _mostrada; }

  private:
    void Preparar();
    void Mostrar(int tema);
    void Ocultar();
    const engine::Sprite* Imagen(int tema) const;

    std::vector<int> _cola;
    int _mostrada = -1;
    float _reloj = 0.f;  // scaled seconds until the next step (show or hide)
};

}  // namespace Juego1
