#include "scenes/EscenaJuego.h"

#include "audio/ConfiguracionSo.h"
#include "content/ContentLoader.h"
#include "core/ControladorEventos.h"
#include "core/EstadoPartida.h"
#include "core/TagManager.h"
#include "core/TipoDeJuego.h"
#include "core/TransicionEscenas.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "gameplay/AspectUtility.h"
#include "gameplay/Camara.h"
#include "gameplay/EncuadreCamara.h"
#include "gameplay/PlantillasHud.h"
#include "gameplay/RastroTiro.h"
#include "gameplay/TarjetasAyuda.h"
#include "gameplay/TutorialJuego.h"
#include "gameplay/UIManagerJuego.h"
#include "hud/HudCoins.h"
#include "hud/HudColeccionables.h"
#include "hud/HudEnemigos.h"
#include "hud/HudEstrellas.h"
#include "hud/HudPoderes.h"
#include "hud/HudScore.h"
#include "progression/HudPaseDeBatalla.h"
#include "progression/PlantillasProgresion.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"
#include "world/Ambiente.h"
#include "world/Capas.h"
#include "world/LevelManagerSO.h"
#include "world/Plantillas.h"

namespace escenas {
namespace {

constexpr engine::Color kCielo{0.55f, 0.8f, 0.98f, 1.f};
// The boundary triggers stand well outside any level's play area: what reaches them is gone.
struct Limite {
    const char* nombre;
    engine::Vec2 centro, tamano;
};
// Centre and full size of each box. The bottom one covers x from -80 to 120 and y from -50 to -30,
// so it reaches the outer edges of both side boxes (x -80 to -60 and 100 to 120) and leaves no gap
// at the lower corners.
constexpr Limite kLimites[] = {
    {"LimiteIzquierdo", {-70.f, 20.f}, {20.f, 140.f}},
    {"LimiteDerecho", {110.f, 20.f}, {20.f, 140.f}},
    {"LimiteInferior", {20.f, -40.f}, {200.f, 20.f}},
};
// Where the payout coins start, in the wallet bar's parent (a row under the results panel).
constexpr engine::Vec2 kPosicionesMonedas[] = {{-250, -300}, {-150, -300}, {-50, -300},
                                               {50, -300},   {150, -300},  {250, -300}};

// Where the flying diamond starts, in the collectible panel: over its candy picture.
constexpr engine::Vec2 kPosicionDiamante{-60.f, 0.f};

// Blocks, balloons and tanks report to the current game's missions: the block and balloon types carry
// their requirement slot from tablas.json, the tanks take the requirement named "TanqueExplosivo".
void ContarMisiones(RecursosJuego& r, ActivosEscenaJuego& a, int juego) {
    // Runs for each scene build because the block and balloon types are shared records: without it
    // they would go on reporting to the missions of the game built before.
    Juego1::MisionesSo* misiones = &r.contenido.Misiones(juego);
    for (Juego1::BloquesSo* t : a.bloques._contenedorSO) t->misionesSo = misiones;
    for (Juego1::GlobosSo* t : a.globos._contenedorSO) t->misionesSo = misiones;
    // The starting value holds when no requirement carries the tank's name: slot 0 with id -1. A
    // match replaces it with the requirement's position in the list and its own id, and since the
    // loop does not stop early, the last of several matches would count.
    a.misionTanque = {misiones, 0, -1};
    const auto& requisitos = misiones->misionesRequisitos;
    for (std::size_t i = 0; i < requisitos.size(); ++i)
        if (requisitos[i].objecto == "TanqueExplosivo")
            a.misionTanque = {misiones, static_cast<int>(i), requisitos[i].id};
}

std::string Assets() {
    return content::DefaultAssetsDir().string();
}

const engine::Sprite* Sprite(const std::string& relativo) {
    return engine::Sprite::Load(Assets() + "/" + relativo);
}

void Limites() {
    for (const Limite& l : kLimites) {
        engine::GameObject& o = engine::World::Get().CreateObject(l.nombre);
        o.SetTag(Juego1::TagManager::TAG_LIMITES);
        o.SetLayer(Juego1::kCapaLimites);
        o.transform().SetPosition({l.centro.x, l.centro.y, 0});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(l.tamano);
        // Triggers report what enters them without pushing it back, so a thrown body flies on into
        // the box.
        box.SetTrigger(true);
    }
}

// The camera rig, wired before its creation steps run (it frames the level on creation).
Juego1::Camara& CamaraJuego(engine::Camera*& lente) {
    engine::World& world = engine::World::Get();
    engine::GameObject& rig = world.CreateObject("Camara");
    rig.SetActive(false);
    engine::GameObject& objetivo = world.CreateObject("MainCamera", &rig);
    objetivo.SetTag("MainCamera");
    lente = &objetivo.AddComponent<engine::Camera>();
    lente->SetBackgroundColor(kCielo);
    auto& camara = rig.AddComponent<Juego1::Camara>();
    camara.Armar({.transform = &rig.transform(), .mainCamera = lente});
    rig.AddComponent<Juego1::AspectUtility>()._cam = lente;
    rig.SetActive(true);
    return camara;
}

Juego1::TutorialJuego& Tutorial(engine::GameObject& padre) {
    engine::World& world = engine::World::Get();
    engine::GameObject& o = world.CreateObject("Tutorial", &padre);
    auto& tutorial = o.AddComponent<Juego1::TutorialJuego>();
    engine::GameObject& fondo = world.CreateObject("FondoTutorial", &o);
    tutorial._fondoTutorial = &fondo.AddComponent<engine::SpriteRenderer>();
    // The backdrop sorts five steps above the points and the hand one step above the backdrop, so
    // neither is hidden by score texts and the hand is never behind its own background.
    tutorial._fondoTutorial->SetSortingOrder(Juego1::kOrdenPuntos + 5);
    // Child of the backdrop, so it moves, scales and hides together with it.
    engine::GameObject& mano = world.CreateObject("ManoTutorial", &fondo);
    mano.transform().SetLocalScale({0.8f, 0.8f, 1});
    auto& manoRenderer = mano.AddComponent<engine::SpriteRenderer>(Sprite("sprites/tutorial/mano.svg"));
    manoRenderer.SetSortingOrder(Juego1::kOrdenPuntos + 6);
    tutorial._manoTutorial = &mano.transform();
    tutorial._carpetaAssets = Assets();
    return tutorial;
}

}  // namespace

void ConfigurarCapas() {
    using Juego1::kCapaPersonajes, Juego1::kCapaPocaGravedad;
    // The three calls cover each pairing of the two character layers, including a layer with
    // itself. Contacts with other layers, such as the limits, are not changed here.
    engine::Physics::IgnoreLayerCollision(kCapaPersonajes, kCapaPersonajes);
    engine::Physics::IgnoreLayerCollision(kCapaPersonajes, kCapaPocaGravedad);
    engine::Physics::IgnoreLayerCollision(kCapaPocaGravedad, kCapaPocaGravedad);
}

namespace {

// The shot's pools: characters with their effects, the abilities' bombs and projectiles, the slingshot,
// and the payout coins' flights.
void PlantillasDelTiro(ActivosEscenaJuego& a, const std::string& assets) {
    a.personajes._prefap = Juego1::PlantillaPersonaje(a.gameplay);
    a.personajes._personajes = Juego1::PersonajesDesdeAssets(assets);
    a.personajes._poolParticulasSo = &a.efectosPersonajes;
    a.personajes._poolHabilidad2So = &a.bombas;
    a.personajes._poolHabilidad3So = &a.proyectiles;
    a.efectosPersonajes._prefap = Juego1::PlantillaSalpicadura(a.plantillas);
    for (const auto& look : a.personajes._personajes)
        a.efectosPersonajes._spriteParticula.push_back(look.spritesCuerpo);
    a.bombas._prefap = Juego1::PlantillaBomba(a.gameplay);
    a.proyectiles._prefap = Juego1::PlantillaProyectil(a.gameplay);
    a.hondas._prefap = Juego1::PlantillaHonda(a.gameplay);
    a.hudCoins._prefapCoin = Juego1::PlantillaCoinVolador(assets);
    a.hudCoins._posicionesCoins.assign(std::begin(kPosicionesMonedas), std::end(kPosicionesMonedas));
    a.hudCoins._prefapDiamante = Juego1::PlantillaDiamanteVolador(assets);
    a.hudCoins._posicionesDiamantes = {kPosicionDiamante};
}

// The level's pools, each with its template and, where the level names types, the content's table.
void PlantillasDelNivel(ActivosEscenaJuego& a, RecursosJuego& r, const std::string& assets) {
    a.bloques._prefap = Juego1::PlantillaBloque(a.plantillas);
    a.bloques._contenedorSO = r.contenido.TablaBloques();
    a.enemigos._prefap = Juego1::PlantillaEnemigo(a.plantillas);
    a.enemigos._contenedorSO = r.contenido.TablaEnemigos();
    a.grass._prefap = Juego1::PlantillaGrass(a.plantillas);
    a.grass._contenedorSO = r.contenido.TablaGrass();
    a.tanques._prefap = Juego1::PlantillaTanque(a.plantillas);
    a.globos._prefap = Juego1::PlantillaGlobo(a.plantillas);
    a.globos._contenedorSO = r.contenido.TablaGlobos();
    a.coleccionables._prefap = Juego1::PlantillaColeccionable(a.plantillas);
    a.coleccionables._contenedorSO = r.contenido.TablaColeccionables();
    a.aguas._prefap = Juego1::PlantillaAgua(a.plantillas, Juego1::kCapaLimites);
    a.salpicaduras._prefap = Juego1::PlantillaSalpicadura(a.plantillas);
    a.terreno._prefap = Juego1::PlantillaTerrainShape();
    a.terreno._perfiles._assets = assets;
}

// The pool coordinator rebuilds the level with its scene fade.
void Coordinador(ActivosEscenaJuego& a, RecursosJuego& r) {
    Juego1::ShadersMaterials::Shaders fundido;
    fundido._material = &a.materialTransicion;
    fundido._nombreVariable = "_Fade";
    fundido._initializeZero = true;
    a.transicion._shaders.push_back(std::move(fundido));

    a.coordinador._particulas = &a.salpicaduras;
    a.coordinador._shadersMaterial = &a.transicion;
    // Rebuild order: the structure first, then what stands on it and the ground, the props, the slingshot
    // last.
    auto& lista = a.coordinador._eventos;
    lista.Agregar(&a.bloques);
    lista.Agregar(&a.enemigos);
    lista.Agregar(&a.terreno);
    lista.Agregar(&a.bordes);
    lista.Agregar(&a.grass);
    lista.Agregar(&a.tanques);
    lista.Agregar(&a.globos);
    lista.Agregar(&a.coleccionables);
    lista.Agregar(&a.aguas);
    lista.Agregar(&a.hondas);
    // The missions count with the level's life: opened on IStart, added when the level is won, zeroed when
    // the level is rebuilt (restart or next level), dropped on Clear. One scene serves both games; each
    // game's missions answer only while that game is played.
    for (int juego = 0; juego < content::kJuegos; ++juego) {
        Juego1::MisionesSo& misiones = r.contenido.Misiones(juego);
        misiones._juegoIndex = juego;
        lista.Agregar(&misiones);
    }
}

void EventosDeActivos(ActivosEscenaJuego& a) {
    Juego1::EventosJuegosSO& e = a.eventos;
    e._eventosAwake.Agregar(&a.coordinador);
    for (auto* lista :
         {&e._eventosStart, &e._eventosNext, &e._eventosReset, &e._eventosClear, &e._eventosButtonNext}) {
        lista->Agregar(&a.coordinador);
        lista->Agregar(&a.personajes);
    }
    e._eventosVictoria.Agregar(&a.coordinador);
    e._eventosClear.Agregar(&a.hudCoins);
}

}  // namespace

std::unique_ptr<ActivosEscenaJuego> CrearActivosEscenaJuego(RecursosJuego& r) {
    auto a = std::make_unique<ActivosEscenaJuego>();
    const std::string assets = Assets();

    a->plantillas = {&a->coordinador,
                     &a->score,
                     &a->materialTransicion,
                     Sprite("sprites/particulas/humo.svg"),
                     Sprite("sprites/particulas/salpicadura.svg"),
                     Sprite("sprites/tanques/tanque.svg"),
                     Sprite("sprites/efectos/explosion_tanque.svg"),
                     Sprite("sprites/coleccionables/brillo.svg"),
                     Sprite("sprites/particulas/estrella_chispa.svg"),
                     Sprite("sprites/cesped/brizna.svg"),
                     Sprite("sprites/agua/agua.svg"),
                     Sprite("sprites/agua/ola.svg"),
                     &a->misionTanque};
    a->gameplay = {assets, &a->personajes, &a->score, &a->coordinador};
    PlantillasDelTiro(*a, assets);
    PlantillasDelNivel(*a, r, assets);
    Coordinador(*a, r);
    EventosDeActivos(*a);
    return a;
}

namespace {

// One scene for both games: the assets follow the game being played, whose level catalogue this returns.
Juego1::LevelManagerSO* ApuntarAlJuego(ActivosEscenaJuego& a, RecursosJuego& r) {
    const int juego = Juego1::TipoDeJuego::TipoDeJuegoIndex();
    Juego1::LevelManagerSO* catalogo = &r.contenido.LevelManager(juego);
    a.bloques._levelManagerSO = catalogo;
    a.enemigos._levelManagerSO = catalogo;
    a.grass._levelManagerSO = catalogo;
    a.tanques._levelManagerSO = catalogo;
    a.globos._levelManagerSO = catalogo;
    a.coleccionables._levelManagerSO = catalogo;
    a.aguas._levelManagerSO = catalogo;
    // Block types are shared by both games; their breaks count for the missions of the game played.
    ContarMisiones(r, a, juego);
    a.terreno._levelManagerSO = catalogo;
    a.bordes._levelManagerSO = catalogo;
    a.hondas._levelManagerSO = catalogo;
    a.personajes._levelManagerSO = catalogo;
    a.score._levelManagerSO = catalogo;
    a.coordinador.transicionEscenas = Juego1::EstadoPartida::Actual().transicionEscenas;
    return catalogo;
}

// The in-level flow and every HUD component, on one object; what the dispatcher fans phases out to.
struct UIJuego {
    Juego1::HudScore* hudScore;
    Juego1::HudEstrellas* hudEstrellas;
    Juego1::HudCoins* hudCoins;
    Juego1::HudPoderes* hudPoderes;
    Juego1::HudColeccionables* hudColeccionables;
    Juego1::HudEnemigos* hudEnemigos;
    Juego1::HudPaseDeBatalla* hudPase;
    Juego1::TutorialJuego* tutorial;
    Juego1::TarjetasAyuda* tarjetas;
};

UIJuego ConstruirUI(ActivosEscenaJuego& a, RecursosJuego& r, Juego1::ControladorEventos& controlador,
                    engine::GameObject& eventSystem) {
    engine::World& world = engine::World::Get();
    const int juego = Juego1::TipoDeJuego::TipoDeJuegoIndex();
    engine::GameObject& canvas = world.CreateObject("CanvasJuego");
    canvas.AddComponent<engine::Canvas>();
    const Juego1::HudJuegoUI hud =
        Juego1::ConstruirHudJuego(canvas, Assets(), Juego1::Comodidad::EscalaHud());

    engine::GameObject& flujo = world.CreateObject("UIManagerJuego");
    auto& ui = flujo.AddComponent<Juego1::UIManagerJuego>();
    auto& hudScore = flujo.AddComponent<Juego1::HudScore>();
    auto& hudEstrellas = flujo.AddComponent<Juego1::HudEstrellas>();
    auto& hudCoins = flujo.AddComponent<Juego1::HudCoins>();
    auto& hudPoderes = flujo.AddComponent<Juego1::HudPoderes>();
    auto& hudPase = flujo.AddComponent<Juego1::HudPaseDeBatalla>();
    Juego1::TutorialJuego& tutorial = Tutorial(flujo);
    auto& hudColeccionables = flujo.AddComponent<Juego1::HudColeccionables>();
    auto& hudEnemigos = flujo.AddComponent<Juego1::HudEnemigos>();
    auto& tarjetas = flujo.AddComponent<Juego1::TarjetasAyuda>();
    tarjetas._personajes = &a.personajes;
    tarjetas._carpetaAssets = Assets();
    Juego1::ConectarTarjetas(hud, tarjetas);
    Juego1::ConectarHudJuego(hud, ui, &hudScore, &hudEstrellas, &hudCoins, &hudPoderes);
    Juego1::ConectarContadores(hud, ui, &hudColeccionables, &hudEnemigos);
    hudColeccionables._hudCoinsSo = &a.hudCoins;
    hudEnemigos._tiposDeEnemigos = &a.enemigos._contenedorSO;
    hudScore._scoreSO = &a.score;
    hudCoins._activarHudCoinsSO = true;
    hudCoins._hudCoinsSo = &a.hudCoins;
    hudPoderes._personajes = &a.personajes;
    hudPoderes._menuUIPoderesJuegosSO = &r.tiendasPoderes[static_cast<size_t>(juego)];
    engine::GameObject& filaPase = Juego1::ConstruirHudPaseDeBatalla(*hud.menuGanaste, Assets(), hudPase);
    // A level of one's own pays nothing: its win panel shows no coins won and no pass to fill.
    if (Juego1::LevelManagerSO::EsNivelPropio(juego)) {
        filaPase.SetActive(false);
        hud.premioGanaste->SetActive(false);
    }
    hudPase._contenedorDatos = &r.contenido.ContenedorDatos();
    hudPase._paseDeBatallaSo = &r.contenido.PaseDeBatalla(juego);
    ui._controladorEventos = &controlador;
    ui._eventSystem = &eventSystem;
    ui._sceneIndex = kMenu;  // leaving a level returns to the game's menu
    ui._poolEnemigosSO = &a.enemigos;
    ui._personajes = &a.personajes;
    ui.tutorialJuego = &tutorial;
    ui._tweenIDSo1 = &r.tweenIDSo1;
    ui._tweenIDSoGeneric = &r.tweenIDSoGeneric;
    return {&hudScore,    &hudEstrellas, &hudCoins, &hudPoderes, &hudColeccionables,
            &hudEnemigos, &hudPase,      &tutorial, &tarjetas};
}

// The last shot's dots sit behind the blocks, in front of the grass; wired before its creation step,
// which makes them.
Juego1::RastroTiro& Rastro(ActivosEscenaJuego& a) {
    engine::GameObject& objetoRastro = engine::World::Get().CreateObject("RastroTiro");
    objetoRastro.SetActive(false);
    auto& rastro = objetoRastro.AddComponent<Juego1::RastroTiro>();
    rastro._personajes = &a.personajes;
    rastro._spritePunto = Sprite("sprites/honda/punto_trayectoria.svg");
    rastro._ordenPunto = Juego1::kOrdenBloques - 1;
    objetoRastro.SetActive(true);
    return rastro;
}

}  // namespace

void ConstruirEscenaJuego(RecursosJuego& r) {
    ActivosEscenaJuego& a = *r.escenaJuego;
    engine::World& world = engine::World::Get();
    Juego1::LevelManagerSO* catalogo = ApuntarAlJuego(a, r);
    // The level's file is read in full here the first time it is played; one that cannot be read ends
    // the run (CrearRecursos' handler), and no scene is built on it.
    const std::size_t nivel = static_cast<std::size_t>(Juego1::EstadoPartida::Actual().nivel);
    if (nivel < catalogo->nivelesSo.size() && catalogo->nivelesSo.Abrir(nivel)) return;
    ConfigurarCapas();

    engine::GameObject& eventSystem = world.CreateObject("EventSystem");
    eventSystem.AddComponent<engine::EventSystem>();

    auto& controlador = world.CreateObject("ControladorEventos").AddComponent<Juego1::ControladorEventos>();
    controlador._eventosJuegosSo = &a.eventos;

    engine::Camera* lente = nullptr;
    Juego1::Camara& camara = CamaraJuego(lente);
    Juego1::Escenario escenario =
        Juego1::CrearEscenario({.levelManagerSO = catalogo,
                                .assets = Assets(),
                                .recursos = &a.escenario,
                                .camara = lente,
                                .variarPorNivel = true,
                                .pieFondo = Juego1::EncuadreCamara::kBandaSuelo * 0.6f,
                                .corteAlPie = 0.8f});
    Limites();

    const UIJuego ui = ConstruirUI(a, r, controlador, eventSystem);
    Juego1::RastroTiro& rastro = Rastro(a);

    auto& componentes = controlador._eventosComponentes;
    componentes.Agregar(&camara);
    componentes.Agregar(ui.hudScore);
    componentes.Agregar(ui.hudEstrellas);
    componentes.Agregar(ui.hudCoins);
    componentes.Agregar(ui.hudPoderes);
    componentes.Agregar(ui.hudColeccionables);
    componentes.Agregar(ui.hudEnemigos);
    componentes.Agregar(ui.hudPase);
    componentes.Agregar(ui.tutorial);
    componentes.Agregar(&rastro);
    componentes.Agregar(ui.tarjetas);
    componentes.Agregar(escenario.ambiente);
}

}  // namespace escenas
