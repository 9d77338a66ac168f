#pragma once
// Every data asset of the run, built once at start from the loaded content and kept until exit. Scenes
// and components hold non-owning pointers into it.

#include <array>
#include <memory>
#include <string>

#include "audio/AudioManagerSO.h"
#include "audio/ConfiguracionSo.h"
#include "content/ContentRegistry.h"
#include "core/EstadoPartida.h"
#include "core/TweenIDSo.h"
#include "economy/DatosSO.h"
#include "editor/Busqueda.h"
#include "engine/audio/AudioMixer.h"
#include "hud/MenuUIPoderesJuegosSO.h"
#include "scenes/ActivosMenu.h"
#include "scenes/EscenaJuego.h"

namespace escenas {

struct RecursosJuego {
    explicit RecursosJuego(content::ContentRegistry contenido) : contenido(std::move(contenido)) {}

    // The run's game state; current while these resources live.
    Juego1::EstadoPartida partida;
    content::ContentRegistry contenido;
    engine::AudioMixer mezclador;
    Juego1::AudioManagerSO audioManager;
    Juego1::ConfiguracionSo configuracion;
    std::array<std::unique_ptr<Juego1::Datos2Juegos>, 2> datos2;
    std::array<std::unique_ptr<Juego1::Datos3Juegos>, 2> datos3;
    std::unique_ptr<Juego1::DatosSO> datos;
    // Kill-all registries: the scene transition's, and the game scene's two.
    Juego1::TweenIDSo tweenIDSoGeneric;
    Juego1::TweenIDSo tweenIDSo1;
    // Settings (content/ajustes.json): the rewarded advert unit id, the terms and privacy pages.
    std::string rewardID;
    std::string urlTerminos;
    std::string urlPrivacidad;
    // The powers shop of each game, and the shared asset that picks the current game's.
    std::array<Juego1::MenuUIPoderesJuegosSO, 2> tiendasPoderes;
    Juego1::MenuUIPoderesSO tiendaPoderes;
    // The game scene's data assets.
    std::unique_ptr<ActivosEscenaJuego> escenaJuego;
    // The menu scene's.
    std::unique_ptr<ActivosMenu> menu;
    // How the editor's "Comprobar" runs the search's workers: the game's executable on this run's
    // content and assets. No executable: the platform cannot run them.
    editor::Trabajadores trabajadores;
    // Why a level could not be read when it was first played (a content file read in full only then);
    // the run ends on it.
    std::string nivelIlegible;
};

// The address the privacy screen opens for a page setting: a web address as it is, or a page shipped
// under the assets folder (`paginas/terminos.html`) at the address engine::ShippedPageAddress gives (its
// file on a desktop, the web page's copy in the browser build). An empty
// result with `error` set when the setting is neither, or names no file.
std::string DireccionPagina(const std::string& valor, const std::string& carpetaAssets, std::string& error);

// Builds the run's assets; on a fault (an unreadable audio table) returns nullptr and sets `error` to
// one line naming it.
std::unique_ptr<RecursosJuego> CrearRecursos(content::ContentRegistry contenido,
                                             const std::string& carpetaContenido,
                                             const std::string& carpetaAssets, std::string& error);

}  // namespace escenas

namespace escenas {

// The sizes game `juego`'s progress record takes from its content: character types, the pass's free
// track, the missions and their requirements.
Juego1::TamanosProgreso TamanosProgresoDe(const content::ContentRegistry& contenido, int juego);
// Per level of the catalogue, its number of collectibles.
std::vector<int> ColeccionablesPorNivel(const Juego1::LevelManagerSO& catalogo);

}  // namespace escenas
