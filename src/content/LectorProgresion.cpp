/*
 * Turns the two parsed progression documents into their assets, checking them along the way. Both
 * entry points read eventosRecompensas first, because its length bounds the reward indices read
 * later from the pass tracks and the missions. The first fault ends the read: a helper returns
 * false after reporting through the LectorJson, and the short-circuit chains carry that up to the
 * caller. Reward types, track levels, requirements and missions are appended before their fields
 * are checked, so the asset is expected to start empty and stays partly filled after a failure.
 */
#include "content/LectorProgresion.h"

#include <algorithm>
#include <set>
#include <string>

namespace content {
namespace {

using json = nlohmann::json;

// Applies to the free and the paid track separately, so a pass may hold up to 200 levels in each.
constexpr std::size_t kMaxNivelesPase = 200;
constexpr std::size_t kMaxTiposRecompensa = 16;
constexpr std::size_t kMaxPagos = 8;
constexpr std::size_t kMaxMisiones = 200;
constexpr std::size_t kMaxRequisitos = 64;
// Doubled for a requirement's objecto, which carries a table prefix as well: "BloquesSo/" plus a
// 48-byte name takes 58 of the 96 bytes.
constexpr std::size_t kMaxBytesNombre = 48;
constexpr std::size_t kMaxBytesTexto = 96;

// Amounts are written as names, not numbers. CantidadPorNombre maps the text to its value, and out
// is assigned only on a match, so a refused name leaves the previous value in place.
bool LeerCantidad(LectorJson& l, const json& obj, const std::string& ruta, std::string_view clave,
                  Juego1::Cantidades& out) {
    std::string nombre;
    if (!l.Texto(obj, ruta, clave, 8, false, nombre)) return false;
    const auto valor = Juego1::CantidadPorNombre(nombre);
    if (!valor)
        return l.Falla(LectorJson::Ruta(ruta, clave), "\"" + nombre + "\" is not an amount (x1 .. x250)");
    out = *valor;
    return true;
}

// The operation name decides whether an argument is needed. Coins and diamonds leave
// pago.argumento as it was, even if the entry supplies one; their amount comes from the _cantidad
// or mission field that refers to the reward type.
bool LeerPago(LectorJson& l, const json& v, const std::string& r, Juego1::LlamadaRecompensa& pago) {
    std::string operacion;
    if (!l.Objeto(v, r, {"operacion", "argumento"}) || !l.Texto(v, r, "operacion", 32, false, operacion))
        return false;
    if (operacion == "RecompensaCoins") {
        pago.operacion = Juego1::OperacionRecompensa::RecompensaCoins;
    } else if (operacion == "RecompensaDiamantes") {
        pago.operacion = Juego1::OperacionRecompensa::RecompensaDiamantes;
    } else if (operacion == "RecompensaPack") {
        pago.operacion = Juego1::OperacionRecompensa::RecompensaPack;
        // Bounded by kPoderes, so the argument has to pick one of the 5 power packs.
        return l.Indice(v, r, "argumento", kPoderes, "a power index", pago.argumento);
    } else {
        return l.Falla(LectorJson::Ruta(r, "operacion"),
                       "\"" + operacion + "\" is not RecompensaCoins, RecompensaDiamantes or RecompensaPack");
    }
    return true;
}

bool LeerTiposRecompensa(LectorJson& l, const json& raiz, std::vector<Juego1::EventosRecompensas>& tipos) {
    return l.Array(raiz, "", "eventosRecompensas", 1, kMaxTiposRecompensa, Presencia::Requerido,
                   [&](const json& v, const std::string& r) {
                       // This reference lasts until the next emplace_back on tipos. The nested
                       // array below grows t.eventosRecompensas, not tipos, so t stays valid for
                       // the whole entry.
                       auto& t = tipos.emplace_back();
                       return l.Objeto(v, r,
                                       {"nombreRecompensa", "spriteRecompensa", "eventosRecompensas"}) &&
                              l.Texto(v, r, "nombreRecompensa", kMaxBytesNombre, false, t.nombreRecompensa) &&
                              l.Sprite(v, r, "spriteRecompensa", false, t.spriteRecompensa) &&
                              l.Array(v, r, "eventosRecompensas", 1, kMaxPagos, Presencia::Requerido,
                                      [&](const json& p, const std::string& rp) {
                                          return LeerPago(l, p, rp, t.eventosRecompensas.emplace_back());
                                      });
                   });
}

// `tipos` is the number of reward types already read, and a level's _tipoDeRecompensa is a
// position in that list. With 3 reward types, an index of 3 would point past the end.
bool LeerPista(LectorJson& l, const json& raiz, std::string_view clave, int tipos,
               std::vector<Juego1::ListaPaseDeBatalla>& pista) {
    return l.Array(raiz, "", clave, 1, kMaxNivelesPase, Presencia::Requerido,
                   [&](const json& v, const std::string& r) {
                       auto& p = pista.emplace_back();
                       return l.Objeto(v, r, {"_tipoDeRecompensa", "_cantidad"}) &&
                              l.Indice(v, r, "_tipoDeRecompensa", tipos,
                                       "a reward type of eventosRecompensas", p._tipoDeRecompensa) &&
                              LeerCantidad(l, v, r, "_cantidad", p._cantidad);
                   });
}

// Resolves a requirement's target by exact, case-sensitive text. "GlobosSo/Rojo" splits into table
// "GlobosSo" and name "Rojo", which must then be among that table's names.
bool ExisteObjeto(const TablasDeTipos& tablas, const std::string& objecto) {
    if (objecto == "TanqueExplosivo") return true;
    // Splits at the first slash, so any further slash stays part of the name: "BloquesSo/a/b"
    // looks for "a/b".
    const auto barra = objecto.find('/');
    if (barra == std::string::npos) return false;
    const std::string tabla = objecto.substr(0, barra), nombre = objecto.substr(barra + 1);
    // An unknown table gives a null pointer, which the return below turns into false instead of a
    // lookup.
    const TablaDeTipos* t = tabla == "BloquesSo"  ? &tablas.bloquesSo
                            : tabla == "GlobosSo" ? &tablas.globosSo
                                                  : nullptr;
    return t && std::find(t->nombres.begin(), t->nombres.end(), nombre) != t->nombres.end();
}

}  // namespace

bool LeerPaseDeBatalla(LectorJson& l, const json& raiz, Juego1::PaseDeBatallaSo& pase) {
    if (!l.Objeto(raiz, "",
                  {"listaPaseDeBatallaGratis", "listaPaseDeBatallaComprada", "tiposDeRecompensas",
                   "eventosRecompensas"}) ||
        !LeerTiposRecompensa(l, raiz, pase.eventosRecompensas) ||
        !l.Textos(raiz, "", "tiposDeRecompensas", 0, kMaxTiposRecompensa, kMaxBytesNombre,
                  pase.tiposDeRecompensas))
        return false;
    // Taken after eventosRecompensas has been read in full; both tracks share this list and
    // therefore this bound.
    const int tipos = static_cast<int>(pase.eventosRecompensas.size());
    if (!LeerPista(l, raiz, "listaPaseDeBatallaGratis", tipos, pase.listaPaseDeBatallaGratis) ||
        !LeerPista(l, raiz, "listaPaseDeBatallaComprada", tipos, pase.listaPaseDeBatallaComprada))
        return false;
    // The paid track must cover at least the levels of the free one. Equal lengths pass, as do 30
    // free and 40 paid; 30 free and 29 paid is refused.
    if (pase.listaPaseDeBatallaComprada.size() < pase.listaPaseDeBatallaGratis.size())
        return l.Falla("/listaPaseDeBatallaComprada",
                       "has " + std::to_string(pase.listaPaseDeBatallaComprada.size()) +
                           " rewards, fewer than the free track's " +
                           std::to_string(pase.listaPaseDeBatallaGratis.size()));
    return true;
}

bool LeerMisiones(LectorJson& l, const json& raiz, const TablasDeTipos& tablas,
                  Juego1::MisionesSo& misiones) {
    if (!l.Objeto(raiz, "", {"misionesRequisitos", "listaMisionesSo", "eventosRecompensas"}) ||
        !LeerTiposRecompensa(l, raiz, misiones.eventosRecompensas))
        return false;
    // Holds the ids seen so far in this document, to catch duplicates across requirements.
    std::set<int> ids;
    const bool requisitos =
        l.Array(raiz, "", "misionesRequisitos", 1, kMaxRequisitos, Presencia::Requerido,
                [&](const json& v, const std::string& r) {
                    auto& q = misiones.misionesRequisitos.emplace_back();
                    if (!l.Objeto(v, r, {"objecto", "spriteRequisito", "id", "textoTituloRequisito"}) ||
                        !l.Texto(v, r, "objecto", kMaxBytesNombre * 2, false, q.objecto) ||
                        !l.Sprite(v, r, "spriteRequisito", false, q.spriteRequisito) ||
                        !l.Entero(v, r, "id", 0, 1 << 20, q.id) ||
                        !l.Texto(v, r, "textoTituloRequisito", kMaxBytesTexto, false, q.textoTituloRequisito))
                        return false;
                    // Checked once the fields are read, so a requirement cannot name a block or
                    // balloon missing from the tables.
                    if (!ExisteObjeto(tablas, q.objecto))
                        return l.Falla(LectorJson::Ruta(r, "objecto"),
                                       "\"" + q.objecto +
                                           "\" is not BloquesSo/<name>, GlobosSo/<name> or TanqueExplosivo");
                    // insert reports false in .second when the id is already there, which makes
                    // this both the test and the recording.
                    if (!ids.insert(q.id).second)
                        return l.Falla(LectorJson::Ruta(r, "id"),
                                       std::to_string(q.id) + " is used by another requirement");
                    return true;
                });
    if (!requisitos) return false;
    // Missions refer to reward types and requirements by position in these two lists, not by a
    // requirement's id. That is why both lists must be complete before the missions are read.
    const int tipos = static_cast<int>(misiones.eventosRecompensas.size());
    const int requeridos = static_cast<int>(misiones.misionesRequisitos.size());
    return l.Array(raiz, "", "listaMisionesSo", 1, kMaxMisiones, Presencia::Requerido,
                   [&](const json& v, const std::string& r) {
                       auto& m = misiones.listaMisionesSo.emplace_back();
                       // The order comes from the position in the file, not from a field: size is
                       // 1 after the first emplace_back, giving 0, then 1 for the next. Reordering
                       // the array renumbers the missions.
                       m.indexOrder = static_cast<int>(misiones.listaMisionesSo.size()) - 1;
                       return l.Objeto(v, r,
                                       {"_tipoDeRecompensa", "_cantidadRecompensa", "_tipoDeMision",
                                        "_cantidadAlcanzar", "textoRequisito"}) &&
                              l.Indice(v, r, "_tipoDeRecompensa", tipos,
                                       "a reward type of eventosRecompensas", m._tipoDeRecompensa) &&
                              LeerCantidad(l, v, r, "_cantidadRecompensa", m._cantidadRecompensa) &&
                              l.Indice(v, r, "_tipoDeMision", requeridos,
                                       "a requirement of misionesRequisitos", m._tipoDeMision) &&
                              LeerCantidad(l, v, r, "_cantidadAlcanzar", m._cantidadAlcanzar) &&
                              l.Texto(v, r, "textoRequisito", kMaxBytesTexto, false, m.textoRequisito);
                   });
}

}  // namespace content
