/*
 * Turns level files into checked ArchivoNivel values and back into text, writes a shot sequence as
 * a script, and places a level in a game's catalogue. LeerArchivoNivel loads a bounded amount of
 * bytes and leaves the rest to ParseArchivoNivel, which tells the bare form from the wrapped one,
 * reads the header and the optional proof, and passes the level itself to the content's own parser
 * through LeerRecord. The first fault ends the reading and is returned in place of the level, so a
 * partly filled one never reaches the caller.
 */
#include "editor/ArchivoNivel.h"

#include <cmath>
#include <fstream>

#include "content/ContentLoader.h"
#include "content/JsonDocumento.h"
#include "content/LectorJson.h"
#include "core/EstadoPartida.h"

namespace editor {
namespace {

using content::LectorJson;
using content::Presencia;
using nlohmann::json;

constexpr std::size_t kMaxBytesNombre = 48;

// Shots are read as doubles, bit for bit: a proof replays only with the very numbers it was found with.
bool Doble(LectorJson& l, const json& obj, const std::string& r, std::string_view clave, double min,
           double max, double& out) {
    const std::string ruta = LectorJson::Ruta(r, clave);
    const auto it = obj.find(clave);
    if (it == obj.end()) return l.Falla(ruta, "required field is missing");
    if (!it->is_number()) return l.Falla(ruta, "expected a number, got " + LectorJson::Tipo(*it));
    out = it->get<double>();
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // too.
    if (!(out >= min && out <= max))
        return l.Falla(ruta, LectorJson::Numero(out) + " is not within " + LectorJson::Numero(min) + ".." +
                                 LectorJson::Numero(max));
    return true;
}

bool LeerTiro(LectorJson& l, const json& v, const std::string& r, Tiro& t) {
    if (!l.Objeto(v, r, {"t", "angle", "pull", "tap"}) || !Doble(l, v, r, "t", 0, 600, t.t) ||
        !Doble(l, v, r, "angle", -360, 360, t.angulo) || !Doble(l, v, r, "pull", 0, 10, t.tiron))
        return false;
    if (!v.contains("tap")) return true;
    // The optional is filled before its number is checked; a bad number fails the whole file, so
    // the half-read shot is dropped with it.
    return Doble(l, v, r, "tap", 0, 60, t.toque.emplace());
}

bool LeerSecuencia(LectorJson& l, const json& obj, const std::string& r, std::string_view clave,
                   Secuencia& s) {
    return l.Array(
        obj, r, clave, 1, kMaxTirosPrueba, Presencia::Requerido,
        [&](const json& v, const std::string& rv) { return LeerTiro(l, v, rv, s.emplace_back()); });
}

bool LeerPrueba(LectorJson& l, const json& v, const std::string& r, Prueba& p) {
    return l.Objeto(v, r, {"ganadora", "tresEstrellas", "puntos"}) &&
           LeerSecuencia(l, v, r, "ganadora", p.ganadora) &&
           LeerSecuencia(l, v, r, "tresEstrellas", p.tresEstrellas) &&
           l.Entero(v, r, "puntos", 0, 100000000, p.puntos);
}

// `juego` counts from 1 and the registry from 0, so game 2 uses terrain profiles 1. The result
// points into the registry, which has to outlive it.
content::ContextoNivel Contexto(const content::ContentRegistry& registro, int juego) {
    return {&registro.Tablas(), &registro.PerfilesTerreno(juego - 1),
            registro.ContenedorDatos().numerosTextosColeccionables.size()};
}

// The level record inside the file, checked by the content's own level reader; its faults point into
// the file (under "/nivel" in the wrapped form).
std::optional<content::LoadError> LeerRecord(const json& nivel, const std::string& archivo,
                                             const std::string& prefijo,
                                             const content::ContentRegistry& registro, ArchivoNivel& a) {
    // ParseNivel takes text, so the subtree is written out and parsed again. It sees the level as
    // a whole document, hence the prefix on its faults: "/x" becomes "/nivel/x" in the wrapped
    // form.
    auto parsed = content::ParseNivel(nivel.dump(), archivo, Contexto(registro, a.juego));
    if (auto* e = std::get_if<content::LoadError>(&parsed)) {
        e->where = prefijo + e->where;
        return std::move(*e);
    }
    a.record = std::move(std::get<Juego1::NivelesSo>(parsed));
    // The JSON is kept beside the parsed record because TextoArchivoNivel writes the level from
    // it.
    a.nivel = nivel;
    return std::nullopt;
}

}  // namespace

std::variant<ArchivoNivel, content::LoadError> ParseArchivoNivel(std::string_view texto,
                                                                 const std::string& archivo,
                                                                 const content::ContentRegistry& registro,
                                                                 int juegoPorDefecto) {
    if (texto.size() > kMaxBytesArchivoNivel)
        return content::LoadError{archivo, "", "file is larger than 1 MiB"};
    auto documento = content::ParseJson(texto, archivo);
    if (auto* e = std::get_if<content::LoadError>(&documento)) return std::move(*e);
    const json& raiz = std::get<json>(documento);
    if (!raiz.is_object())
        return content::LoadError{archivo, "", "expected an object, got " + LectorJson::Tipo(raiz)};

    ArchivoNivel a;
    a.juego = juegoPorDefecto;
    // Either key alone is enough to select the wrapped form, so a file with "nivel" but no "juego"
    // is not taken for a bare record.
    if (!raiz.contains("nivel") && !raiz.contains("juego")) {
        if (auto e = LeerRecord(raiz, archivo, "", registro, a)) return std::move(*e);
        return a;
    }
    LectorJson l(archivo);
    const bool ok =
        l.Objeto(raiz, "", {"juego", "mapa", "nombre", "nivel", "prueba"}) &&
        l.Entero(raiz, "", "juego", 1, 2, a.juego) &&
        l.Entero(raiz, "", "mapa", 0,
                 static_cast<long long>(registro.LevelManager(a.juego - 1).fondosSpritesSO.size()) - 1,
                 a.mapa) &&
        l.Texto(raiz, "", "nombre", kMaxBytesNombre, false, a.nombre);
    if (!ok) return l.Error();
    if (raiz.contains("prueba") && !LeerPrueba(l, raiz["prueba"], "/prueba", a.prueba.emplace()))
        return l.Error();
    if (auto e = LeerRecord(raiz["nivel"], archivo, "/nivel", registro, a)) return std::move(*e);
    return a;
}

std::variant<ArchivoNivel, content::LoadError> LeerArchivoNivel(const std::filesystem::path& ruta,
                                                                const content::ContentRegistry& registro,
                                                                int juegoPorDefecto) {
    const std::string nombre = ruta.string();
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return content::LoadError{nombre, "", "cannot be read"};
    // One byte past the limit is enough to know the file is too large.
    std::string texto(kMaxBytesArchivoNivel + 1, '\0');
    in.read(texto.data(), static_cast<std::streamsize>(texto.size()));
    // A file shorter than the buffer puts the stream in a failed state, so the byte count, not the
    // state, tells what was read: 100 bytes leave a text of 100. An empty file gives an empty
    // text, which the parser then refuses.
    texto.resize(static_cast<std::size_t>(in.gcount()));
    return ParseArchivoNivel(texto, nombre, registro, juegoPorDefecto);
}

json JsonSecuencia(const Secuencia& s) {
    json a = json::array();
    for (const Tiro& t : s) {
        json j = {{"t", t.t}, {"angle", t.angulo}, {"pull", t.tiron}};
        // The key is left out when there is no tap, which LeerTiro reads back as an unset `toque`.
        if (t.toque) j["tap"] = *t.toque;
        a.push_back(j);
    }
    return a;
}

// The name has to be valid UTF-8, since dump throws on anything else. "prueba" is written only
// when there is a proof, because the reader takes the key's presence as the sign of one.
std::string TextoArchivoNivel(const ArchivoNivel& a) {
    json j = {{"juego", a.juego}, {"mapa", a.mapa}, {"nombre", a.nombre}, {"nivel", a.nivel}};
    if (a.prueba)
        j["prueba"] = {{"ganadora", JsonSecuencia(a.prueba->ganadora)},
                       {"tresEstrellas", JsonSecuencia(a.prueba->tresEstrellas)},
                       {"puntos", a.prueba->puntos}};
    return j.dump() + "\n";
}

// `comentario` must be a single line: only its start gets the "#", and text after a line break
// would count as script.
std::string ScriptDeSecuencia(const Secuencia& s, const std::string& comentario) {
    // The shortest text that reads back as the same double, as the batch job's JSON has it.
    auto n = [](double x) { return json(x).dump(); };
    std::string o = "# " + comentario + "\n";
    for (const Tiro& t : s) {
        o += n(t.t) + " shoot " + n(t.angulo) + " " + n(t.tiron) + "\n";
        // A tap is stored relative to its shot but scripted in absolute time: a shot at 2 with
        // `toque` 0.5 gives "2.5 tap".
        if (t.toque) o += n(t.t + *t.toque) + " tap\n";
    }
    return o;
}

int PonerNivelPropio(Juego1::LevelManagerSO& catalogo, int juego, const Juego1::NivelesSo& nivel, int mapa) {
    // The first call remembers how many levels were shipped. Later calls cut the list back to that
    // count, so a new level replaces the previous one: with 40 shipped levels the index is 40 each
    // time. `nivel` must not refer to an entry of this catalogue, as the resize may destroy it
    // before it is copied.
    if (catalogo.nivelesDelContenido < 0)
        catalogo.nivelesDelContenido = static_cast<int>(catalogo.nivelesSo.size());
    catalogo.nivelesSo.resize(static_cast<std::size_t>(catalogo.nivelesDelContenido));
    catalogo.nivelesSo.push_back(nivel);
    Juego1::EstadoPartida::Actual().nivelPropio = catalogo.nivelesDelContenido;
    // Kept counting from 0, unlike the parameter.
    Juego1::EstadoPartida::Actual().juegoNivelPropio = juego - 1;
    Juego1::EstadoPartida::Actual().mapaNivelPropio = mapa;
    // The id of a level placed earlier must not stay attached to this one.
    Juego1::EstadoPartida::Actual().idNivelPropio.clear();
    return catalogo.nivelesDelContenido;
}

}  // namespace editor
