/*
 * Turns the content folder into a ContentRegistry, checking shapes, ranges and cross references as
 * it reads, and hands back a LoadError at the first fault. Cargador walks the documents in order
 * of dependence: texts, type tables and label tables, then the maps, levels, battle pass and
 * missions of two games. LectorNivel fills a level record on behalf of ParseNivel, either during
 * the load or later, through a reader left with the level list. Sprite names are gathered during
 * parsing and compared with the disk afterwards. The functions at the end find the content and
 * assets folders.
 */
#include "content/ContentLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

#include "content/JsonDocumento.h"
#include "content/LectorJson.h"
#include "content/LectorProgresion.h"
#include "content/LectorTiposMundo.h"
#include "content/ResumenNivel.h"
#include "engine/platform/DataRoot.h"
#include "world/TipoDeParticulas.h"
#include "world/TipoPersonaje.h"

namespace content {

namespace fs = std::filesystem;
using Juego1::LevelManagerSO;
using nlohmann::json;

namespace {

// Caps on what a content file may ask for. None is near what real content needs; they exist so that a
// broken or hostile file cannot make the game allocate without bound or feed the physics absurd values.
constexpr std::uintmax_t kMaxBytesArchivo = 1u << 20;
// Three digits give 1000 names, 000 to 999, so a folder holding nothing but valid level files
// stays within this.
constexpr std::size_t kMaxEntradasCarpeta = 1000;
constexpr std::size_t kMaxVariantesFondo = 8;  // a map's looks besides its own
constexpr float kLimiteMundo = 1000;           // |coordinate| of any position or tangent, metres
constexpr float kLimiteRotacion = 360;         // |rotation|, degrees
constexpr float kLimiteEscala = 10;            // |enemy scale| per axis
// The camera's zoom holds the field of view in this range and derives its height from it; a level
// framed outside it would jump at the first pinch.
constexpr float kFovMinimo = 100;
// Together with the minimum above, this bounds sizeCamera in LectorNivel::Leer.
constexpr float kFovMaximo = 118;
// Restart, build and teardown cost grows linearly up to here (bench BM_Blocks*); beyond it a level is
// refused rather than played slowly.
constexpr std::size_t kMaxBloques = 2000;
constexpr std::size_t kMaxEnemigos = 50;
constexpr std::size_t kMaxTanques = 50;
constexpr std::size_t kMaxGlobos = 50;
constexpr std::size_t kMaxGrass = 200;
constexpr std::size_t kMaxAguas = 8;
constexpr float kMinTamanoAgua = 0.5f;  // narrower than a wave strip would not show as water
constexpr float kMaxTamanoAgua = 200;
constexpr std::size_t kMaxPolilineas = 32;
constexpr std::size_t kMaxPuntosPolilinea = 512;
constexpr std::size_t kMaxSplines = 32;
constexpr std::size_t kMinPuntosSpline = 3;  // a spline is a closed outline around its fill
constexpr std::size_t kMaxPuntosSpline = 512;
// Consecutive points closer than this would give a segment without a direction.
constexpr float kSeparacionMinima = 0.01f;
// Applied with both signs, so the accepted orders run from -32767 to 32767.
constexpr int kLimiteSortingOrder = 32767;
// A path turns back at its ends; more points than this are no longer a platform's or a tank's trip.
constexpr std::size_t kMaxPuntosCamino = 16;
constexpr float kMinVelocidadCamino = 0.1f;  // m/s; slower reads as standing still
constexpr float kMaxVelocidadCamino = 20;    // a body faster than a shot would pass through thin blocks
constexpr std::size_t kMaxBytesNombre = 48;
constexpr std::size_t kMaxBytesEtiqueta = 32;
constexpr std::size_t kMaxEntradasTabla = 64;
constexpr std::size_t kMaxPerfiles = 32;
constexpr std::size_t kMaxBordes = 8;
constexpr float kMinAlturaBorde = 0.01f;
constexpr float kMaxAlturaBorde = 10;
constexpr float kMaxTamanoParticula = 100;
constexpr std::size_t kMaxMapas = 16;
constexpr float kLimitePosicionUI = 2000;               // canvas units
constexpr long long kMaxRequisitoEstrellas = 16 * 126;  // every star of sixteen maps
// numeros must reach every number shown: level buttons 1..42, upgrade levels 0..3, pass levels.
constexpr std::size_t kMinNumeros = LevelManagerSO::kNivelesPorMapa + 1;
constexpr std::size_t kMaxNumeros = 1000;
// Used as both minimum and maximum when the table is read, so a file with 200 or 202 entries is
// refused.
constexpr std::size_t kEntradasExperiencia = 201;  // 0..200 points of one pass level
constexpr std::size_t kValoresCantidades = 17;     // members of the reward quantity enumeration
constexpr std::size_t kEscudos = 2;

// The generic form has forward slashes, which keeps the file names in error messages uniform.
std::string Nombre(const fs::path& p) {
    return p.generic_string();
}

// Plain system calls: a start reads a few hundred files, and a stream costs more to make than to read
// one of them.
std::variant<std::string, LoadError> LeerArchivo(const fs::path& ruta) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file is accepted. A folder or a device
    // under the expected name is reported as missing, before an open that could block on it.
    if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return LoadError{Nombre(ruta), "", "file is missing"};
    const auto bytes = static_cast<std::uintmax_t>(st.st_size);
    // Checked before the buffer is made, so the size on disk cannot drive the allocation. Exactly
    // 1048576 bytes still passes.
    if (bytes > kMaxBytesArchivo) return LoadError{Nombre(ruta), "", "file is larger than 1 MiB"};
    // O_CLOEXEC keeps the descriptor from leaking into a program started while the file is open.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LoadError{Nombre(ruta), "", "cannot read the file"};
    // An empty file gives an empty string here and skips the loop; it is then up to the parser to
    // judge it.
    std::string texto(static_cast<std::size_t>(bytes), '\0');
    std::size_t leidos = 0;
    // One read may deliver less than was asked for, so the loop carries on from the bytes already
    // in place. If 3000 of 5000 bytes arrive, the next call asks for 2000 at offset 3000.
    while (leidos < texto.size()) {
        const ssize_t n = ::read(fd, texto.data() + leidos, texto.size() - leidos);
        // A signal that interrupts the call is not a fault of the file; errno is looked at only
        // after a negative result, when it has a meaning.
        if (n < 0 && errno == EINTR) continue;
        // Zero means the end came early, for instance because the file shrank after stat. The
        // comparison after the close then turns a short read into an error instead of passing on a
        // text padded with zero bytes.
        if (n <= 0) break;
        leidos += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (leidos != texto.size()) return LoadError{Nombre(ruta), "", "cannot read the file"};
    return texto;
}

// A read error and a parse error leave through the same variant, so callers have a single failure
// to test.
std::variant<json, LoadError> LeerJson(const fs::path& ruta) {
    auto texto = LeerArchivo(ruta);
    if (auto* e = std::get_if<LoadError>(&texto)) return std::move(*e);
    return ParseJson(std::get<std::string>(texto), Nombre(ruta));
}

// Fails when two entries of `nombres` are equal; `ruta` is the array holding them.
bool NombresUnicos(LectorJson& l, const std::string& ruta, const std::vector<std::string>& nombres,
                   const std::string& sufijo) {
    // An entry is compared with those before it, so the later of two equal names is the one
    // reported: for a, b, a the fault is at entry 2 and mentions entry 0. The tables read this way
    // hold at most 64 entries, or 2016 comparisons.
    for (std::size_t i = 0; i < nombres.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (nombres[i] == nombres[k])
                return l.Falla(
                    LectorJson::Ruta(LectorJson::Ruta(ruta, i), sufijo),
                    "\"" + TextoSeguro(nombres[i]) + "\" is already the name of entry " + std::to_string(k));
    return true;
}

// Fails on consecutive points that coincide; a closed outline also compares its last point with its first,
// and names the last one: an author who repeats the first point to close the outline put it there.
template <class V>
bool PuntosSeparados(LectorJson& l, const std::string& ruta, const std::vector<V>& puntos, bool cerrado) {
    const std::string cerca = "(closer than " + LectorJson::Numero(kSeparacionMinima) + ")";
    // Neighbours alone are compared: an outline may come back to an earlier point as long as
    // another point lies between. The fault names the second point of the pair.
    for (std::size_t i = 1; i < puntos.size(); ++i)
        if ((puntos[i] - puntos[i - 1]).Length() < kSeparacionMinima)
            return l.Falla(LectorJson::Ruta(ruta, i), "lies on the point before it " + cerca);
    // An open line may end where it began, so its ends are not compared. Fewer than two points
    // have no closing segment to measure.
    if (!cerrado || puntos.size() < 2) return true;
    const std::size_t ultimo = puntos.size() - 1;
    if ((puntos[ultimo] - puntos[0]).Length() < kSeparacionMinima)
        return l.Falla(
            LectorJson::Ruta(ruta, ultimo),
            "lies on the first point " + cerca + ": the outline already joins its last point to its first");
    return true;
}

// Reads one level document into its record.
class LectorNivel {
  public:
    LectorNivel(LectorJson& l, const ContextoNivel& c) : _l(l), _c(c) {}

    // Reads run left to right and stop at the first false, so the error kept in _l is that of the
    // earliest failing member in this order. The record may be half filled by then; ParseNivel
    // drops it.
    bool Leer(const json& raiz, Juego1::NivelesSo& n) {
        // The empty path stands for the root of the document.
        const std::string r;
        // A new level member needs its name in this list as well as a read of its own below.
        return _l.Objeto(raiz, r,
                         {"posicionesBloques", "posicionesEnemigos", "posicionesTanques", "posicionesGlobos",
                          "posicionesObjectosExtras", "posicionesGrassInteractives", "areasAgua",
                          "posicionCamara", "sizeCamera", "posicionHonda", "posicionesPersonajes",
                          "edgeCollider2DPoints", "posicionesTerrainShapes", "nivelMapa", "spriteTutorial",
                          "posicionTutorial", "posicionTutorialMano"}) &&
               Bloques(raiz, n) && Enemigos(raiz, n) && Tanques(raiz, n) && Globos(raiz, n) &&
               Coleccionables(raiz, n) && Grass(raiz, n) && Aguas(raiz, n) &&
               _l.Vec2(raiz, r, "posicionCamara", kLimiteMundo, n.posicionCamara) &&
               _l.Float(raiz, r, "sizeCamera", kFovMinimo, kFovMaximo, n.sizeCamera) &&
               _l.Vec3(raiz, r, "posicionHonda", kLimiteMundo, n.posicionHonda) && Personajes(raiz, n) &&
               Bordes(raiz, n) && Splines(raiz, n) &&
               _l.Texto(raiz, r, "nivelMapa", kMaxBytesEtiqueta, false, n.nivelMapa) &&
               _l.Sprite(raiz, r, "spriteTutorial", true, n.spriteTutorial, Presencia::Opcional) &&
               _l.Vec2(raiz, r, "posicionTutorial", kLimiteMundo, n.posicionTutorial, Presencia::Opcional) &&
               _l.Vec2(raiz, r, "posicionTutorialMano", kLimiteMundo, n.posicionTutorialMano,
                       Presencia::Opcional);
    }

  private:
    static constexpr Presencia kOpcional = Presencia::Opcional;

    // Works in two passes. Glue and hinges refer to other blocks by index and may point forward,
    // so those references are checked after the whole array has been read and its size is known.
    bool Bloques(const json& raiz, Juego1::NivelesSo& n) {
        auto& v = n.posicionesBloques;
        const bool leido = _l.Array(
            raiz, "", "posicionesBloques", 0, kMaxBloques, kOpcional,
            [&](const json& j, const std::string& r) {
                // The reference is good for this callback only, as the next emplace_back may move
                // the records.
                auto& b = v.emplace_back();
                return _l.Objeto(j, r,
                                 {"posicionesBloques", "rotacionesObjectosZ", "isKinematic", "tipoDeBloque",
                                  "congelarRotacionZ", "hingeFrictionRigibodyBloque", "bisagra", "camino"}) &&
                       _l.Vec3(j, r, "posicionesBloques", kLimiteMundo, b.posicionesBloques) &&
                       _l.Float(j, r, "rotacionesObjectosZ", -kLimiteRotacion, kLimiteRotacion,
                                b.rotacionesObjectosZ, kOpcional) &&
                       _l.Bool(j, r, "isKinematic", b.isKinematic, kOpcional) &&
                       _l.Indice(j, r, "tipoDeBloque", _c.tablas->bloquesSo.Cantidad(), "a block type",
                                 b.tipoDeBloque) &&
                       _l.Bool(j, r, "congelarRotacionZ", b.congelarRotacionZ, kOpcional) &&
                       _l.Entero(j, r, "hingeFrictionRigibodyBloque", std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max(), b.hingeFrictionRigibodyBloque, kOpcional) &&
                       _l.Campo(
                           j, r, "bisagra", kOpcional,
                           [&](const json& v, const std::string& rv) { return Bisagra(v, rv, b.bisagra); }) &&
                       _l.Campo(j, r, "camino", kOpcional, [&](const json& v, const std::string& rv) {
                           // The path is measured from the block's own position, so
                           // posicionesBloques has to be read earlier in this chain than camino.
                           return Camino(v, rv, b.posicionesBloques.xy(), b.camino);
                       });
            });
        if (!leido) return false;
        for (std::size_t i = 0; i < v.size(); ++i) {
            // A negative value means the block is not glued. In a level of five blocks 0 to 4 are
            // valid references and 5 is refused, as is the block's own index.
            const int h = v[i].hingeFrictionRigibodyBloque;
            const std::string r = "/posicionesBloques/" + std::to_string(i) + "/hingeFrictionRigibodyBloque";
            if (h >= 0 && static_cast<std::size_t>(h) >= v.size())
                return _l.Falla(r, std::to_string(h) + " is not a block of this level (0.." +
                                       std::to_string(static_cast<long long>(v.size()) - 1) + ")");
            if (h >= 0 && static_cast<std::size_t>(h) == i)
                return _l.Falla(r, "a block cannot be glued to itself");
            // The glue index is known to be in range by now; Sujeciones looks at how it combines
            // with the other ways of holding a block.
            if (!Sujeciones(i, v[i], v.size())) return false;
        }
        return true;
    }

    // A block is held one way: a hinge (to the world or to another block) excludes a pin, glue, a frozen
    // turn and a path, each of which would stop the turn; a path excludes a pin.
    bool Sujeciones(std::size_t i, const Juego1::PosicionesBloques& b, std::size_t bloques) {
        const std::string r = "/posicionesBloques/" + std::to_string(i);
        if (b.bisagra.activa) {
            // -1 hangs the block on the world and a value from 0 up hangs it on that block, so the
            // range and self checks skip negatives.
            const int k = b.bisagra.bloque;
            const std::string rk = r + "/bisagra/bloque";
            if (k >= 0 && static_cast<std::size_t>(k) >= bloques)
                return _l.Falla(rk, std::to_string(k) + " is not a block of this level (0.." +
                                        std::to_string(static_cast<long long>(bloques) - 1) + ")");
            if (k >= 0 && static_cast<std::size_t>(k) == i)
                return _l.Falla(rk, "a block cannot hang on itself");
            // Pairs the member's name in the file with whether it is in use, so the message can
            // name the clash. The first one found in this order is reported; a new way of holding
            // a block that stops it turning belongs in this list.
            for (auto [campo, choca] :
                 {std::pair{"isKinematic", b.isKinematic},
                  std::pair{"hingeFrictionRigibodyBloque", b.hingeFrictionRigibodyBloque >= 0},
                  std::pair{"congelarRotacionZ", b.congelarRotacionZ},
                  std::pair{"camino", b.camino.Activo()}})
                if (choca)
                    return _l.Falla(r + "/bisagra", std::string("a hinged block cannot also have ") + campo +
                                                        " (it would not turn)");
        }
        // A path may be combined with glue or a frozen turn; the pin is the one thing refused
        // here. Hinged blocks with a path have already failed above.
        if (b.camino.Activo() && b.isKinematic)
            return _l.Falla(r + "/camino", "a block on a path cannot also be pinned (isKinematic)");
        return true;
    }

    // The mere presence of the object makes the hinge active, even when its optional members are
    // left out.
    bool Bisagra(const json& j, const std::string& r, Juego1::Bisagra& b) {
        b.activa = true;
        // Recorded apart from the values, because limits of 0 and 0 are a choice of their own and
        // differ from having no limits.
        b.conLimites = j.is_object() && j.contains("limites");
        // The order of the two limits is compared after both are read. -30 and 45 pass, 45 and -30
        // fail, and equal values are allowed.
        return _l.Objeto(j, r, {"ancla", "bloque", "limites"}) &&
               _l.Vec2(j, r, "ancla", kLimiteMundo, b.ancla) &&
               _l.Entero(j, r, "bloque", -1, std::numeric_limits<int>::max(), b.bloque, kOpcional) &&
               _l.Vec2(j, r, "limites", kLimiteRotacion, b.limites, kOpcional) &&
               (b.limites.x <= b.limites.y ||
                _l.Falla(LectorJson::Ruta(r, "limites"), "the lowest turn comes first (lowest <= highest)"));
    }

    // The points follow the object's own position `inicio`: no point may lie on the one before it.
    bool Camino(const json& j, const std::string& r, engine::Vec2 inicio, Juego1::CaminoCinematico& c) {
        // Seeded with the object's position so that the first leg of the trip is checked like the
        // others. The listed points go into c.puntos without it and are appended here once they
        // have been read.
        std::vector<engine::Vec2> todos{inicio};
        // The insert sits in a comma expression that yields true, which lets it take its turn in
        // the chain: after the points and the speed have been read, and before the spacing check
        // that needs the full list.
        return _l.Objeto(j, r, {"puntos", "velocidad"}) &&
               _l.Array(j, r, "puntos", 1, kMaxPuntosCamino, Presencia::Requerido,
                        [&](const json& p, const std::string& rp) {
                            return _l.LeerVec2(p, rp, kLimiteMundo, c.puntos.emplace_back());
                        }) &&
               _l.Float(j, r, "velocidad", kMinVelocidadCamino, kMaxVelocidadCamino, c.velocidad,
                        kOpcional) &&
               (todos.insert(todos.end(), c.puntos.begin(), c.puntos.end()), true) &&
               PuntosSeparadosCamino(LectorJson::Ruta(r, "puntos"), todos);
    }

    // `todos` is the start and then the listed points: a fault names the listed point.
    bool PuntosSeparadosCamino(const std::string& ruta, const std::vector<engine::Vec2>& todos) {
        for (std::size_t i = 1; i < todos.size(); ++i)
            if ((todos[i] - todos[i - 1]).Length() < kSeparacionMinima)
                return _l.Falla(LectorJson::Ruta(ruta, i - 1),
                                std::string(i == 1 ? "lies on the object's own position"
                                                   : "lies on the point before it") +
                                    " (closer than " + LectorJson::Numero(kSeparacionMinima) + ")");
        return true;
    }

    bool Enemigos(const json& raiz, Juego1::NivelesSo& n) {
        // The last enemy's death is the only way a level ends in a win: a level needs one.
        return _l.Array(
            raiz, "", "posicionesEnemigos", 1, kMaxEnemigos, Presencia::Requerido,
            [&](const json& j, const std::string& r) {
                auto& e = n.posicionesEnemigos.emplace_back();
                // The range check bounds the size of a scale but not its sign, so zero and
                // negative values in x and y are refused separately. The test also runs on the
                // default when the member is left out; z is not tested.
                return _l.Objeto(j, r, {"posicionesEnemigos", "sizeEnemigos", "tipoDeEnemigo"}) &&
                       _l.Vec3(j, r, "posicionesEnemigos", kLimiteMundo, e.posicionesEnemigos) &&
                       _l.Vec3(j, r, "sizeEnemigos", kLimiteEscala, e.sizeEnemigos, kOpcional) &&
                       ((e.sizeEnemigos.x > 0 && e.sizeEnemigos.y > 0) ||
                        _l.Falla(LectorJson::Ruta(r, "sizeEnemigos"), "scale must be positive in x and y")) &&
                       _l.Indice(j, r, "tipoDeEnemigo", _c.tablas->tiposDeEnemigosSo.Cantidad(),
                                 "an enemy type", e.tipoDeEnemigo);
            });
    }

    bool Tanques(const json& raiz, Juego1::NivelesSo& n) {
        return _l.Array(
            raiz, "", "posicionesTanques", 0, kMaxTanques, kOpcional,
            [&](const json& j, const std::string& r) {
                auto& t = n.posicionesTanques.emplace_back();
                // The position precedes camino here too, since its x and y become the start of the
                // path.
                return _l.Objeto(j, r, {"posicionesTanques", "rotacionTanques", "isKinematic", "camino"}) &&
                       _l.Vec3(j, r, "posicionesTanques", kLimiteMundo, t.posicionesTanques) &&
                       _l.Float(j, r, "rotacionTanques", -kLimiteRotacion, kLimiteRotacion, t.rotacionTanques,
                                kOpcional) &&
                       _l.Bool(j, r, "isKinematic", t.isKinematic, kOpcional) &&
                       _l.Campo(j, r, "camino", kOpcional, [&](const json& v, const std::string& rv) {
                           return Camino(v, rv, t.posicionesTanques.xy(), t.camino);
                       });
            });
    }

    bool Globos(const json& raiz, Juego1::NivelesSo& n) {
        return _l.Array(raiz, "", "posicionesGlobos", 0, kMaxGlobos, kOpcional,
                        [&](const json& j, const std::string& r) {
                            auto& g = n.posicionesGlobos.emplace_back();
                            // The upper bound of the type index comes from the tables, which must
                            // be loaded before a level is parsed. With three balloon types, 0, 1
                            // and 2 are accepted.
                            return _l.Objeto(j, r, {"posicionesGlobos", "tipoDeGlobo"}) &&
                                   _l.Vec3(j, r, "posicionesGlobos", kLimiteMundo, g.posicionesGlobos) &&
                                   _l.Indice(j, r, "tipoDeGlobo", _c.tablas->globosSo.Cantidad(),
                                             "a balloon type", g.tipoDeGlobo);
                        });
    }

    // Besides the entries themselves, this ties the number of collectibles to the label table of
    // contenedorDatos.json.
    bool Coleccionables(const json& raiz, Juego1::NivelesSo& n) {
        auto& v = n.posicionesObjectosExtras;
        const bool leido = _l.Array(
            raiz, "", "posicionesObjectosExtras", 0, Juego1::kMaxColeccionablesPorNivel, kOpcional,
            [&](const json& j, const std::string& r) {
                auto& o = v.emplace_back();
                return _l.Objeto(j, r, {"posicionesObjectosExtras", "tipoDeObjectosExtras"}) &&
                       _l.Vec3(j, r, "posicionesObjectosExtras", kLimiteMundo, o.posicionesObjectosExtras) &&
                       _l.Indice(j, r, "tipoDeObjectosExtras", _c.tablas->objectosExtrasSo.Cantidad(),
                                 "a collectible type", o.tipoDeObjectosExtras);
            });
        if (!leido) return false;
        // Label sets are indexed by the number of collectibles, counting from zero, so three
        // collectibles need entry 3 and therefore a table of at least four. NivelesPendientes
        // makes the same test on its quick count; change the two together.
        if (v.size() >= _c.etiquetasColeccionables)
            return _l.Falla("/posicionesObjectosExtras",
                            std::to_string(v.size()) + " collectibles need entry " +
                                std::to_string(v.size()) +
                                " of numerosTextosColeccionables in contenedorDatos.json, which has " +
                                std::to_string(_c.etiquetasColeccionables));
        return true;
    }

    bool Aguas(const json& raiz, Juego1::NivelesSo& n) {
        return _l.Array(
            raiz, "", "areasAgua", 0, kMaxAguas, kOpcional, [&](const json& j, const std::string& r) {
                auto& a = n.areasAgua.emplace_back();
                // The shared limit caps the sides at 200, and the test that follows adds the lower
                // bound of 0.5, which also refuses negative sizes.
                return _l.Objeto(j, r, {"posicionAgua", "tamanoAgua"}) &&
                       _l.Vec3(j, r, "posicionAgua", kLimiteMundo, a.posicionAgua) &&
                       _l.Vec2(j, r, "tamanoAgua", kMaxTamanoAgua, a.tamanoAgua) &&
                       ((a.tamanoAgua.x >= kMinTamanoAgua && a.tamanoAgua.y >= kMinTamanoAgua) ||
                        _l.Falla(LectorJson::Ruta(r, "tamanoAgua"),
                                 "each side must be at least " + LectorJson::Numero(kMinTamanoAgua)));
            });
    }

    bool Grass(const json& raiz, Juego1::NivelesSo& n) {
        return _l.Array(raiz, "", "posicionesGrassInteractives", 0, kMaxGrass, kOpcional,
                        [&](const json& j, const std::string& r) {
                            auto& g = n.posicionesGrassInteractives.emplace_back();
                            // rotacionZ and colorSpriteRender are optional and keep the record's
                            // defaults when left out; position and type are needed.
                            return _l.Objeto(j, r,
                                             {"posicionesGrassInteractive", "rotacionZ",
                                              "tipoGrassInteractive", "colorSpriteRender"}) &&
                                   _l.Vec3(j, r, "posicionesGrassInteractive", kLimiteMundo,
                                           g.posicionesGrassInteractive) &&
                                   _l.Float(j, r, "rotacionZ", -kLimiteRotacion, kLimiteRotacion, g.rotacionZ,
                                            kOpcional) &&
                                   _l.Indice(j, r, "tipoGrassInteractive",
                                             _c.tablas->tiposDeGrassInteractive.Cantidad(), "a grass type",
                                             g.tipoGrassInteractive) &&
                                   _l.Color(j, r, "colorSpriteRender", g.colorSpriteRender, kOpcional);
                        });
    }

    bool Personajes(const json& raiz, Juego1::NivelesSo& n) {
        return _l.Array(raiz, "", "posicionesPersonajes", 1, Juego1::kMaxPersonajesPorNivel,
                        Presencia::Requerido, [&](const json& j, const std::string& r) {
                            auto& p = n.posicionesPersonajes.emplace_back();
                            // Read as a plain integer first, because the range check works on int;
                            // the cast to the enumeration follows. It also runs after a failed
                            // read, which does no harm as the record is then dropped.
                            int tipo = 0;
                            const bool ok =
                                _l.Objeto(j, r, {"posicionPersonaje", "tipoPersonaje"}) &&
                                _l.Vec2(j, r, "posicionPersonaje", kLimiteMundo, p.posicionPersonaje) &&
                                _l.Indice(j, r, "tipoPersonaje", Juego1::kTiposPersonaje, "a character type",
                                          tipo);
                            p.tipoPersonaje = static_cast<Juego1::TipoPersonaje>(tipo);
                            return ok;
                        });
    }

    bool Bordes(const json& raiz, Juego1::NivelesSo& n) {
        return _l.Array(raiz, "", "edgeCollider2DPoints", 0, kMaxPolilineas, kOpcional,
                        [&](const json& j, const std::string& r) {
                            // Refers into the record just added and stays valid while the points
                            // are read, since no other line is added to the level meanwhile.
                            auto& puntos = n.edgeCollider2DPoints.emplace_back().colliderEdges;
                            const std::string rp = LectorJson::Ruta(r, "colliderEdges");
                            // At least two points make a segment. The false at the end marks the
                            // line as open, so its last point may meet its first.
                            return _l.Objeto(j, r, {"colliderEdges"}) &&
                                   _l.Array(
                                       j, r, "colliderEdges", 2, kMaxPuntosPolilinea, Presencia::Requerido,
                                       [&](const json& p, const std::string& rp2) {
                                           return _l.LeerVec2(p, rp2, kLimiteMundo, puntos.emplace_back());
                                       }) &&
                                   PuntosSeparados(_l, rp, puntos, false);
                        });
    }

    bool Splines(const json& raiz, Juego1::NivelesSo& n) {
        return _l.Array(raiz, "", "posicionesTerrainShapes", 0, kMaxSplines, kOpcional,
                        [&](const json& j, const std::string& r) {
                            return Spline(j, r, n.posicionesTerrainShapes.emplace_back());
                        });
    }

    // The order of the reads matters: the profile comes first because it limits indexSprite, and
    // posiciones comes before the four per-point arrays because it sets their length.
    bool Spline(const json& j, const std::string& r, Juego1::PosicionesTerrainShapes& s) {
        std::string perfil;
        if (!_l.Objeto(j, r,
                       {"terrainShapeRender", "sortingOrder", "shapeTangentMode", "posiciones", "leftTangent",
                        "rightTangent", "indexSprite"}) ||
            !_l.Texto(j, r, "terrainShapeRender", kMaxBytesNombre, false, perfil))
            return false;
        // The record keeps the address of the profile, not a copy, so the list of profiles must be
        // complete and stay in place for as long as the level is used. Cargador refuses repeated
        // names, so one entry at most matches.
        for (const auto& p : *_c.perfiles)
            if (p.nombre == perfil) s.terrainShapeRender = &p;
        // Still null when no name matched; past this test the profile can be dereferenced freely.
        if (!s.terrainShapeRender)
            return _l.Falla(
                LectorJson::Ruta(r, "terrainShapeRender"),
                "\"" + TextoSeguro(perfil) + "\" is not a profile of perfilesTerreno in mapas.json");
        // The outline is closed, so its last point is also measured against its first.
        if (!_l.Entero(j, r, "sortingOrder", -kLimiteSortingOrder, kLimiteSortingOrder, s.sortingOrder,
                       kOpcional) ||
            !_l.Array(j, r, "posiciones", kMinPuntosSpline, kMaxPuntosSpline, Presencia::Requerido,
                      [&](const json& v, const std::string& rv) {
                          return _l.LeerVec3(v, rv, kLimiteMundo, s.posiciones.emplace_back());
                      }) ||
            !PuntosSeparados(_l, LectorJson::Ruta(r, "posiciones"), s.posiciones, true))
            return false;
        // Taken only now that both sources have been checked. With 12 points and a profile of
        // three edge sprites, the arrays below need 12 entries and indexSprite accepts 0 to 2.
        const std::size_t puntos = s.posiciones.size();
        const int variantes = static_cast<int>(s.terrainShapeRender->bordes.size());
        const std::string que = "an edge sprite of profile \"" + TextoSeguro(perfil) + "\"";
        return Paralelo(j, r, "shapeTangentMode", puntos,
                        [&](const json& v, const std::string& rv) {
                            // The mode is appended even if its read failed, which keeps the
                            // callback simple; the false result still ends the level.
                            int modo = 0;
                            const bool ok =
                                _l.LeerIndice(v, rv, Juego1::kShapeTangentModes, "a tangent mode", modo);
                            s.shapeTangentMode.push_back(static_cast<Juego1::ShapeTangentMode>(modo));
                            return ok;
                        }) &&
               Paralelo(j, r, "leftTangent", puntos,
                        [&](const json& v, const std::string& rv) {
                            return _l.LeerVec3(v, rv, kLimiteMundo, s.leftTangent.emplace_back());
                        }) &&
               Paralelo(j, r, "rightTangent", puntos,
                        [&](const json& v, const std::string& rv) {
                            return _l.LeerVec3(v, rv, kLimiteMundo, s.rightTangent.emplace_back());
                        }) &&
               Paralelo(j, r, "indexSprite", puntos, [&](const json& v, const std::string& rv) {
                   return _l.LeerIndice(v, rv, variantes, que, s.indexSprite.emplace_back());
               });
    }

    // A per-point array of a spline: as long as its posiciones.
    template <class F>
    bool Paralelo(const json& j, const std::string& r, std::string_view clave, std::size_t puntos,
                  F&& porEntrada) {
        return _l.Campo(j, r, clave, Presencia::Requerido, [&](const json& v, const std::string& rv) {
            // A wrong length is reported against posiciones, which says more than a bare count. A
            // value that is not an array skips this test and is left to LeerArray, which also gets
            // the exact length as minimum and maximum.
            if (v.is_array() && v.size() != puntos)
                return _l.Falla(rv, "has " + std::to_string(v.size()) + " entries, posiciones has " +
                                        std::to_string(puntos));
            return _l.LeerArray(v, rv, puntos, puntos, porEntrada);
        });
    }

    // Held by reference: the JSON reader and the context must outlive this object. ParseNivel
    // meets that by using it as a temporary within one expression.
    LectorJson& _l;
    const ContextoNivel& _c;
};

}  // namespace

// Reads the whole folder into a registry, stopping at the first fault.
class Cargador {
  public:
    Cargador(const fs::path& carpeta, const fs::path& assets, const LoadOptions& opciones)
        : _carpeta(carpeta), _assets(assets), _opciones(opciones) {}

    // Checks lean on what was read earlier. Levels need the tables, the label sets and their maps,
    // and the mission texts need both the text tables and the missions, so the calls cannot be
    // reordered freely.
    std::variant<ContentRegistry, LoadError> Cargar() {
        if (!Textos() || !Tablas() || !Contenedor() || !Juego(0) || !Juego(1) || !TextosDeMisiones(0) ||
            !TextosDeMisiones(1))
            return std::move(_error);
        // The registry is moved out, so a Cargador serves for one call. Level records and the
        // pending reader hold addresses of profiles and tables, which must therefore keep their
        // place through the move.
        return std::move(_registro);
    }

  private:
    // Returns false so that a failing step can store its error and leave in a single return
    // statement.
    bool Falla(LoadError e) {
        _error = std::move(e);
        return false;
    }

    // Reads `ruta` and hands its document to `leer` with a reader for that file.
    template <class F>
    bool Documento(const fs::path& ruta, F&& leer) {
        auto documento = LeerJson(ruta);
        if (auto* e = std::get_if<LoadError>(&documento)) return Falla(std::move(*e));
        // The reader gets the registry's sprite list, so sprite names met in the document are
        // collected for CheckSpriteFiles.
        LectorJson l(Nombre(ruta), &_registro._sprites);
        // The error is fetched from the reader when leer gives false, so leer must report its
        // faults through l and not just return false.
        return leer(l, std::get<json>(documento)) || Falla(l.Error());
    }

    bool Textos() {
        auto tablas = LoadTextTables(_carpeta);
        if (auto* e = std::get_if<LoadError>(&tablas)) return Falla(std::move(*e));
        // Moved in before the other documents are read; TextosDeMisiones relies on it at the end.
        _registro._textos = std::move(std::get<std::array<Juego1::TablaTextos, 2>>(tablas));
        return true;
    }

    // Mission cards show their texts through keys of the tables.
    bool TextosDeMisiones(int juego) {
        // The missions of this game must have been read by Juego, which is why Cargar calls this
        // last.
        const Juego1::MisionesSo& m = _registro._juegos[static_cast<std::size_t>(juego)]->misiones;
        const std::string archivo = Nombre(_carpeta / (juego == 0 ? "juego1" : "juego2") / "misiones.json");
        // Looking in the first table, Spanish, is enough: LoadTextTables has already required the
        // same keys in both.
        const auto& tabla = _registro._textos[0].textos;
        // Builds the error by hand, since the document's reader is gone by now; `donde` is spelled
        // out to point at the entry in misiones.json.
        auto falta = [&](const std::string& clave, const std::string& donde) {
            return Falla({archivo, donde, "\"" + clave + "\" is not a key of textos/es.json"});
        };
        for (std::size_t i = 0; i < m.misionesRequisitos.size(); ++i)
            if (!tabla.count(m.misionesRequisitos[i].textoTituloRequisito))
                return falta(m.misionesRequisitos[i].textoTituloRequisito,
                             "/misionesRequisitos/" + std::to_string(i) + "/textoTituloRequisito");
        for (std::size_t i = 0; i < m.listaMisionesSo.size(); ++i)
            if (!tabla.count(m.listaMisionesSo[i].textoRequisito))
                return falta(m.listaMisionesSo[i].textoRequisito,
                             "/listaMisionesSo/" + std::to_string(i) + "/textoRequisito");
        return true;
    }

    bool Tablas() {
        TablasDeTipos& t = *_registro._tablas;
        // The document is gone through twice. Tabla takes the names of the five tables, which
        // other files refer to by index, and LeerTipos then reads the type records from the same
        // root.
        return Documento(_carpeta / "tablas.json", [&](LectorJson& l, const json& raiz) {
            return l.Objeto(raiz, "",
                            {"BloquesSo", "TiposDeEnemigosSo", "GlobosSo", "ObjectosExtrasSo",
                             "TiposDeGrassInteractive"}) &&
                   Tabla(l, raiz, "BloquesSo", t.bloquesSo) &&
                   Tabla(l, raiz, "TiposDeEnemigosSo", t.tiposDeEnemigosSo) &&
                   Tabla(l, raiz, "GlobosSo", t.globosSo) &&
                   Tabla(l, raiz, "ObjectosExtrasSo", t.objectosExtrasSo) &&
                   Tabla(l, raiz, "TiposDeGrassInteractive", t.tiposDeGrassInteractive) &&
                   LeerTipos(l, raiz, _assets, _registro._bloquesSo) &&
                   LeerTipos(l, raiz, _assets, _registro._tiposDeEnemigosSo) &&
                   LeerTipos(l, raiz, _assets, _registro._globosSo) &&
                   LeerTipos(l, raiz, _assets, _registro._objectosExtrasSo) &&
                   LeerTipos(l, raiz, _assets, _registro._tiposDeGrass);
        });
    }

    // Entries may carry the type's behaviour fields, read by the type's own loader; here only its name.
    static bool Tabla(LectorJson& l, const json& raiz, std::string_view clave, TablaDeTipos& t) {
        // The path is kept for the name check that follows the array, so a repeated name is
        // reported at its own entry.
        const std::string ruta = LectorJson::Ruta("", clave);
        return l.Array(raiz, "", clave, 1, kMaxEntradasTabla, Presencia::Requerido,
                       [&](const json& j, const std::string& r) {
                           return l.ObjetoAbierto(j, r) &&
                                  l.Texto(j, r, "nombre", kMaxBytesNombre, false, t.nombres.emplace_back());
                       }) &&
               NombresUnicos(l, ruta, t.nombres, "nombre");
    }

    // Reads the label tables shared by both games. Levels depend on it through the number of
    // collectible label sets.
    bool Contenedor() {
        Juego1::ContenedorDatos& c = *_registro._contenedorDatos;
        return Documento(_carpeta / "contenedorDatos.json", [&](LectorJson& l, const json& raiz) {
            // The length checks come before the content checks. numerosExpPaseDeBatalla and
            // _textoCantidad have a fixed length, given by passing the same number as minimum and
            // maximum, whereas numeros may vary between two bounds.
            return l.Objeto(raiz, "",
                            {"numeros", "numerosExpPaseDeBatalla", "_textoCantidad", "spritesEscudosNiveles",
                             "numerosTextosColeccionables"}) &&
                   l.Textos(raiz, "", "numeros", kMinNumeros, kMaxNumeros, kMaxBytesEtiqueta, c.numeros) &&
                   EmpiezanPorSuIndice(l, "/numeros", c.numeros, true) &&
                   l.Textos(raiz, "", "numerosExpPaseDeBatalla", kEntradasExperiencia, kEntradasExperiencia,
                            kMaxBytesEtiqueta, c.numerosExpPaseDeBatalla) &&
                   EmpiezanPorSuIndice(l, "/numerosExpPaseDeBatalla", c.numerosExpPaseDeBatalla, false) &&
                   l.Textos(raiz, "", "_textoCantidad", kValoresCantidades, kValoresCantidades,
                            kMaxBytesEtiqueta, c._textoCantidad) &&
                   l.Array(raiz, "", "spritesEscudosNiveles", kEscudos, kEscudos, Presencia::Requerido,
                           [&](const json& v, const std::string& r) {
                               return l.LeerSprite(v, r, false, c.spritesEscudosNiveles.emplace_back());
                           }) &&
                   EtiquetasColeccionables(l, raiz, c);
        });
    }

    // Entry n of a number table is the text of n (`exactamente`) or begins with it: catches a dropped or
    // doubled entry, which would shift every label after it.
    static bool EmpiezanPorSuIndice(LectorJson& l, const std::string& ruta,
                                    const std::vector<std::string>& textos, bool exactamente) {
        for (std::size_t n = 0; n < textos.size(); ++n) {
            const std::string numero = std::to_string(n);
            const std::string& t = textos[n];
            // For entry 12 the text 12 passes in both modes. 12/200 passes only when a longer text
            // is allowed, and 120 fails because a digit follows the number. A text shorter than
            // the number already fails the comparison, so the character after it is not read
            // beyond the end.
            const bool empieza = t.compare(0, numero.size(), numero) == 0 &&
                                 (t.size() == numero.size() ||
                                  (!exactamente && (t[numero.size()] < '0' || t[numero.size()] > '9')));
            if (!empieza)
                return l.Falla(LectorJson::Ruta(ruta, n),
                               "\"" + TextoSeguro(t) + "\" is not the label of " + numero);
        }
        return true;
    }

    static bool EtiquetasColeccionables(LectorJson& l, const json& raiz, Juego1::ContenedorDatos& c) {
        return l.Array(
            raiz, "", "numerosTextosColeccionables", 1, Juego1::kMaxColeccionablesPorNivel + 1,
            Presencia::Requerido, [&](const json& j, const std::string& r) {
                // Refers to the label list inside the entry just added, so the position computed
                // on the next line is that of the same entry.
                auto& etiquetas = c.numerosTextosColeccionables.emplace_back().numerosTextosCollecionables;
                // Entry t serves levels with t collectibles and needs a label for 0 up to t taken,
                // so it holds t + 1 labels: one in entry 0, four in entry 3. That is also why the
                // outer array may have one entry more than a level may have collectibles.
                const std::size_t t = c.numerosTextosColeccionables.size() - 1;  // labels for 0..t taken
                return l.Objeto(j, r, {"numerosTextosCollecionables"}) &&
                       l.Array(j, r, "numerosTextosCollecionables", t + 1, t + 1, Presencia::Requerido,
                               [&](const json& v, const std::string& rv) {
                                   return l.LeerTexto(v, rv, kMaxBytesEtiqueta, true,
                                                      etiquetas.emplace_back());
                               });
            });
    }

    bool Juego(int juego) {
        ContentRegistry::Juego& j = *_registro._juegos[static_cast<std::size_t>(juego)];
        // The index counts from 0 and the folders from 1: 0 reads juego1 and 1 reads juego2.
        const fs::path carpeta = _carpeta / (juego == 0 ? "juego1" : "juego2");
        // Maps go first because the levels take their profiles and their permitted number from
        // them.
        return Mapas(carpeta / "mapas.json", j) && Niveles(carpeta, j) &&
               Documento(carpeta / "paseDeBatalla.json",
                         [&](LectorJson& l, const json& raiz) {
                             return LeerPaseDeBatalla(l, raiz, j.paseDeBatalla);
                         }) &&
               Documento(carpeta / "misiones.json", [&](LectorJson& l, const json& raiz) {
                   return LeerMisiones(l, raiz, *_registro._tablas, j.misiones);
               });
    }

    bool Mapas(const fs::path& ruta, ContentRegistry::Juego& juego) {
        return Documento(ruta, [&](LectorJson& l, const json& raiz) {
            auto& perfiles = juego.perfiles;
            auto& lm = juego.levelManager;
            // The profile list is read to the end on its own, as adding to it later could move the
            // entries that terrainShapes and the levels point at.
            const bool leido =
                l.Objeto(raiz, "",
                         {"perfilesTerreno", "terrainShapes", "fondosSpritesSO", "botonesMenuMapas"}) &&
                l.Array(raiz, "", "perfilesTerreno", 1, kMaxPerfiles, Presencia::Requerido,
                        [&](const json& v, const std::string& r) {
                            return Perfil(l, v, r, perfiles.emplace_back());
                        });
            if (!leido) return false;
            // The profiles are complete: pointers into them stay valid from here on.
            std::vector<std::string> nombres;
            // Unique names are what lets a level or a map refer to a profile by name without
            // ambiguity.
            for (const auto& p : perfiles) nombres.push_back(p.nombre);
            return NombresUnicos(l, "/perfilesTerreno", nombres, "nombre") &&
                   l.Array(raiz, "", "terrainShapes", 1, kMaxMapas, Presencia::Requerido,
                           [&](const json& v, const std::string& r) {
                               std::string nombre;
                               if (!l.LeerTexto(v, r, kMaxBytesNombre, false, nombre)) return false;
                               // A map stores the address of its profile. Two maps may name the
                               // same one, as repeats are not refused here. Leaving the loop
                               // without a match is the error reported after it.
                               for (const auto& p : perfiles) {
                                   if (p.nombre != nombre) continue;
                                   lm.terrainShapes.push_back(&p);
                                   return true;
                               }
                               return l.Falla(
                                   r, "\"" + TextoSeguro(nombre) + "\" is not a profile of perfilesTerreno");
                           }) &&
                   l.Array(raiz, "", "fondosSpritesSO", 1, kMaxMapas, Presencia::Requerido,
                           [&](const json& v, const std::string& r) {
                               // Backgrounds, terrain shapes and menu entries run in parallel, one
                               // of each per map. Their lengths are compared as soon as both lists
                               // of a pair are known, so Niveles can take the size of this one as
                               // the number of maps.
                               return Fondo(l, v, r, lm.fondosSpritesSO.emplace_back());
                           }) &&
                   (lm.terrainShapes.size() == lm.fondosSpritesSO.size() ||
                    l.Falla("/terrainShapes", "has " + std::to_string(lm.terrainShapes.size()) +
                                                  " entries, fondosSpritesSO has " +
                                                  std::to_string(lm.fondosSpritesSO.size()) +
                                                  " (one of each per map)")) &&
                   l.Array(raiz, "", "botonesMenuMapas", 1, kMaxMapas, Presencia::Requerido,
                           [&](const json& v, const std::string& r) {
                               return MapaDelMenu(l, v, r, juego.mapasMenu.emplace_back());
                           }) &&
                   (juego.mapasMenu.size() == lm.fondosSpritesSO.size() ||
                    l.Falla("/botonesMenuMapas", "has " + std::to_string(juego.mapasMenu.size()) +
                                                     " entries, fondosSpritesSO has " +
                                                     std::to_string(lm.fondosSpritesSO.size()) +
                                                     " (one of each per map)"));
        });
    }

    bool MapaDelMenu(LectorJson& l, const json& j, const std::string& r, MapaMenu& m) const {
        // Taken from the names read by Tablas, which therefore has to run before a map is read.
        const int enemigos = static_cast<int>(_registro._tablas->tiposDeEnemigosSo.nombres.size());
        return l.Objeto(j, r,
                        {"spriteGrassUI", "posicionUIEnemigoRamo", "requisitoStarts", "tipoDeEnemigo"}) &&
               l.Sprite(j, r, "spriteGrassUI", false, m.spriteGrassUI) &&
               l.Vec2(j, r, "posicionUIEnemigoRamo", kLimitePosicionUI, m.posicionUIEnemigoRamo) &&
               l.Entero(j, r, "requisitoStarts", 0, kMaxRequisitoEstrellas, m.requisitoStarts) &&
               l.Indice(j, r, "tipoDeEnemigo", enemigos, "an enemy type", m.tipoDeEnemigo);
    }

    // The number of edge sprites given here later bounds indexSprite in the levels that use the
    // profile, so taking one away can make existing levels fail to load.
    static bool Perfil(LectorJson& l, const json& j, const std::string& r, Juego1::PerfilTerreno& p) {
        return l.Objeto(j, r, {"nombre", "relleno", "bordes", "alturaBorde"}) &&
               l.Texto(j, r, "nombre", kMaxBytesNombre, false, p.nombre) &&
               l.Sprite(j, r, "relleno", false, p.relleno) &&
               l.Array(j, r, "bordes", 1, kMaxBordes, Presencia::Requerido,
                       [&](const json& v, const std::string& rv) {
                           return l.LeerSprite(v, rv, false, p.bordes.emplace_back());
                       }) &&
               l.Float(j, r, "alturaBorde", kMinAlturaBorde, kMaxAlturaBorde, p.alturaBorde);
    }

    // The weather of a map's look: the particle type, its sprite (the leaves need one) and start size.
    static bool Clima(LectorJson& l, const json& j, const std::string& r, Juego1::TipoDeParticulas& tipo,
                      std::string& sprite, Juego1::MinMaxCurve& tamano) {
        // An integer stands in for the enumeration until its range has been checked, as in the
        // characters of a level.
        int t = 0;
        const bool ok =
            l.Indice(j, r, "tipoDeParticulas", Juego1::kTiposDeParticulas, "a weather type", t) &&
            l.Sprite(j, r, "_spriteParticula", true, sprite) &&
            l.Campo(j, r, "minMaxCurve", Presencia::Requerido, [&](const json& v, const std::string& rv) {
                // The minimum just read becomes the lower bound of the maximum, so the two must be
                // read in this order. 2 and 5 pass, 5 and 2 fail at max, and equal values give a
                // single fixed size.
                return l.Objeto(v, rv, {"min", "max"}) &&
                       l.Float(v, rv, "min", 0, kMaxTamanoParticula, tamano.min) &&
                       l.Float(v, rv, "max", tamano.min, kMaxTamanoParticula, tamano.max);
            });
        tipo = static_cast<Juego1::TipoDeParticulas>(t);
        // Looked at only when the other reads succeeded, so that an earlier error is not replaced
        // by this one. Other weather types may leave the sprite empty.
        if (ok && tipo == Juego1::TipoDeParticulas::ParticulaHoja && sprite.empty())
            return l.Falla(LectorJson::Ruta(r, "_spriteParticula"), "the leaves need a sprite");
        return ok;
    }

    static bool Fondo(LectorJson& l, const json& j, const std::string& r, Juego1::FondosSpritesSO& f) {
        // The members of the map's own look are needed, while the list of variants may be missing
        // or empty.
        return l.Objeto(j, r,
                        {"fondos", "alturaOffset", "grass", "posicionY", "tipoDeParticulas",
                         "_spriteParticula", "minMaxCurve", "variantes"}) &&
               l.Sprite(j, r, "fondos", false, f.fondos) &&
               l.Float(j, r, "alturaOffset", -kLimiteMundo, kLimiteMundo, f.alturaOffset) &&
               l.Sprite(j, r, "grass", false, f.grass) &&
               l.Float(j, r, "posicionY", -kLimiteMundo, kLimiteMundo, f.posicionY) &&
               Clima(l, j, r, f.tipoDeParticulas, f._spriteParticula, f.minMaxCurve) &&
               l.Array(j, r, "variantes", 0, kMaxVariantesFondo, Presencia::Opcional,
                       [&](const json& v, const std::string& rv) {
                           // A variant brings its own background and weather plus an optional
                           // tint. It has no grass or offsets of its own among its members, so
                           // those are given once for the map.
                           Juego1::VarianteFondo& o = f.variantes.emplace_back();
                           return l.Objeto(v, rv,
                                           {"nombre", "fondos", "tipoDeParticulas", "_spriteParticula",
                                            "minMaxCurve", "tinte"}) &&
                                  l.Texto(v, rv, "nombre", 32, false, o.nombre) &&
                                  l.Sprite(v, rv, "fondos", false, o.fondos) &&
                                  Clima(l, v, rv, o.tipoDeParticulas, o._spriteParticula, o.minMaxCurve) &&
                                  l.Color(v, rv, "tinte", o.tinte, Presencia::Opcional);
                       });
    }

    // The level files NNN.json, numbered from 000 without gaps, as many as the maps can hold and enough
    // that no map is empty.
    bool Niveles(const fs::path& carpetaJuego, ContentRegistry::Juego& juego) {
        const fs::path carpeta = carpetaJuego / "niveles";
        std::vector<int> indices;
        if (!ListarNiveles(carpeta, indices)) return false;
        auto& lm = juego.levelManager;
        const std::size_t mapas = lm.fondosSpritesSO.size();
        // With 42 levels to a map, two maps have room for 84 levels, 000 to 083.
        const std::size_t capacidad = mapas * LevelManagerSO::kNivelesPorMapa;
        // The list is sorted and holds no repeats, so the first place where number and position
        // differ is the first gap. For 000, 001 and 003, position 2 holds 3 and the message names
        // 002.json.
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (indices[i] != static_cast<int>(i))
                return Falla({Nombre(carpeta / NombreNivel(static_cast<int>(i))), "",
                              "file is missing (levels are numbered from 000 without gaps)"});
        }
        // An empty folder passes the gap check, having nothing to compare, so it needs its own
        // test.
        if (indices.empty()) return Falla({Nombre(carpeta), "", "folder holds no level (000.json expected)"});
        // Names the first file that has no map. With two maps of 42 that is 084.json, the first
        // level of a third map.
        if (indices.size() > capacidad)
            return Falla(
                {Nombre(carpeta / NombreNivel(static_cast<int>(capacidad))), "",
                 "is on map " + std::to_string(mapas + 1) + ", but mapas.json describes " +
                     std::to_string(mapas) + (mapas == 1 ? " map" : " maps") +
                     " (a map needs its entry in terrainShapes, fondosSpritesSO and botonesMenuMapas)"});
        // Division rounded up: 42 levels give 83 / 42 = 1 map and 43 give 84 / 42 = 2.
        const std::size_t mapasUsados =
            (indices.size() + LevelManagerSO::kNivelesPorMapa - 1) / LevelManagerSO::kNivelesPorMapa;
        // The capacity test above rules out too few maps, and this one rules out a map without a
        // level. After both, the number of maps is exactly what the levels need.
        if (mapasUsados < mapas)
            return Falla({Nombre(carpetaJuego / "mapas.json"), "/fondosSpritesSO",
                          "describes " + std::to_string(mapas) + " maps, but the " +
                              std::to_string(indices.size()) + " levels fill only " +
                              std::to_string(mapasUsados)});
        // The context holds addresses of the tables and of this game's profiles, and a plain count
        // for the label sets. The count is final here because Contenedor has already run.
        const ContextoNivel contexto{_registro._tablas.get(), &juego.perfiles,
                                     _registro._contenedorDatos->numerosTextosColeccionables.size()};
        lm.nivelesSo.reserve(indices.size());
        // The numbering and map checks above apply in both modes; the choice decides how much of
        // the files is parsed now.
        if (_opciones.nivelesAlUsarlos)
            return NivelesPendientes(carpeta, indices.size(), contexto, lm.nivelesSo);
        for (int i : indices) {
            auto texto = LeerArchivo(carpeta / NombreNivel(i));
            if (auto* e = std::get_if<LoadError>(&texto)) return Falla(std::move(*e));
            // Sprite names go to the registry's list, so the levels read here are covered by the
            // sprite check in LoadContent.
            auto nivel = ParseNivel(std::get<std::string>(texto), Nombre(carpeta / NombreNivel(i)), contexto,
                                    &_registro._sprites);
            if (auto* e = std::get_if<LoadError>(&nivel)) return Falla(std::move(*e));
            lm.nivelesSo.push_back(std::move(std::get<Juego1::NivelesSo>(nivel)));
        }
        return true;
    }

    // Each file is read for its summary; a file whose shape the quick look does not take, or whose
    // summary is out of bounds, is read in full now, so that its error is the full read's.
    bool NivelesPendientes(const fs::path& carpeta, std::size_t cantidad, const ContextoNivel& contexto,
                           Juego1::ListaNiveles& lista) {
        for (std::size_t i = 0; i < cantidad; ++i) {
            const fs::path ruta = carpeta / NombreNivel(static_cast<int>(i));
            auto texto = LeerArchivo(ruta);
            if (auto* e = std::get_if<LoadError>(&texto)) return Falla(std::move(*e));
            // No value means the quick look could not make sense of the text. That is not yet an
            // error, since the full read below decides.
            const std::optional<int> n = ContarColeccionables(std::get<std::string>(texto));
            // The two bounds are those of LectorNivel::Coleccionables, so a count accepted here is
            // not refused for its number later, provided the file stays the same.
            if (n && *n <= Juego1::kMaxColeccionablesPorNivel &&
                static_cast<std::size_t>(*n) < contexto.etiquetasColeccionables) {
                // The count is all that is kept. The text is dropped, and the reader installed
                // below goes back to the file when the level itself is needed.
                lista.AgregarPendiente({*n});
                continue;
            }
            auto nivel = ParseNivel(std::get<std::string>(texto), Nombre(ruta), contexto);
            if (auto* e = std::get_if<LoadError>(&nivel)) return Falla(std::move(*e));
            // Stored as a complete record in its own place. Each pass through the loop adds one
            // entry, pending or complete, or fails, so the position in the list remains the level
            // number.
            lista.push_back(std::move(std::get<Juego1::NivelesSo>(nivel)));
        }
        // Captured by value, because the reader outlives both this call and the Cargador. The
        // copied context still points at the tables and profiles, which must live as long as the
        // reader may be called.
        lista.PonerLector([carpeta, contexto, assets = _assets, sprites = _opciones.comprobarSprites](
                              std::size_t i) -> std::variant<Juego1::NivelesSo, std::string> {
            const fs::path ruta = carpeta / NombreNivel(static_cast<int>(i));
            auto texto = LeerArchivo(ruta);
            // The list takes its errors as text, so a LoadError is flattened to one line on the
            // way out. The file can have changed or vanished since the start, so these failures
            // are possible even after a good load.
            if (auto* e = std::get_if<LoadError>(&texto)) return e->Line();
            // The names are collected in a local list, as the check over the registry's list
            // belongs to the load and does not reach levels parsed later.
            std::vector<ReferenciaSprite> nombrados;
            auto nivel = ParseNivel(std::get<std::string>(texto), Nombre(ruta), contexto, &nombrados);
            if (auto* e = std::get_if<LoadError>(&nivel)) return e->Line();
            for (const auto& s : nombrados) {
                std::error_code ec;
                // The flag is tested first, so the disk is left alone when sprite checks are off.
                // The overload with an error code reports trouble as false instead of throwing.
                if (sprites && !fs::is_regular_file(assets / s.ruta, ec))
                    return LoadError{s.file, s.where, s.ruta + " is not a file under " + Nombre(assets)}
                        .Line();
            }
            return std::move(std::get<Juego1::NivelesSo>(nivel));
        });
        return true;
    }

    static std::string NombreNivel(int i) {
        std::string n = std::to_string(i);
        // Pads to three digits: 7 gives 007.json and 42 gives 042.json. The length test keeps the
        // unsigned subtraction from wrapping for longer numbers.
        return std::string(n.size() < 3 ? 3 - n.size() : 0, '0') + n + ".json";
    }

    // Every visible entry must be a level file; a stray or misnamed one would otherwise be skipped.
    bool ListarNiveles(const fs::path& carpeta, std::vector<int>& indices) {
        std::error_code ec;
        // The forms that take an error code are used here and in the increment, so a missing or
        // unreadable folder becomes a LoadError and not an exception.
        fs::directory_iterator it(carpeta, ec);
        if (ec) return Falla({Nombre(carpeta), "", "cannot open the folder (" + ec.message() + ")"});
        std::size_t entradas = 0;
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const std::string nombre = it->path().filename().string();
            // Hidden entries, such as those an editor leaves behind, are passed over and do not
            // count towards the cap.
            if (nombre.empty() || nombre[0] == '.') continue;
            if (++entradas > kMaxEntradasCarpeta)
                return Falla({Nombre(carpeta), "",
                              "holds more than " + std::to_string(kMaxEntradasCarpeta) + " entries"});
            // The length is tested first, which makes substr(3) and the three-character range
            // valid. 012.json passes, while 12.json and 012.JSON do not. The kind of entry is not
            // looked at: a folder named 012.json gets through here and is refused by LeerArchivo.
            const bool nombreValido =
                nombre.size() == 8 && nombre.substr(3) == ".json" &&
                std::all_of(nombre.begin(), nombre.begin() + 3, [](char c) { return c >= '0' && c <= '9'; });
            if (!nombreValido)
                return Falla({Nombre(carpeta / nombre), "", "is not a level file name (NNN.json expected)"});
            // Digits are put together by hand after the test above: 042 gives 0 * 100 + 4 * 10 + 2
            // = 42.
            indices.push_back((nombre[0] - '0') * 100 + (nombre[1] - '0') * 10 + (nombre[2] - '0'));
        }
        // A failed increment also ends the loop. Without this test a listing cut short would show
        // up as a missing level or, worse, as a shorter game.
        if (ec) return Falla({Nombre(carpeta), "", "cannot list the folder (" + ec.message() + ")"});
        // The order in which a folder is listed is unspecified, and the gap check in Niveles
        // depends on ascending numbers.
        std::sort(indices.begin(), indices.end());
        return true;
    }

    fs::path _carpeta;
    fs::path _assets;
    LoadOptions _opciones;
    // Filled step by step and complete only when Cargar succeeds; on failure it is dropped along
    // with the loader.
    ContentRegistry _registro;
    // Set through Falla and meaningful only after a step has returned false.
    LoadError _error;
};

// Does not touch the disk: the text comes from the caller, and `archivo` serves to name the file
// in errors. The sprite names found are left in `sprites` for the caller to check.
std::variant<Juego1::NivelesSo, LoadError> ParseNivel(std::string_view texto, const std::string& archivo,
                                                      const ContextoNivel& contexto,
                                                      std::vector<ReferenciaSprite>* sprites) {
    auto documento = ParseJson(texto, archivo);
    if (auto* e = std::get_if<LoadError>(&documento)) return std::move(*e);
    LectorJson l(archivo, sprites);
    Juego1::NivelesSo nivel;
    // On failure only the error is returned, so callers do not see a partly read level.
    if (!LectorNivel(l, contexto).Leer(std::get<json>(documento), nivel)) return l.Error();
    return nivel;
}

// Both tables, with the same keys: a text missing from one would show its key on screen.
std::variant<std::array<Juego1::TablaTextos, 2>, LoadError> LoadTextTables(const fs::path& contentDir) {
    // The order fixes the positions in the result: Spanish is 0 and English is 1. TextosDeMisiones
    // counts on it.
    const char* const nombres[2] = {"es.json", "en.json"};
    std::array<Juego1::TablaTextos, 2> tablas;
    for (std::size_t i = 0; i < 2; ++i) {
        const fs::path ruta = contentDir / "textos" / nombres[i];
        auto documento = LeerJson(ruta);
        if (auto* e = std::get_if<LoadError>(&documento)) return std::move(*e);
        std::string donde, que;
        // LeerTabla reports a fault by filling `que` with the message and `donde` with the place;
        // an empty `que` means the table was read.
        tablas[i] = Juego1::textos::LeerTabla(std::get<json>(documento), donde, que);
        if (!que.empty()) return LoadError{Nombre(ruta), donde, que};
    }
    // Runs in both directions, as one pass finds only the keys its own table has. With i = 0 a key
    // missing from en.json is found, with i = 1 one missing from es.json; 1 - i is the other
    // table.
    for (std::size_t i = 0; i < 2; ++i)
        for (const auto& [clave, texto] : tablas[i].textos) {
            const auto& otra = tablas[1 - i].textos;
            auto it = otra.find(clave);
            const std::string ruta = Nombre(contentDir / "textos" / nombres[i]);
            // The file named is the one that has the key, and the message says which one lacks it.
            if (it == otra.end())
                return LoadError{ruta, "/" + clave, std::string("no such key in ") + nombres[1 - i]};
            // Compares whether a plural exists, not what it says. A key with a plural form in one
            // language needs one in the other.
            if (it->second.otros.empty() != texto.otros.empty())
                return LoadError{
                    ruta, "/" + clave,
                    std::string("plural in one table and not in the other (") + nombres[1 - i] + ")"};
        }
    return tablas;
}

std::variant<ContentRegistry, LoadError> LoadContent(const fs::path& contentDir, const fs::path& assetsDir,
                                                     const LoadOptions& opciones) {
    auto resultado = Cargador(contentDir, assetsDir, opciones).Cargar();
    // Comes after the whole folder has been read, when the list of names is complete. Levels left
    // pending have added no names to it; their reader checks its own sprites when it parses them.
    if (auto* registro = std::get_if<ContentRegistry>(&resultado); registro && opciones.comprobarSprites)
        if (auto error = CheckSpriteFiles(*registro, assetsDir)) return std::move(*error);
    return resultado;
}

std::optional<LoadError> CheckSpriteFiles(const ContentRegistry& registro, const fs::path& assetsDir) {
    // Stops at the first missing file and reports the place in the content that named it, so the
    // author is sent to the reference and not just to the absent image.
    for (const auto& s : registro.Sprites()) {
        std::error_code ec;
        // A path that cannot be examined counts as missing here, because the error-code overload
        // returns false.
        if (!fs::is_regular_file(assetsDir / s.ruta, ec))
            return LoadError{s.file, s.where, s.ruta + " is not a file under " + Nombre(assetsDir)};
    }
    return std::nullopt;
}

namespace {
fs::path& AssetsOverride() {
    // A local static is made on first use, so it is ready even if another unit asks during its own
    // start-up. An empty path means no override.
    static fs::path dir;
    return dir;
}
}  // namespace

// Found once from the executable's place: installed under /usr/share/resortera, or the source tree
// above a build folder.
const fs::path& DataRoot() {
    // The search runs on the first call and its result is kept for the rest of the run, so moving
    // the data afterwards has no effect.
    static const fs::path root = engine::FindDataRoot("resortera", kDataRootMarker);
    return root;
}
fs::path DefaultContentDir() {
    return DataRoot() / "content";
}
fs::path DefaultAssetsDir() {
    // Decided anew at each call, so an override set later still takes effect. While one is in
    // force, this function does not trigger the search for the data root.
    return AssetsOverride().empty() ? DataRoot() / "assets" : AssetsOverride();
}
void OverrideAssetsDir(const fs::path& dir) {
    // Passing an empty path brings the default back. Paths handed out earlier by DefaultAssetsDir
    // are copies and do not change, so set the override before asking for the folder.
    AssetsOverride() = dir;
}

}  // namespace content
