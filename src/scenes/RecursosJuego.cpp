/*
 * Builds everything the run keeps in memory and checks the settings it depends on. CrearRecursos
 * drives the rest: audio and settings come first and can stop the start, then each game's progress
 * records and shop, and finally the menu and game scene assets, which read the structure already
 * filled. Faults travel as one line of text, with an empty string meaning success. The parts point
 * at one another inside a single heap-allocated RecursosJuego, so that object must stay where it
 * is for as long as they are used.
 */
#include "scenes/RecursosJuego.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/EstadoPartida.h"
#include "core/IdsTweens.h"
#include "economy/ArchivosJuegos.h"
#include "engine/core/Loop.h"
#include "engine/platform/Browser.h"
#include "engine/render/Sprite.h"
#include "menus/PlantillasTienda.h"
#include "world/TipoPersonaje.h"

namespace escenas {
namespace {

// Returns an empty string on success; otherwise the line starts with the file's path, also when
// the fault comes from the clip loader.
std::string CargarAudio(RecursosJuego& r, const std::string& carpetaContenido,
                        const std::string& carpetaAssets) {
    const std::string ruta = (std::filesystem::path(carpetaContenido) / "audio.json").string();
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return ruta + ": file is missing";
    // With exceptions turned off, a syntax error gives a discarded value instead of throwing,
    // which the next line turns into a message.
    const nlohmann::json tabla = nlohmann::json::parse(in, nullptr, false);
    if (tabla.is_discarded()) return ruta + ": not valid JSON";
    const std::string error = r.audioManager.CargarClips(tabla, carpetaAssets);
    return error.empty() ? "" : ruta + ": " + error;
}

// The volume controls' icons, by the audio manager's index: music audible, effects audible, muted.
void CargarIconosAudio(Juego1::AudioManagerSO& audio, const std::string& carpetaAssets) {
    // Emptied first because the icons are found by position: appending to an earlier list would
    // leave the old ones at indices 0 to 2.
    audio._spritesBotonesAudio.clear();
    for (const char* icono : {"icono_musica", "icono_sonido", "icono_silencio"})
        audio._spritesBotonesAudio.push_back(
            engine::Sprite::Load(carpetaAssets + "/sprites/ui/" + icono + ".svg"));
}

// The settings file: the advert unit id and the two pages of the privacy screen.
std::string CargarAjustes(RecursosJuego& r, const std::string& carpetaContenido,
                          const std::string& carpetaAssets) {
    const std::string ruta = (std::filesystem::path(carpetaContenido) / "ajustes.json").string();
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return ruta + ": file is missing";
    const nlohmann::json a = nlohmann::json::parse(in, nullptr, false);
    if (a.is_discarded() || !a.is_object()) return ruta + ": not a JSON object";
    // The first pass copies the three settings as written and stops at the first that is absent or
    // not a string. The second replaces the two page settings with the addresses to open. A
    // failure can leave `r` partly filled, which does no harm because CrearRecursos then discards
    // it.
    for (const auto& [clave, destino] :
         {std::pair{"rewardID", &r.rewardID}, std::pair{"urlTerminos", &r.urlTerminos},
          std::pair{"urlPrivacidad", &r.urlPrivacidad}}) {
        const auto it = a.find(clave);
        if (it == a.end() || !it->is_string()) return ruta + ": /" + clave + ": expected a string";
        *destino = it->get<std::string>();
    }
    for (const auto& [clave, destino] :
         {std::pair{"urlTerminos", &r.urlTerminos}, std::pair{"urlPrivacidad", &r.urlPrivacidad}}) {
        std::string error;
        *destino = DireccionPagina(*destino, carpetaAssets, error);
        if (!error.empty()) return ruta + ": /" + clave + ": " + error;
    }
    return "";
}

// A relative path of plain segments: no way out of the folder it is read under.
bool RutaSegura(const std::string& ruta) {
    // Empty paths and those over 128 characters are refused before any segment is looked at.
    if (ruta.empty() || ruta.size() > 128) return false;
    size_t inicio = 0;
    // The `<=` matters for a trailing slash: in "paginas/" the second segment starts at 8, the
    // string's size, and is rejected as empty. "paginas/terminos.html" gives segments 0 to 7 and 8
    // to 21, then `inicio` becomes 22 and the loop ends.
    while (inicio <= ruta.size()) {
        const size_t fin = std::min(ruta.find('/', inicio), ruta.size());
        const std::string_view segmento(ruta.data() + inicio, fin - inicio);
        if (segmento.empty() || segmento == "." || segmento == "..") return false;
        // Only letters, digits, '_', '-' and '.' pass, so backslashes, colons and spaces are
        // refused. The cast is needed because isalnum is undefined for negative char values.
        for (const char c : segmento)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
                return false;
        inicio = fin + 1;
    }
    return true;
}

}  // namespace

// Web addresses return at once, without any check that they can be reached. `error` is written
// only on failure, so the caller has to pass it in empty.
std::string DireccionPagina(const std::string& valor, const std::string& carpetaAssets, std::string& error) {
    if (valor.rfind("https://", 0) == 0 || valor.rfind("http://", 0) == 0) return valor;
    // More than five characters are required, so a bare ".html" does not count as a page.
    const bool html = valor.size() > 5 && valor.compare(valor.size() - 5, 5, ".html") == 0;
    if (!RutaSegura(valor) || !html) {
        error = "'" + valor + "' is neither a web address nor an .html page under the assets folder";
        return "";
    }
    const std::filesystem::path archivo = std::filesystem::path(carpetaAssets) / valor;
    // With an error code the check returns false on a file system failure instead of throwing, and
    // the setting is reported like a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(archivo, ec)) {
        error = valor + " is not a file under " + carpetaAssets;
        return "";
    }
    return engine::ShippedPageAddress(archivo, valor);
}

// `juego` is an index here, 0 or 1, unlike the 1 and 2 used by the selection buttons.
Juego1::TamanosProgreso TamanosProgresoDe(const content::ContentRegistry& contenido, int juego) {
    Juego1::TamanosProgreso t;
    t.personajes = Juego1::kTiposPersonaje;
    t.paseGratis = static_cast<int>(contenido.PaseDeBatalla(juego).listaPaseDeBatallaGratis.size());
    const Juego1::MisionesSo& misiones = contenido.Misiones(juego);
    t.misiones = Juego1::TamanosMisiones{static_cast<int>(misiones.listaMisionesSo.size()),
                                         static_cast<int>(misiones.misionesRequisitos.size())};
    return t;
}

// Entry i belongs to level i of the catalogue, so the order must be kept; an empty catalogue gives
// an empty list.
std::vector<int> ColeccionablesPorNivel(const Juego1::LevelManagerSO& catalogo) {
    std::vector<int> cuentas;
    for (std::size_t i = 0; i < catalogo.nivelesSo.size(); ++i)
        cuentas.push_back(catalogo.nivelesSo.Coleccionables(i));
    return cuentas;
}

std::unique_ptr<RecursosJuego> CrearRecursos(content::ContentRegistry contenido,
                                             const std::string& carpetaContenido,
                                             const std::string& carpetaAssets, std::string& error) {
    // Allocated before anything is linked, because the failure handler and many pointers below
    // keep addresses inside this object. Returning the unique_ptr moves ownership but not the
    // object.
    auto r = std::make_unique<RecursosJuego>(std::move(contenido));
    r->audioManager.ConfigurarMezclador(r->mezclador);
    // Assigning the result also clears whatever the caller had in `error`. Settings are read only
    // if the audio table loaded, so the first fault is the one reported.
    error = CargarAudio(*r, carpetaContenido, carpetaAssets);
    CargarIconosAudio(r->audioManager, carpetaAssets);
    if (error.empty()) error = CargarAjustes(*r, carpetaContenido, carpetaAssets);
    if (!error.empty()) return nullptr;

    // These lists only lend pointers to DatosSO; the records are owned by the arrays in `r`. Both
    // are filled in game order.
    std::vector<Juego1::Datos2Juegos*> d2;
    std::vector<Juego1::Datos3Juegos*> d3;
    for (int juego = 0; juego < 2; ++juego) {
        const Juego1::ArchivosJuego& archivos = Juego1::kArchivosJuegos[juego];
        Juego1::LevelManagerSO& catalogo = r->contenido.LevelManager(juego);
        // A level whose file turns out unreadable when first played (the next level, a level button)
        // ends the run with its line rather than playing an empty level.
        catalogo.nivelesSo.AlFallar([recursos = r.get()](const std::string& linea) {
            // Keeps the first failure, so later ones cannot replace the line that explains why the
            // run ended.
            if (recursos->nivelIlegible.empty()) recursos->nivelIlegible = linea;
            engine::Loop::Get().RequestQuit();
        });
        r->datos2[static_cast<size_t>(juego)] = std::make_unique<Juego1::Datos2Juegos>(
            archivos.nombreArchivoDatos2, archivos.juegoIndex, TamanosProgresoDe(r->contenido, juego));
        // The collectible counts are taken now, but the current level is passed as a function, so
        // it is read each time it is asked for and follows the player's choice.
        r->datos3[static_cast<size_t>(juego)] = std::make_unique<Juego1::Datos3Juegos>(
            archivos.nombreArchivoDatos3, archivos.juegoIndex,
            Juego1::CatalogoNiveles{&catalogo, ColeccionablesPorNivel(catalogo),
                                    [] { return Juego1::EstadoPartida::Actual().nivel; }});
        d2.push_back(r->datos2[static_cast<size_t>(juego)].get());
        d3.push_back(r->datos3[static_cast<size_t>(juego)].get());
    }
    r->datos = std::make_unique<Juego1::DatosSO>(d2, d3);
    for (int juego = 0; juego < content::kJuegos; ++juego) {
        Juego1::MenuUIPoderesJuegosSO& tienda = r->tiendasPoderes[static_cast<size_t>(juego)];
        // Index 1 is the second game, which takes the "_desierto" sprites; index 0 gets no suffix.
        Juego1::ConfigurarTiendaPoderes(tienda, carpetaAssets, juego == 1 ? "_desierto" : "");
        r->tiendaPoderes._menuUIPoderesJuegosSo.push_back(&tienda);
        // Pass and mission rewards of power packs refresh that game's shop labels.
        r->contenido.PaseDeBatalla(juego)._menuUIPoderesJuegosSO = &tienda;
        r->contenido.Misiones(juego)._menuUIPoderesJuegosSO = &tienda;
    }

    // Both steps receive the whole structure, so they come after the records and shops are in
    // place.
    r->escenaJuego = CrearActivosEscenaJuego(*r);
    r->menu = std::make_unique<ActivosMenu>();
    r->menu->Iniciar(*r);
    r->tweenIDSoGeneric.IDs = {{"audio", Juego1::kIdTweenAudio}};
    // The bound is inclusive: if the last id were 3, the entries would run from "juego 0" to
    // "juego 3", four in all.
    for (int id = 0; id <= Juego1::kUltimoIdTweenJuego; ++id)
        r->tweenIDSo1.IDs.push_back({"juego " + std::to_string(id), id});
    return r;
}

}  // namespace escenas
