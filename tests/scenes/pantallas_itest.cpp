// Every screen of both games at the shapes of real screens (16:9, a 20:9 phone, 4:3 and a small
// 1280x720 window), checked from the UI's own layout: texts inside their boxes and the screen, clear of
// each other, of icons and frames, and readable against what is behind them (support/Maquetacion.h).
// Spanish at every shape; English at the widest and the narrowest canvas, and the long test language
// (every text 40 % longer) at the narrowest, where a longer text runs out of room first. The long
// language checks layout alone, so the sanitizer builds leave it to the release run.
// With RESORTERA_CAPTURAS=DIR set, each screen is also written there as a PNG to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "core/EstadoPartida.h"
#include "core/Textos.h"
#include "economy/DatosSO.h"
#include "economy/save_fixture.h"
#include "editor/ArchivoNivel.h"
#include "editor/MisNiveles.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PressButton.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RewardedAds.h"
#include "engine/render/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "gameplay/PoolPersonajeSO.h"
#include "gameplay/UIManagerJuego.h"
#include "scenes/EscenaSeleccion.h"
#include "scenes/Escenas.h"
#include "scenes/SingletonManager.h"
#include "support/EngineFixture.h"
#include "support/Maquetacion.h"
#include "support/Recursos.h"
#include "world/Enemy.h"
#include "world/LevelManagerSO.h"

namespace {

// The name ends up in PNG file names and in the test's name, so it must keep to letters, digits
// and underscores: 16x9, not 16:9.
struct Forma {
    const char* nombre;
    int ancho, alto;
};
constexpr Forma kFormas[] = {
    {"16x9", 1920, 1080}, {"20x9", 2400, 1080}, {"4x3", 1440, 1080}, {"720p", 1280, 720}};

// An inactive object ends the descent, so enemies below it are left out even when they are active
// themselves.
void Enemigos(engine::GameObject& o, std::vector<Juego1::Enemy*>& out) {
    if (!o.ActiveSelf()) return;
    if (auto* e = o.GetComponent<Juego1::Enemy>()) out.push_back(e);
    for (engine::Transform* t : o.transform().Children()) Enemigos(t->Owner(), out);
}

struct Caso {
    int juego;
    Forma forma;
    const char* idioma;
};
// GoogleTest finds this by argument lookup and uses it to describe the case in failure messages.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << "game " << c.juego << " at " << c.forma.ancho << "x" << c.forma.alto << " in " << c.idioma;
}

class Pantallas : public testing_support::EngineFixture, public ::testing::WithParamInterface<Caso> {
  protected:
    // The display takes the case's shape and the texts its language before the first scene loads,
    // so every screen is built under both. The data folder is a temporary one of this test, which
    // keeps saves from passing between cases.
    void SetUp() override {
        EngineFixture::SetUp();
        const Forma f = GetParam().forma;
        ASSERT_TRUE(engine::Display::OpenHeadless(f.ancho, f.alto));
        engine::Input::Install();
        engine::EventSystem::Install();
        engine::Tweens::Install();
        engine::Physics::Install();
        engine::RewardedAds::Get().Reset();
        ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
        ASSERT_TRUE(Juego1::textos::PonerIdioma(GetParam().idioma));
        std::string error;
        recursos = testing_support::RecursosDelContenido(error);
        ASSERT_NE(recursos, nullptr) << error;
        Juego1::SingletonManager::CargadoEditor();
        escenas::RegistrarEscenas(*recursos);
        engine::World::Get().LoadScene(escenas::kSeleccion);
        Frames(70);
        // Stays empty when the variable is not set, which Revisar takes as no PNG wanted.
        if (const char* d = std::getenv("RESORTERA_CAPTURAS")) carpeta = d;
    }
    void TearDown() override {
        // The engine context goes first; then language, ads, sprite cache and display are put back
        // by hand, so the next case does not inherit this one's.
        EngineFixture::TearDown();
        Juego1::textos::PonerIdioma(Juego1::textos::kEspanol);
        engine::RewardedAds::Get().Reset();
        engine::Sprite::ClearCache();
        engine::Display::Close();
    }

    // The default of 40 frames gives a panel about 0.67 s to settle before it is checked. A failed
    // ASSERT leaves only this method, so the test body still goes on to its next step.
    void Pulsar(const std::string& nombre, int cuadros = 40) {
        ASSERT_TRUE(engine::PressButton(nombre)) << nombre;
        Frames(cuadros);
    }

    // Checks the screen as it stands; `nombre` names it in the faults and the PNG.
    void Revisar(const std::string& nombre) {
        SCOPED_TRACE(nombre);
        engine::ImageRGBA conTextos, sinTextos;
        ASSERT_TRUE(engine::Renderer::ReadFrame(conTextos));  // lays the texts out
        std::vector<engine::Text*> textos;
        for (const engine::UIDrawn& d : engine::UI::Drawn())
            if (auto* t = dynamic_cast<engine::Text*>(d.graphic); t && t->Enabled()) textos.push_back(t);
        // The second frame is drawn without texts so that contrast is measured against what lies
        // behind the letters and not against the letters themselves.
        for (engine::Text* t : textos) t->SetEnabled(false);
        ASSERT_TRUE(engine::Renderer::ReadFrame(sinTextos));
        // They must be back on before the check, which reads the drawn texts again. Only those
        // collected above are touched, so a text the game had disabled stays disabled.
        for (engine::Text* t : textos) t->SetEnabled(true);
        // Each fault is a non-fatal failure, so one run reports them all and still visits the
        // later screens.
        for (const std::string& f : testing_support::RevisarMaquetacion(sinTextos)) ADD_FAILURE() << f;
        if (carpeta.empty()) return;
        const Caso c = GetParam();
        const std::string ruta = carpeta + "/juego" + std::to_string(c.juego) + "_" + c.forma.nombre + "_" +
                                 c.idioma + "_" + nombre + ".png";
        EXPECT_TRUE(engine::Renderer::CaptureFrame(ruta));
    }

    // Nine saved levels, so "Mis niveles" has a full page and a second one; some won, some proven.
    void GuardarMisNiveles() {
        auto leido = editor::LeerArchivoNivel(
            std::string(RESORTERA_TEST_DIR) + "/e2e/niveles_propios/torre.json", recursos->contenido);
        ASSERT_TRUE(std::holds_alternative<editor::ArchivoNivel>(leido));
        editor::ArchivoNivel a = std::get<editor::ArchivoNivel>(std::move(leido));
        const editor::MisNiveles mis(engine::DataFolder(), recursos->contenido);
        // Odd numbers get a proof and multiples of three get points, so the page mixes the states:
        // level 3 has both, with 40000 + 3000 = 43000 points, level 6 has points alone, level 1 a
        // proof alone and level 2 neither.
        for (int i = 1; i <= 9; ++i) {
            a.nombre = "Torre pegada " + std::to_string(i);
            const editor::Tiro tiro{.t = 2.0, .angulo = 5.0, .tiron = 2.6, .toque = std::nullopt};
            a.prueba = i % 2 ? std::optional(editor::Prueba{{tiro}, {tiro}, 52200}) : std::nullopt;
            // The same id files the level and its points, so the two stay paired; the number in
            // the name keeps the nine ids apart.
            const std::string id = editor::IdDeNombre(a.nombre);
            ASSERT_EQ(mis.Guardar(id, a), "");
            if (i % 3 == 0) {
                ASSERT_EQ(editor::GuardarPuntos(engine::DataFolder(), id, 40000 + 1000 * i), "");
            }
        }
    }

    save_test::TempFolder folder;
    std::unique_ptr<escenas::RecursosJuego> recursos;
    std::string carpeta;
};

TEST_P(Pantallas, EveryScreenReadsCleanly) {
#if defined(__SANITIZE_ADDRESS__)
    // Comparing through std::string compares the characters; two const char pointers would compare
    // addresses.
    if (GetParam().idioma == std::string(Juego1::textos::kLargo)) GTEST_SKIP() << "layout only: release";
#endif
    const int juego = GetParam().juego;
    // The selection screen comes before a game is chosen, so the cases of game 1 cover it for
    // both.
    if (juego == 1) {
        Revisar("seleccion");
        Pulsar("BotonSalir");
        Revisar("salir");
        Pulsar("BotonCancelarSalir");
    }
    // Without a level this opens the game at its first screens; further down, level 0 goes
    // straight into play.
    escenas::ElegirDesdeLineaDeOrdenes(juego, std::nullopt);
    Frames(90);
    Revisar("privacidad");
    Pulsar("BotonAceptarPrivacidad", 70);
    Revisar("menu");
    // Each row is opened from the menu and closed back to it. The maps row has no closing button
    // because the steps after the loop carry on from that screen, so it has to stay last.
    const struct {
        const char* abrir;
        const char* nombre;
        const char* cerrar;
    } pantallas[] = {
        {"BotonTienda", "tienda", "BotonAtras"},
        {"BotonOpciones", "opciones", "BotonAtras"},
        {"BotonPoderes", "poderes", "BotonSalirTiendaPoderes"},
        {"BotonMejoras", "mejoras", "BotonAtras"},
        {"BotonPase", "pase", "BotonSalirPase"},
        {"BotonMisiones", "misiones", "BotonSalirMisiones"},
        {"BotonMapas", "mapas", nullptr},
    };
    for (const auto& p : pantallas) {
        Pulsar(p.abrir);
        Revisar(p.nombre);
        if (p.cerrar) Pulsar(p.cerrar);
    }
    Pulsar("BotonMapa0");
    Revisar("niveles");
    // Two steps back, from the levels to the maps and from there to the menu, where BotonMejoras
    // is.
    Pulsar("BotonAtras");
    Pulsar("BotonAtras");
    Pulsar("BotonMejoras");
    Pulsar("BotonSeleccion1");
    Revisar("mejoras_honda");
    Pulsar("BotonAtras");
    Pulsar("BotonCrear", 120);
    Revisar("editor");
    Pulsar("BotonMisNiveles");
    Revisar("mis_niveles");
    Pulsar("BotonCerrarMisNiveles");
    // Saved while the panel is closed: the list was checked before these levels existed, and
    // reopening it shows them.
    GuardarMisNiveles();
    Pulsar("BotonMisNiveles");
    Revisar("mis_niveles_lleno");
    Pulsar("BotonMisNivelesAdelante");
    Revisar("mis_niveles_pagina2");
    Pulsar("BotonCerrarMisNiveles");

    escenas::ElegirDesdeLineaDeOrdenes(juego, 0);
    Frames(150);
    Revisar("nivel");
    Pulsar("BotonTiendaPoderes");
    Revisar("tienda_nivel");
    Pulsar("BotonSalirTiendaPoderes");
    Pulsar("BotonPausa");
    Revisar("pausa");
    Pulsar("BotonReanudar");
    // No character left and enemies standing: the lose panel comes when the lose check runs out.
    Juego1::EstadoPartida::Actual().count = -1;
    Juego1::EstadoPartida::Actual().uI->Perdiste();
    // 780 frames, or 13 s of game time, to outlast the lose check.
    Frames(13 * 60);
    Revisar("perdiste");
    Pulsar("BotonReiniciar", 150);
    // Gathered after the restart, so the pointers belong to the new run, and completely before the
    // first Enemigo call, so the tree is not walked while enemies are being defeated.
    std::vector<Juego1::Enemy*> enemigos;
    for (engine::GameObject* r : engine::World::Get().Roots()) Enemigos(*r, enemigos);
    for (Juego1::Enemy* e : enemigos) e->Enemigo();
    Frames(120);
    Revisar("ganaste");
    Pulsar("BotonSiguiente", 120);
    Revisar("resultados");
}

// Seven cases for each game, four in Spanish, two in English and one in the long language: 14 in
// all. The shapes are picked by index, so reordering kFormas changes which ones English and the
// long language use.
std::vector<Caso> Casos() {
    std::vector<Caso> c;
    for (int juego : {1, 2}) {
        for (const Forma& f : kFormas) c.push_back({juego, f, Juego1::textos::kEspanol});
        for (const Forma& f : {kFormas[0], kFormas[2]}) c.push_back({juego, f, Juego1::textos::kIngles});
        c.push_back({juego, kFormas[2], Juego1::textos::kLargo});
    }
    return c;
}

INSTANTIATE_TEST_SUITE_P(Formas, Pantallas, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so a hyphen in the language code is replaced. Game, shape and
                             // language together keep the names unique, which it also requires.
                             std::string idioma = i.param.idioma;
                             for (char& ch : idioma)
                                 if (ch == '-') ch = '_';
                             return "Juego" + std::to_string(i.param.juego) + "_" + i.param.forma.nombre +
                                    "_" + idioma;
                         });

}  // namespace
