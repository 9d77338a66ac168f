#pragma once
// What the editor edits: a level as a list of placed objects, the slingshot, the ground outline and the
// character queue, with every change undoable. Plain data, no scene: the editor scene draws it and
// feeds it pointer and button input, scripts feed it `place` commands, and it writes the level record
// the content loader checks.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "editor/ArchivoNivel.h"
#include "engine/core/Math.h"
#include "world/Bisagra.h"
#include "world/CaminoCinematico.h"

namespace editor {

enum class Clase { Bloque, Enemigo, Globo, Tanque, Caramelo, Cesped, Agua };

// One palette entry: "bloque:madera_cuadrado", "enemigo:enemigo1", "tanque", "agua", ...
struct EntradaPaleta {
    std::string nombre;
    Clase clase;
    int tipo = 0;           // index in the class's table (0 for tanque and agua)
    bool enCamino = false;  // "tanque_camino": a tank going back and forth along a path
    bool colgado = false;   // "pendulo": a stone ball hanging from a hinge above it
};

// Every block of the tables (materials × shapes), enemy type, balloon, tank, a tank on a path, a
// pendulum (when the tables have a stone ball), candy, grass tuft, water.
std::vector<EntradaPaleta> Paleta(const content::TablasDeTipos& tablas);

struct Objeto {
    Clase clase = Clase::Bloque;
    int tipo = 0;
    engine::Vec2 pos;
    float rot = 0;     // degrees
    int pegadoA = -1;  // blocks: the object (index) it is glued to by a joint, or -1
    // Blocks and tanks: the path's points relative to pos (the object drags its path along). Blocks: the
    // hinge, its pin relative to pos and the object (index) it hangs on, or -1 for the world.
    Juego1::CaminoCinematico camino{};
    Juego1::Bisagra bisagra{};
    bool operator==(const Objeto&) const = default;
};

struct EstadoEdicion {
    std::vector<Objeto> objetos;
    engine::Vec2 honda{-8, -3.5f};
    // The ground's outline, left to right; the level's ground collider and its terrain spline.
    std::vector<engine::Vec2> suelo{{-40, -3.5f}, {40, -3.5f}};
    std::vector<int> cola{0, 0, 0};  // character types, the first shot first
    // The level's framing: the camera's x and its field of view (degrees, the game's zoom range).
    float camaraX = 2.5f;
    float campoVision = 110.f;
    bool operator==(const EstadoEdicion&) const = default;
};

class Edicion {
  public:
    static constexpr std::size_t kPasosDeshacer = 200;
    static constexpr float kRejilla = 0.25f;  // metres, when the grid is on
    static constexpr float kPasoGiro = 15.f;  // degrees a rotation step turns

    Edicion(int juego, int mapa, std::string nombre);
    // A level file opened for editing (its proof goes: an edited level must be proven again).
    static Edicion DesdeArchivo(const ArchivoNivel& a, const content::TablasDeTipos& tablas);

    const EstadoEdicion& Estado() const { return _estado; }
    int Juego() const { return _juego; }
    int Mapa() const { return _mapa; }
    const std::string& Nombre() const { return _nombre; }
    void PonerNombre(std::string n) { _nombre = std::move(n); }
    bool rejilla = true;
    std::optional<std::size_t> seleccion;

    // Places palette entry `nombre` at `p` (snapped when the grid is on); the new object is selected.
    // False for a name not in the palette.
    bool Colocar(const content::TablasDeTipos& tablas, const std::string& nombre, engine::Vec2 p,
                 float rot = 0);
    // The object under world point `p` (the last placed first), within `radio`.
    std::optional<std::size_t> ObjetoEn(engine::Vec2 p, float radio = 0.7f) const;
    void Mover(std::size_t i, engine::Vec2 p);
    void Girar(std::size_t i, int pasos);
    void Duplicar(std::size_t i);
    void Borrar(std::size_t i);
    // Glues block a to block b; false unless both are blocks and differ.
    bool Pegar(std::size_t a, std::size_t b);
    void PonerHonda(engine::Vec2 p);
    // The ground point nearest world point `p`, within `radio`.
    std::optional<std::size_t> PuntoSueloEn(engine::Vec2 p, float radio = 0.5f) const;
    // Moves ground point i to `p`; the outline stays in x order, so a point dragged past its neighbour
    // takes its place among them.
    void PonerPuntoSuelo(std::size_t i, engine::Vec2 p);
    void AgregarPuntoSuelo(engine::Vec2 p);  // kept in x order
    void PonerCola(std::vector<int> cola);
    // Moves the framing by `dx` metres and widens it by `dFov` degrees, kept in the game's zoom range
    // and the world.
    void MoverEncuadre(float dx, float dFov);

    // The last test play's shot trace, shown over the level until the next change (undo and redo
    // included): the level it flew through is gone then.
    const std::vector<engine::Vec2>& Rastro() const { return _rastro; }
    void PonerRastro(std::vector<engine::Vec2> r) { _rastro = std::move(r); }

    bool Deshacer();
    bool Rehacer();
    std::size_t PasosDeshacer() const { return _atras.size(); }

    // The level record (content/juegoG/niveles format) of the current state.
    nlohmann::json NivelJson(const content::ContentRegistry& registro) const;
    // The level file; checked as the loader checks a level, so a fault comes back as its one line.
    std::variant<ArchivoNivel, content::LoadError> Archivo(const content::ContentRegistry& registro) const;

  private:
    engine::Vec2 Ajustar(engine::Vec2 p) const;
    void Antes();  // records the state before a change

    int _juego, _mapa;
    std::string _nombre;
    EstadoEdicion _estado;
    std::deque<EstadoEdicion> _atras, _adelante;
    std::vector<engine::Vec2> _rastro;
};

}  // namespace editor
