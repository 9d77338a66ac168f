/*
 * Turns the entries of five type tables into typed assets with their sprites loaded. Each
 * LeerTipos overload pairs a table's key with the reader for one kind of entry, and Tabla makes
 * one asset per array element and has that reader fill it. A reader is a single && chain over
 * LectorJson calls and the small helpers here, so the first refused field ends the read. Order in
 * the chain matters: a collider's flag is read before its size, because the flag decides whether
 * the size is required.
 */
#include "content/LectorTiposMundo.h"

#include <string_view>
#include <utility>

#include "content/JsonDocumento.h"
#include "engine/render/Sprite.h"

namespace content {

namespace {

using nlohmann::json;
constexpr Presencia kOpcional = Presencia::Opcional;

// Shapes are in the object's local metres; no level object is larger than this.
constexpr float kLimiteForma = 10;
// Also passed as the lower limit for circle radii, so a zero or negative size does not get
// through.
constexpr float kMinTamano = 0.01f;
constexpr float kMaxTamano = 20;
constexpr float kMaxMasa = 1000;
// Above zero, so that a block cannot be given no mass at all.
constexpr float kMinMasa = 0.01f;
constexpr float kMaxBordeRedondeado = 1;
// Three is the fewest points that can enclose an area.
constexpr std::size_t kMinPuntos = 3;
constexpr std::size_t kMaxPuntos = 64;
// Serves here as the upper limit of _index and _id, for blocks and balloons alike.
constexpr long long kMaxMision = 1000;
// Passed as both minimum and maximum, so the count is exact; it must not exceed what
// spriteEnemigos can hold, since TipoEnemigo writes by a running index.
constexpr std::size_t kImagenesEnemigo = 3;  // body, and the two eye pictures of the blink
constexpr std::size_t kMaxBytesNombre = 48;

// One row of a name table. The view points at a string literal in the constexpr tables below, so
// it stays valid for the whole program.
template <class E>
struct Nombre {
    std::string_view texto;
    E valor;
};

// An enumeration written by its member's name.
template <class E, std::size_t N>
bool Enumeracion(LectorJson& l, const json& obj, const std::string& ruta, std::string_view clave,
                 const Nombre<E> (&nombres)[N], E& out, Presencia p = Presencia::Requerido) {
    // out is written only on a match, so a refused name leaves the asset's earlier value in place.
    return l.Campo(obj, ruta, clave, p, [&](const json& v, const std::string& r) {
        std::string texto;
        if (!l.LeerTexto(v, r, kMaxBytesNombre, false, texto)) return false;
        // The comparison is exact, case included: "bloqueEstatico" does not match
        // "BloqueEstatico".
        for (const auto& n : nombres)
            if (n.texto == texto) {
                out = n.valor;
                return true;
            }
        // The refusal lists what would have been accepted. For a wrong estadoBloque of "Roca" the
        // tail reads: is not one of BloqueDinamico, BloqueEstatico.
        std::string mensaje = "\"";
        mensaje += TextoSeguro(texto);
        mensaje += "\" is not one of";
        for (std::size_t i = 0; i < N; ++i) {
            mensaje += i == 0 ? " " : ", ";
            mensaje += nombres[i].texto;
        }
        return l.Falla(r, std::move(mensaje));
    });
}

// The texts in this and the next three tables are what content files must spell. A new enumerator
// needs a row here before content can use it; the array size N is deduced, so nothing else has to
// change.
constexpr Nombre<Juego1::AudioImpactoBloques> kImpactos[] = {
    {"audioImpactoCristal", Juego1::AudioImpactoBloques::audioImpactoCristal},
    {"audioImpactoMadera", Juego1::AudioImpactoBloques::audioImpactoMadera},
    {"audioImpactoRoca", Juego1::AudioImpactoBloques::audioImpactoRoca},
};
constexpr Nombre<Juego1::AudioExplosionBloques> kExplosiones[] = {
    {"audioExplosionCristal", Juego1::AudioExplosionBloques::audioExplosionCristal},
    {"audioExplosionMadera", Juego1::AudioExplosionBloques::audioExplosionMadera},
    {"audioExplosionRoca", Juego1::AudioExplosionBloques::audioExplosionRoca},
};
constexpr Nombre<Juego1::EstadoBloque> kEstados[] = {
    {"BloqueDinamico", Juego1::EstadoBloque::BloqueDinamico},
    {"BloqueEstatico", Juego1::EstadoBloque::BloqueEstatico},
};
constexpr Nombre<Juego1::DamageBloques> kDanos[] = {
    {"damageCeleste", Juego1::DamageBloques::damageCeleste},
    {"damageAzul", Juego1::DamageBloques::damageAzul},
    {"damageAmarillo", Juego1::DamageBloques::damageAmarillo},
    {"damageVioleta", Juego1::DamageBloques::damageVioleta},
    {"damageVerde", Juego1::DamageBloques::damageVerde},
    {"damageNaranja", Juego1::DamageBloques::damageNaranja},
    {"damageMarron", Juego1::DamageBloques::damageMarron},
    {"damageGris", Juego1::DamageBloques::damageGris},
    {"damageGrisFuerte", Juego1::DamageBloques::damageGrisFuerte},
};

// A sprite field, loaded at once. `vacio` allows "" (no sprite).
bool SpriteCargado(LectorJson& l, const json& obj, const std::string& ruta, std::string_view clave,
                   bool vacio, const std::filesystem::path& assets, const engine::Sprite*& out,
                   Presencia p = Presencia::Requerido) {
    // Starts empty, so if an optional field is accepted without a path being written, the sprite
    // ends up null.
    std::string camino;
    if (!l.Sprite(obj, ruta, clave, vacio, camino, p)) return false;
    // The empty case has to be split off first: joining an empty path to assets would name the
    // folder itself. The pointer is not owned by the asset.
    out = camino.empty() ? nullptr : engine::Sprite::Load((assets / camino).string());
    return true;
}

// A drawn size or box: both sides within kMinTamano..kMaxTamano.
bool Tamano(LectorJson& l, const json& obj, const std::string& ruta, std::string_view clave,
            engine::Vec2& out, Presencia p = Presencia::Requerido) {
    // Vec2 applies the upper limit, then the minimum is tested on out as it stands. A default kept
    // for an absent optional field must therefore meet the minimum too. For example, 0.5 by 0.005
    // is refused because its second side is below 0.01.
    return l.Vec2(obj, ruta, clave, kMaxTamano, out, p) &&
           ((out.x >= kMinTamano && out.y >= kMinTamano) ||
            l.Falla(LectorJson::Ruta(ruta, clave),
                    "each side must be at least " + LectorJson::Numero(kMinTamano)));
}

// An outline of 3..64 points; required when `usado`.
bool Contorno(LectorJson& l, const json& obj, const std::string& ruta, std::string_view clave, bool usado,
              std::vector<engine::Vec2>& out) {
    // An absent outline is fine while its polygon is off, and out then keeps what it had. A
    // present one is read and checked even if the polygon is off.
    const auto it = obj.find(clave);
    if (it == obj.end())
        return !usado ||
               l.Falla(LectorJson::Ruta(ruta, clave), "required field is missing (the polygon is used)");
    // Drops any points already there, so the outline is not appended to them.
    out.clear();
    return l.LeerArray(*it, LectorJson::Ruta(ruta, clave), kMinPuntos, kMaxPuntos,
                       [&](const json& v, const std::string& r) {
                           // emplace_back returns a reference to the new point, which is filled
                           // before the next append can move the storage. After a refusal, out
                           // still holds the points read so far.
                           return l.LeerVec2(v, r, kLimiteForma, out.emplace_back());
                       });
}

// Reads one block. The three collider flags are independent, so several shapes may be switched on
// together, each then requiring its own size: boxColider true without boxColiderSize is refused.
// The key list given to Objeto names the same fields that the chain reads; keep the two in step
// when adding one.
bool TipoBloque(LectorJson& l, const json& j, const std::string& r, const std::filesystem::path& assets,
                Juego1::BloquesSo& t) {
    return l.Objeto(j, r,
                    {"nombre", "spriteBase", "spriteDamage", "spriteEscombro", "audioImpacto",
                     "audioexplosion", "estadoBloque", "polyColider", "polyColiderSize", "circleColider",
                     "circleColiderSize", "boxColider", "boxColiderSize", "edgeRadius", "damageBloques",
                     "_index", "_id", "masa", "tamanoSprite"}) &&
           l.Texto(j, r, "nombre", kMaxBytesNombre, false, t.name) &&
           SpriteCargado(l, j, r, "spriteBase", false, assets, t.spriteBase) &&
           SpriteCargado(l, j, r, "spriteDamage", false, assets, t.spriteDamage) &&
           SpriteCargado(l, j, r, "spriteEscombro", true, assets, t.spriteEscombro, kOpcional) &&
           Enumeracion(l, j, r, "audioImpacto", kImpactos, t.audioImpacto) &&
           Enumeracion(l, j, r, "audioexplosion", kExplosiones, t.audioexplosion) &&
           Enumeracion(l, j, r, "estadoBloque", kEstados, t.estadoBloque, kOpcional) &&
           l.Bool(j, r, "polyColider", t.polyColider, kOpcional) &&
           Contorno(l, j, r, "polyColiderSize", t.polyColider, t.polyColiderSize) &&
           l.Bool(j, r, "circleColider", t.circleColider, kOpcional) &&
           l.Float(j, r, "circleColiderSize", kMinTamano, kLimiteForma, t.circleColiderSize,
                   t.circleColider ? Presencia::Requerido : kOpcional) &&
           l.Bool(j, r, "boxColider", t.boxColider, kOpcional) &&
           Tamano(l, j, r, "boxColiderSize", t.boxColiderSize,
                  t.boxColider ? Presencia::Requerido : kOpcional) &&
           l.Float(j, r, "edgeRadius", 0, kMaxBordeRedondeado, t.edgeRadius, kOpcional) &&
           Enumeracion(l, j, r, "damageBloques", kDanos, t.damageBloques) &&
           l.Entero(j, r, "_index", 0, kMaxMision, t._index, kOpcional) &&
           l.Entero(j, r, "_id", 0, kMaxMision, t._id, kOpcional) &&
           l.Float(j, r, "masa", kMinMasa, kMaxMasa, t.masa) &&
           Tamano(l, j, r, "tamanoSprite", t.tamanoSprite);
}

// Reads one enemy. Unlike a block's, both collider flags must be written out, even when false.
// spriteRamo must be present too but may be "", which gives a null sprite.
bool TipoEnemigo(LectorJson& l, const json& j, const std::string& r, const std::filesystem::path& assets,
                 Juego1::TiposDeEnemigosSo& t) {
    // Next free slot of spriteEnemigos, shared with the lambda by reference. It runs 0, 1, 2
    // through the pictures and is local, so each enemy starts again at 0.
    std::size_t imagen = 0;
    return l.Objeto(j, r,
                    {"nombre", "spriteEnemigos", "spriteRamo", "posicionRamo", "colorExplosion",
                     "circleCollider2D", "sizeCircleCollider", "polygonCollider2D", "sizePoligonCollider2D",
                     "tamanoSprite", "tamanoRamo"}) &&
           l.Texto(j, r, "nombre", kMaxBytesNombre, false, t.name) &&
           l.Array(j, r, "spriteEnemigos", kImagenesEnemigo, kImagenesEnemigo, Presencia::Requerido,
                   [&](const json& v, const std::string& rv) {
                       std::string camino;
                       // Array elements have no key of their own, so SpriteCargado cannot be used;
                       // the path is read from the value and loaded here.
                       if (!l.LeerSprite(v, rv, false, camino)) return false;
                       t.spriteEnemigos[imagen++] = engine::Sprite::Load((assets / camino).string());
                       return true;
                   }) &&
           SpriteCargado(l, j, r, "spriteRamo", true, assets, t.spriteRamo) &&
           l.Vec2(j, r, "posicionRamo", kLimiteForma, t.posicionRamo) &&
           l.Color(j, r, "colorExplosion", t.colorExplosion) &&
           l.Bool(j, r, "circleCollider2D", t.circleCollider2D) &&
           l.Float(j, r, "sizeCircleCollider", kMinTamano, kLimiteForma, t.sizeCircleCollider,
                   t.circleCollider2D ? Presencia::Requerido : kOpcional) &&
           l.Bool(j, r, "polygonCollider2D", t.polygonCollider2D) &&
           Contorno(l, j, r, "sizePoligonCollider2D", t.polygonCollider2D, t.sizePoligonCollider2D) &&
           Tamano(l, j, r, "tamanoSprite", t.tamanoSprite) &&
           Tamano(l, j, r, "tamanoRamo", t.tamanoRamo, kOpcional);
}

// Reads one balloon. It has no collider fields, and both of its sprites need a real path.
bool TipoGlobo(LectorJson& l, const json& j, const std::string& r, const std::filesystem::path& assets,
               Juego1::GlobosSo& t) {
    return l.Objeto(j, r, {"nombre", "spriteGlobo", "spriteParticula", "tamanoSprite", "_index", "_id"}) &&
           l.Texto(j, r, "nombre", kMaxBytesNombre, false, t.name) &&
           SpriteCargado(l, j, r, "spriteGlobo", false, assets, t.spriteGlobo) &&
           SpriteCargado(l, j, r, "spriteParticula", false, assets, t.spriteParticula) &&
           Tamano(l, j, r, "tamanoSprite", t.tamanoSprite, kOpcional) &&
           l.Entero(j, r, "_index", 0, kMaxMision, t._index, kOpcional) &&
           l.Entero(j, r, "_id", 0, kMaxMision, t._id, kOpcional);
}

// A collectible's trigger: a circle, a box or both, at least one of them.
bool TipoColeccionable(LectorJson& l, const json& j, const std::string& r,
                       const std::filesystem::path& assets, Juego1::ObjectosExtrasSo& t) {
    // Cleared first so that only the entry can switch the circle on. With a default of true, an
    // entry that gives just a box would be asked for circleColiderSize as well.
    t.circleColider = false;
    // The shape test comes last because it needs both flags already read. It reports the entry's
    // own path rather than a field's, as either flag would satisfy it.
    return l.Objeto(j, r,
                    {"nombre", "spriteBase", "tamanoSprite", "circleColider", "circleColiderSize",
                     "boxColider", "boxColiderSize"}) &&
           l.Texto(j, r, "nombre", kMaxBytesNombre, false, t.name) &&
           SpriteCargado(l, j, r, "spriteBase", false, assets, t.spriteBase) &&
           Tamano(l, j, r, "tamanoSprite", t.tamanoSprite, kOpcional) &&
           l.Bool(j, r, "circleColider", t.circleColider, kOpcional) &&
           l.Float(j, r, "circleColiderSize", kMinTamano, kLimiteForma, t.circleColiderSize,
                   t.circleColider ? Presencia::Requerido : kOpcional) &&
           l.Bool(j, r, "boxColider", t.boxColider, kOpcional) &&
           Tamano(l, j, r, "boxColiderSize", t.boxColiderSize,
                  t.boxColider ? Presencia::Requerido : kOpcional) &&
           (t.circleColider || t.boxColider ||
            l.Falla(r, "a collectible needs circleColider or boxColider: nothing could take it"));
}

// Reads one grass type. Its box has no on/off flag, so sizeBoxCollider is simply required, while
// the drawn size may be left out.
bool TipoGrass(LectorJson& l, const json& j, const std::string& r, const std::filesystem::path& assets,
               Juego1::TiposDeGrassInteractive& t) {
    return l.Objeto(j, r, {"nombre", "sprite", "sizeBoxCollider", "tamanoSprite"}) &&
           l.Texto(j, r, "nombre", kMaxBytesNombre, false, t.name) &&
           SpriteCargado(l, j, r, "sprite", false, assets, t.sprite) &&
           Tamano(l, j, r, "sizeBoxCollider", t.sizeBoxCollider) &&
           Tamano(l, j, r, "tamanoSprite", t.tamanoSprite, kOpcional);
}

// The signature shared by the entry readers. Tabla deduces T from both the vector and the reader,
// so pairing a table with another kind's reader does not compile.
template <class T>
using LectorTipo = bool (*)(LectorJson&, const json&, const std::string&, const std::filesystem::path&, T&);

// Each entry of table `clave` read into a new asset by `leer`.
template <class T>
bool Tabla(LectorJson& l, const json& raiz, std::string_view clave, const std::filesystem::path& assets,
           std::vector<std::unique_ptr<T>>& tipos, LectorTipo<T> leer) {
    const auto it = raiz.find(clave);
    if (it == raiz.end() || !it->is_array()) return true;  // the name table already reported it
    // Done only once the table is known to be an array, so otherwise tipos keeps its contents.
    // Clearing destroys the old assets, and raw pointers to them become invalid.
    tipos.clear();
    tipos.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        // The asset is added before it is read, so position i matches table entry i. After a
        // refusal the last asset is only partly filled, and the caller must not use the vector.
        tipos.push_back(std::make_unique<T>());
        // Builds the entry's JSON pointer for error reports, such as /BloquesSo/4 for the fifth
        // block.
        if (!leer(l, (*it)[i], LectorJson::Ruta(LectorJson::Ruta("", clave), i), assets, *tipos.back()))
            return false;
    }
    return true;
}

}  // namespace

// The element type of tipos selects the overload, and with it the table key and the reader.
bool LeerTipos(LectorJson& l, const json& raiz, const std::filesystem::path& assets,
               std::vector<std::unique_ptr<Juego1::BloquesSo>>& tipos) {
    return Tabla(l, raiz, "BloquesSo", assets, tipos, TipoBloque);
}

bool LeerTipos(LectorJson& l, const json& raiz, const std::filesystem::path& assets,
               std::vector<std::unique_ptr<Juego1::TiposDeEnemigosSo>>& tipos) {
    return Tabla(l, raiz, "TiposDeEnemigosSo", assets, tipos, TipoEnemigo);
}

bool LeerTipos(LectorJson& l, const json& raiz, const std::filesystem::path& assets,
               std::vector<std::unique_ptr<Juego1::GlobosSo>>& tipos) {
    return Tabla(l, raiz, "GlobosSo", assets, tipos, TipoGlobo);
}

// Collectibles are the one kind here whose reader also demands a shape to touch.
bool LeerTipos(LectorJson& l, const json& raiz, const std::filesystem::path& assets,
               std::vector<std::unique_ptr<Juego1::ObjectosExtrasSo>>& tipos) {
    return Tabla(l, raiz, "ObjectosExtrasSo", assets, tipos, TipoColeccionable);
}

bool LeerTipos(LectorJson& l, const json& raiz, const std::filesystem::path& assets,
               std::vector<std::unique_ptr<Juego1::TiposDeGrassInteractive>>& tipos) {
    return Tabla(l, raiz, "TiposDeGrassInteractive", assets, tipos, TipoGrass);
}

}  // namespace content
