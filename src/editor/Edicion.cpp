/*
 * Holds a level being edited as one state value and converts it from and to the form of a level
 * file. A change first calls Antes, which stores a copy of the whole state for undo, and then
 * alters the state; Deshacer and Rehacer move whole states between two stacks. Objects of every
 * kind share one list and name each other by place in it, with paths and hinge anchors relative to
 * their object. DesdeArchivo converts from the record's form and NivelJson converts back, with
 * positions in the level's terms and joints counted among blocks only.
 */
#include "editor/Edicion.h"

#include <algorithm>
#include <cmath>

namespace editor {
namespace {

using nlohmann::json;

constexpr float kFondoSuelo = -20;       // the terrain spline closes this far down
constexpr float kLimiteEncuadre = 40.f;  // |x| of the framing: the new level's ground ends there
// The game camera's zoom range, in degrees of field of view; the loader refuses a framing outside it.
constexpr float kCampoMin = 100.f, kCampoMax = 118.f;
// What the palette's moving entries start with: the tank's trip, and the pendulum's rope.
const Juego1::CaminoCinematico kCaminoTanque{{{3, 0}}, 1.5f};
// Like the tank's point above, an offset from the object and not a place in the level: a ball at
// (5, 1) hangs from (5, 3).
constexpr engine::Vec2 kCuerdaPendulo{0, 2};
constexpr const char* kBolaPendulo = "piedra_circulo";

const char* Prefijo(Clase c) {
    switch (c) {
        case Clase::Bloque:
            return "bloque";
        case Clase::Enemigo:
            return "enemigo";
        case Clase::Globo:
            return "globo";
        case Clase::Tanque:
            return "tanque";
        case Clase::Caramelo:
            return "caramelo";
        case Clase::Cesped:
            return "cesped";
        case Clase::Agua:
            return "agua";
    }
    return "";
}

json V3(engine::Vec2 p) {
    return json::array({p.x, p.y, 0});
}

// A path's points relative to its object, and back in the level's terms.
Juego1::CaminoCinematico Relativo(Juego1::CaminoCinematico c, engine::Vec2 origen) {
    for (engine::Vec2& p : c.puntos) p = p - origen;
    return c;
}

json CaminoJson(const Juego1::CaminoCinematico& c, engine::Vec2 origen) {
    json puntos = json::array();
    for (engine::Vec2 p : c.puntos) puntos.push_back({origen.x + p.x, origen.y + p.y});
    return {{"puntos", puntos}, {"velocidad", c.velocidad}};
}

void PorTabla(std::vector<EntradaPaleta>& v, Clase c, const content::TablaDeTipos& t) {
    for (int i = 0; i < t.Cantidad(); ++i)
        v.push_back({std::string(Prefijo(c)) + ":" + t.nombres[static_cast<std::size_t>(i)], c, i});
}

// The visible ground's one terrain shape: the outline `suelo` closed far below, drawn in `perfil`.
json TerrenoVisible(const std::vector<engine::Vec2>& suelo, const std::string& perfil) {
    json puntos = json::array();
    for (engine::Vec2 p : suelo) puntos.push_back(V3(p));
    if (!suelo.empty()) {
        // The outline runs left to right, so the closing corners go right first and then left: a
        // ground from (-10, 0) to (10, 0) gains (10, -20) and (-10, -20). The other order would
        // make the shape cross itself.
        puntos.push_back(V3({suelo.back().x, kFondoSuelo}));
        puntos.push_back(V3({suelo.front().x, kFondoSuelo}));
    }
    const std::size_t k = puntos.size();
    return {{{"terrainShapeRender", perfil},
             {"sortingOrder", 0},
             {"posiciones", puntos},
             {"shapeTangentMode", json::array_t(k, 0)},
             {"leftTangent", json::array_t(k, {0, 0, 0})},
             {"rightTangent", json::array_t(k, {0, 0, 0})},
             {"indexSprite", json::array_t(k, 0)}}};
}

}  // namespace

std::vector<EntradaPaleta> Paleta(const content::TablasDeTipos& tablas) {
    std::vector<EntradaPaleta> v;
    PorTabla(v, Clase::Bloque, tablas.bloquesSo);
    PorTabla(v, Clase::Enemigo, tablas.tiposDeEnemigosSo);
    PorTabla(v, Clase::Globo, tablas.globosSo);
    v.push_back({"tanque", Clase::Tanque, 0});
    v.push_back({"tanque_camino", Clase::Tanque, 0, true});
    const auto& bloques = tablas.bloquesSo.nombres;
    // The pendulum is an ordinary block with a hinge, so it is offered only when the table has its
    // ball, and its type is the ball's place there.
    if (auto it = std::find(bloques.begin(), bloques.end(), kBolaPendulo); it != bloques.end())
        v.push_back({"pendulo", Clase::Bloque, static_cast<int>(it - bloques.begin()), false, true});
    PorTabla(v, Clase::Caramelo, tablas.objectosExtrasSo);
    PorTabla(v, Clase::Cesped, tablas.tiposDeGrassInteractive);
    v.push_back({"agua", Clase::Agua, 0});
    return v;
}

Edicion::Edicion(int juego, int mapa, std::string nombre)
    : _juego(juego), _mapa(mapa), _nombre(std::move(nombre)) {}

Edicion Edicion::DesdeArchivo(const ArchivoNivel& a, const content::TablasDeTipos&) {
    Edicion e(a.juego, a.mapa, a.nombre);
    const Juego1::NivelesSo& n = a.record;
    EstadoEdicion& s = e._estado;
    s.objetos.clear();
    // Blocks go in first: a joint or hinge in the record counts blocks only, and with the blocks
    // at the front of the list the same number is also the place among all objects. Loading
    // another class before them would shift every joint.
    for (const auto& b : n.posicionesBloques) {
        Objeto& o = s.objetos.emplace_back(Objeto{Clase::Bloque, b.tipoDeBloque, b.posicionesBloques.xy(),
                                                  b.rotacionesObjectosZ, b.hingeFrictionRigibodyBloque});
        o.camino = Relativo(b.camino, o.pos);
        o.bisagra = b.bisagra;
        o.bisagra.ancla = b.bisagra.ancla - o.pos;
    }
    for (const auto& o : n.posicionesEnemigos)
        s.objetos.push_back({Clase::Enemigo, o.tipoDeEnemigo, o.posicionesEnemigos.xy()});
    for (const auto& o : n.posicionesGlobos)
        s.objetos.push_back({Clase::Globo, o.tipoDeGlobo, o.posicionesGlobos.xy()});
    for (const auto& o : n.posicionesTanques) {
        Objeto& t =
            s.objetos.emplace_back(Objeto{Clase::Tanque, 0, o.posicionesTanques.xy(), o.rotacionTanques});
        t.camino = Relativo(o.camino, t.pos);
    }
    for (const auto& o : n.posicionesObjectosExtras)
        s.objetos.push_back({Clase::Caramelo, o.tipoDeObjectosExtras, o.posicionesObjectosExtras.xy()});
    for (const auto& o : n.posicionesGrassInteractives)
        s.objetos.push_back(
            {Clase::Cesped, o.tipoGrassInteractive, o.posicionesGrassInteractive.xy(), o.rotacionZ});
    for (const auto& o : n.areasAgua) s.objetos.push_back({Clase::Agua, 0, o.posicionAgua.xy()});
    s.honda = n.posicionHonda.xy();
    s.camaraX = n.posicionCamara.x;
    s.campoVision = n.sizeCamera;
    // Just the first outline is edited; without one, the ground that a new state starts with
    // stays.
    if (!n.edgeCollider2DPoints.empty()) s.suelo = n.edgeCollider2DPoints.front().colliderEdges;
    s.cola.clear();
    for (auto it = n.posicionesPersonajes.rbegin(); it != n.posicionesPersonajes.rend(); ++it)
        s.cola.push_back(static_cast<int>(it->tipoPersonaje));
    return e;
}

engine::Vec2 Edicion::Ajustar(engine::Vec2 p) const {
    if (!rejilla) return p;
    return {std::round(p.x / kRejilla) * kRejilla, std::round(p.y / kRejilla) * kRejilla};
}

// Must run before the state is touched and after the arguments are checked: called late it would
// store the changed state, called early a refused edit would leave an empty undo step. A new edit
// also ends what could be redone, since those states followed from another past.
void Edicion::Antes() {
    _rastro.clear();
    _atras.push_back(_estado);
    if (_atras.size() > kPasosDeshacer) _atras.pop_front();
    _adelante.clear();
}

bool Edicion::Colocar(const content::TablasDeTipos& tablas, const std::string& nombre, engine::Vec2 p,
                      float rot) {
    for (const EntradaPaleta& e : Paleta(tablas)) {
        if (e.nombre != nombre) continue;
        Antes();
        Objeto& o = _estado.objetos.emplace_back(Objeto{e.clase, e.tipo, Ajustar(p), rot});
        if (e.enCamino) o.camino = kCaminoTanque;
        if (e.colgado) o.bisagra = {true, kCuerdaPendulo, -1, false, {}};
        seleccion = _estado.objetos.size() - 1;
        return true;
    }
    return false;
}

std::optional<std::size_t> Edicion::ObjetoEn(engine::Vec2 p, float radio) const {
    // Goes from the last object to the first, so among overlapping ones the latest added is
    // picked, even if another is nearer. Testing i before the decrement lets the unsigned index
    // stop after 0.
    for (std::size_t i = _estado.objetos.size(); i-- > 0;) {
        const engine::Vec2 d = _estado.objetos[i].pos - p;
        if (d.x * d.x + d.y * d.y <= radio * radio) return i;
    }
    return std::nullopt;
}

void Edicion::Mover(std::size_t i, engine::Vec2 p) {
    if (i >= _estado.objetos.size()) return;
    Antes();
    _estado.objetos[i].pos = Ajustar(p);
}

void Edicion::Girar(std::size_t i, int pasos) {
    if (i >= _estado.objetos.size()) return;
    Antes();
    float& r = _estado.objetos[i].rot;
    // fmod keeps the sign, so the angle stays between -360 and 360, both excluded: 370 becomes 10
    // and -370 becomes -10.
    r = std::fmod(r + kPasoGiro * static_cast<float>(pasos), 360.f);
}

void Edicion::Duplicar(std::size_t i) {
    if (i >= _estado.objetos.size()) return;
    Antes();
    Objeto copia = _estado.objetos[i];
    copia.pos.x += 1.5f;
    copia.pegadoA = -1;  // the copy stands alone: a joint is between two chosen blocks
    // A hinge on another block is switched off in the copy, but one with no block, like the
    // pendulum's, stays; its anchor is relative and so moves along with the copy.
    if (copia.bisagra.bloque >= 0) copia.bisagra.activa = false;
    _estado.objetos.push_back(copia);
    seleccion = _estado.objetos.size() - 1;
}

void Edicion::Borrar(std::size_t i) {
    if (i >= _estado.objetos.size()) return;
    Antes();
    auto& v = _estado.objetos;
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
    // Joints follow the objects they name: one to the deleted object goes, later indices move down.
    for (Objeto& o : v) {
        // With object 2 deleted, a joint to 2 becomes -1 and a joint to 5 becomes 4.
        if (o.pegadoA == static_cast<int>(i))
            o.pegadoA = -1;
        else if (o.pegadoA > static_cast<int>(i))
            --o.pegadoA;
        if (o.bisagra.activa && o.bisagra.bloque == static_cast<int>(i))
            o.bisagra.activa = false;
        else if (o.bisagra.bloque > static_cast<int>(i))
            --o.bisagra.bloque;
    }
    seleccion.reset();
}

bool Edicion::Pegar(std::size_t a, std::size_t b) {
    auto& v = _estado.objetos;
    // Object a keeps the joint and b knows nothing of it; an earlier joint of a is replaced. Both
    // places count all objects, and NivelJson turns them into block numbers.
    if (a == b || a >= v.size() || b >= v.size() || v[a].clase != Clase::Bloque ||
        v[b].clase != Clase::Bloque)
        return false;
    Antes();
    v[a].pegadoA = static_cast<int>(b);
    return true;
}

void Edicion::PonerHonda(engine::Vec2 p) {
    Antes();
    _estado.honda = Ajustar(p);
}

std::optional<std::size_t> Edicion::PuntoSueloEn(engine::Vec2 p, float radio) const {
    std::optional<std::size_t> cerca;
    float mejor = radio * radio;
    for (std::size_t i = 0; i < _estado.suelo.size(); ++i) {
        const engine::Vec2 d = _estado.suelo[i] - p;
        // Unlike ObjetoEn this takes the nearest point. Starting from the squared radius makes it
        // the limit as well, and <= lets a point exactly at the edge count; of two equally near,
        // the later one is returned.
        if (const float d2 = d.x * d.x + d.y * d.y; d2 <= mejor) {
            mejor = d2;
            cerca = i;
        }
    }
    return cerca;
}

void Edicion::PonerPuntoSuelo(std::size_t i, engine::Vec2 p) {
    if (i >= _estado.suelo.size()) return;
    Antes();
    auto& s = _estado.suelo;
    // The point is taken out and put back by its new x, because upper_bound needs an outline
    // sorted by x. Its index can change: with x at 0, 2 and 4, moving point 0 to x = 3 gives 2, 3,
    // 4 and makes it point 1. The caller must look it up again to go on with it.
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(i));
    const engine::Vec2 q = Ajustar(p);
    s.insert(
        std::upper_bound(s.begin(), s.end(), q, [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; }), q);
}

void Edicion::AgregarPuntoSuelo(engine::Vec2 p) {
    Antes();
    auto& s = _estado.suelo;
    const engine::Vec2 q = Ajustar(p);
    // A point with the same x as others goes in after them, which allows a vertical step in the
    // ground.
    s.insert(
        std::upper_bound(s.begin(), s.end(), q, [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; }), q);
}

void Edicion::PonerCola(std::vector<int> cola) {
    Antes();
    _estado.cola = std::move(cola);
}

void Edicion::MoverEncuadre(float dx, float dFov) {
    Antes();
    _estado.camaraX = std::clamp(_estado.camaraX + dx, -kLimiteEncuadre, kLimiteEncuadre);
    _estado.campoVision = std::clamp(_estado.campoVision + dFov, kCampoMin, kCampoMax);
}

bool Edicion::Deshacer() {
    if (_atras.empty()) return false;
    _rastro.clear();
    _adelante.push_back(std::move(_estado));
    _estado = std::move(_atras.back());
    _atras.pop_back();
    // The index belonged to the state just left and may not exist in this one.
    seleccion.reset();
    return true;
}

bool Edicion::Rehacer() {
    if (_adelante.empty()) return false;
    _rastro.clear();
    // Not through Antes, which would clear the states still to be redone. The limit needs no check
    // here: redo only gives back a step that undo took, so the two stacks together cannot exceed
    // kPasosDeshacer.
    _atras.push_back(std::move(_estado));
    _estado = std::move(_adelante.back());
    _adelante.pop_back();
    seleccion.reset();
    return true;
}

namespace {

// A block's entry. A joint or a hinge names the other block by its place among the blocks:
// `indiceBloque` maps a place among all objects to it.
json BloqueJson(const Objeto& o, const std::vector<int>& indiceBloque) {
    json b = {{"posicionesBloques", V3(o.pos)}, {"tipoDeBloque", o.tipo}, {"rotacionesObjectosZ", o.rot}};
    // A joint to a place that is out of range or not a block is left out of the entry.
    if (o.pegadoA >= 0 && static_cast<std::size_t>(o.pegadoA) < indiceBloque.size() &&
        indiceBloque[static_cast<std::size_t>(o.pegadoA)] >= 0)
        b["hingeFrictionRigibodyBloque"] = indiceBloque[static_cast<std::size_t>(o.pegadoA)];
    if (o.bisagra.activa) {
        json h = {{"ancla", {o.pos.x + o.bisagra.ancla.x, o.pos.y + o.bisagra.ancla.y}}};
        const int k = o.bisagra.bloque;
        if (k >= 0 && static_cast<std::size_t>(k) < indiceBloque.size())
            h["bloque"] = indiceBloque[static_cast<std::size_t>(k)];
        if (o.bisagra.conLimites) h["limites"] = {o.bisagra.limites.x, o.bisagra.limites.y};
        b["bisagra"] = h;
    }
    if (o.camino.Activo()) b["camino"] = CaminoJson(o.camino, o.pos);
    return b;
}

}  // namespace

json Edicion::NivelJson(const content::ContentRegistry& registro) const {
    const EstadoEdicion& s = _estado;
    json n = json::object();
    for (const char* k : {"posicionesBloques", "posicionesEnemigos", "posicionesTanques", "posicionesGlobos",
                          "posicionesObjectosExtras", "posicionesGrassInteractives", "areasAgua"})
        n[k] = json::array();
    // A joint names another block by its place among the blocks, not among all objects.
    std::vector<int> indiceBloque(s.objetos.size(), -1);
    int bloques = 0;
    // A full pass before anything is written, since a joint may name a block further on. For
    // block, enemy, block the map is 0, -1, 1.
    for (std::size_t i = 0; i < s.objetos.size(); ++i)
        if (s.objetos[i].clase == Clase::Bloque) indiceBloque[i] = bloques++;
    for (const Objeto& o : s.objetos) {
        switch (o.clase) {
            case Clase::Bloque:
                n["posicionesBloques"].push_back(BloqueJson(o, indiceBloque));
                break;
            case Clase::Enemigo:
                n["posicionesEnemigos"].push_back(
                    {{"posicionesEnemigos", V3(o.pos)}, {"tipoDeEnemigo", o.tipo}});
                break;
            case Clase::Globo:
                n["posicionesGlobos"].push_back({{"posicionesGlobos", V3(o.pos)}, {"tipoDeGlobo", o.tipo}});
                break;
            case Clase::Tanque:
                n["posicionesTanques"].push_back(
                    {{"posicionesTanques", V3(o.pos)}, {"rotacionTanques", o.rot}});
                if (o.camino.Activo()) n["posicionesTanques"].back()["camino"] = CaminoJson(o.camino, o.pos);
                break;
            case Clase::Caramelo:
                n["posicionesObjectosExtras"].push_back(
                    {{"posicionesObjectosExtras", V3(o.pos)}, {"tipoDeObjectosExtras", o.tipo}});
                break;
            case Clase::Cesped:
                n["posicionesGrassInteractives"].push_back({{"posicionesGrassInteractive", V3(o.pos)},
                                                            {"tipoGrassInteractive", o.tipo},
                                                            {"rotacionZ", o.rot}});
                break;
            case Clase::Agua:
                n["areasAgua"].push_back({{"posicionAgua", V3(o.pos)}, {"tamanoAgua", {4, 2}}});
                break;
        }
    }
    n["posicionCamara"] = {s.camaraX, 0};
    n["sizeCamera"] = s.campoVision;
    n["posicionHonda"] = V3(s.honda);
    // The queue stands left of the slingshot, the first shot nearest; the record lists it last first.
    n["posicionesPersonajes"] = json::array();
    // With the slingshot at (0, 0) the first shot stands at (-2, 0.5), the second at (-3.1, 0.5)
    // and the third at (-4.2, 0.5).
    for (std::size_t i = s.cola.size(); i-- > 0;)
        n["posicionesPersonajes"].push_back(
            {{"posicionPersonaje", {s.honda.x - 2.0f - 1.1f * static_cast<float>(i), s.honda.y + 0.5f}},
             {"tipoPersonaje", s.cola[i]}});
    json borde = json::array();
    for (engine::Vec2 p : s.suelo) borde.push_back({p.x, p.y});
    n["edgeCollider2DPoints"] = {{{"colliderEdges", borde}}};
    // The visible ground: the outline closed far below, in the map's own profile.
    const auto& perfiles = registro.LevelManager(_juego - 1).terrainShapes;
    const std::string perfil =
        static_cast<std::size_t>(_mapa) < perfiles.size() && perfiles[static_cast<std::size_t>(_mapa)]
            ? perfiles[static_cast<std::size_t>(_mapa)]->nombre
            : registro.PerfilesTerreno(_juego - 1).front().nombre;
    n["posicionesTerrainShapes"] = TerrenoVisible(s.suelo, perfil);
    n["nivelMapa"] = _nombre.empty() ? "Mi nivel" : _nombre.substr(0, 32);
    return n;
}

std::variant<ArchivoNivel, content::LoadError> Edicion::Archivo(
    const content::ContentRegistry& registro) const {
    ArchivoNivel a;
    a.juego = _juego;
    a.mapa = _mapa;
    a.nombre = _nombre.empty() ? "Mi nivel" : _nombre;
    a.nivel = NivelJson(registro);
    // The level goes out as text and through the parser again, so the result carries what the
    // parser makes of that text, and a level it refuses comes back as a LoadError instead.
    return ParseArchivoNivel(TextoArchivoNivel(a), a.nombre, registro);
}

}  // namespace editor
