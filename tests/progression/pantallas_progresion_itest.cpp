#include <gtest/gtest.h>

#include <cstdio>
#include <variant>

#include "content/ContentLoader.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PressButton.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "hud/HudCoins.h"
#include "hud/IActualizarPoderes.h"
#include "progression/Misiones.h"
#include "progression/PaseDeBatalla.h"
#include "progression/PlantillasProgresion.h"
#include "progression/progresion_fixture.h"

namespace {

// The powers shop as the rewards see it: which count labels they asked to refresh.
struct TiendaPoderes : Juego1::IActualizarPoderes {
    // Kept in call order and with repeats, so a test can tell a missing refresh from a doubled
    // one.
    std::vector<int> actualizados;
    void ActualizarTextos(int index) override { actualizados.push_back(index); }
};

// Game 1's pass and missions screens, built from the shipped content in a menu-like scene of their
// own: a main menu holding the two entry buttons, the screens over it.
class PantallasTest : public progresion_test::ProgresionFixture {
  protected:
    // The display is opened before the renderer and the event system are installed, and the
    // records are sized last, once the content has told how many levels, missions and requirements
    // there are.
    void SetUp() override {
        ProgresionFixture::SetUp();
        const engine::Result<> abierto = engine::Display::OpenHeadless(1920, 1080);
        ASSERT_TRUE(abierto.Ok()) << abierto.error;
        engine::Renderer::Install();
        engine::EventSystem::Install();
        auto cargado = content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir(),
                                            {.comprobarSprites = false});
        ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(cargado));
        // The registry is moved to the heap and kept by the fixture, because the pass and missions
        // pointers taken next refer to objects inside it.
        registro = std::make_unique<content::ContentRegistry>(
            std::move(std::get<content::ContentRegistry>(cargado)));
        pase = &registro->PaseDeBatalla(0);
        misiones = &registro->Misiones(0);
        // Both systems report to the same recorder, so a power reward from either one shows up in
        // one list.
        pase->_menuUIPoderesJuegosSO = &tienda;
        misiones->_menuUIPoderesJuegosSO = &tienda;
        CargarRegistros(static_cast<int>(pase->listaPaseDeBatallaGratis.size()),
                        static_cast<int>(misiones->listaMisionesSo.size()),
                        static_cast<int>(misiones->misionesRequisitos.size()));
    }
    // The registry goes first and the display closes last, after the base fixture and the sprite
    // cache have let go of what they hold.
    void TearDown() override {
        registro.reset();
        ProgresionFixture::TearDown();
        engine::Sprite::ClearCache();
        engine::Display::Close();
    }
    // Stored progress must be set before this call, because the first frame already fills the
    // entry badges from it.
    void Abrir() {
        engine::World& w = engine::World::Get();
        w.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = w.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        menu = &w.CreateObject("MenuPrincipal", &canvas);
        const std::string a = RESORTERA_SOURCE_DIR "/assets";
        // Both entry buttons are children of the menu, so they disappear with it while a screen is
        // open.
        engine::Button& botonPase =
            Juego1::CrearBotonPase(*menu, {{0, 0}, {0, 0}, {120, 140}, {160, 160}}, a);
        engine::Button& botonMisiones =
            Juego1::CrearBotonMisiones(*menu, {{0, 0}, {0, 0}, {320, 140}, {160, 160}}, a);
        hudCoins = &canvas.AddComponent<Juego1::HudCoins>();
        Juego1::ConfigPantallaProgresion c{a, &registro->ContenedorDatos(), &botonPase, menu, nullptr};
        p = &Juego1::ConstruirPaseDeBatalla(canvas, *pase, c);
        // The same configuration serves both screens; only the entry button changes between the
        // two builds.
        c.botonEntrada = &botonMisiones;
        m = &Juego1::ConstruirMisiones(canvas, *misiones, c);
        Frames(1);
    }
    // Returns false when no such button can be pressed, which tests use to prove that a slot is
    // locked or already claimed. Two frames then run so the press takes effect before anything is
    // checked.
    bool Pulsar(const char* nombre) {
        const bool hay = engine::PressButton(nombre).Ok();
        Frames(2);
        return hay;
    }
    // A null pointer counts as not visible, and so does an active object under a hidden parent.
    static bool Visible(engine::Component* c) { return c && c->gameObject().ActiveInHierarchy(); }
    static bool Visible(engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
    // The badge sits on the entry button, out of sight while its screen is open.
    int Insignia(engine::Image* imagen, engine::Text* texto) const {
        // Reads the badge's own flag and not its visibility in the hierarchy, since the menu above
        // it is hidden while a screen is open. A switched-off badge counts as 0.
        return imagen->gameObject().ActiveSelf() ? std::stoi(texto->GetText()) : 0;
    }
    int InsigniaPase() const { return Insignia(p->_imageMensajeReclamar, p->_textoCantidadReclamar); }
    int InsigniaMisiones() const { return Insignia(m->_imageMensajeReclamar, m->_textoCantidadReclamar); }
    // Saves a picture to the test's temporary folder for a person to look at. Only the capture
    // itself is checked; the image is not compared with anything.
    static void Foto(const std::string& nombre) {
        const std::string ruta = ::testing::TempDir() + "resortera_" + nombre + ".png";
        EXPECT_TRUE(engine::Renderer::CaptureFrame(ruta));
        std::printf("screenshot: %s\n", ruta.c_str());
    }

    // Owns the content that the next two pointers refer to, so they are valid only while it lives.
    std::unique_ptr<content::ContentRegistry> registro;
    Juego1::PaseDeBatallaSo* pase = nullptr;
    Juego1::MisionesSo* misiones = nullptr;
    TiendaPoderes tienda;
    engine::GameObject* menu = nullptr;
    Juego1::HudCoins* hudCoins = nullptr;
    Juego1::PaseDeBatalla* p = nullptr;
    Juego1::Misiones* m = nullptr;
};

TEST_F(PantallasTest, AFreshPassOffersLevelOnesTwoRewardsAndPaysEachClaimOnce) {
    Abrir();
    EXPECT_EQ(InsigniaPase(), 2);
    ASSERT_TRUE(Pulsar("BotonPase"));
    EXPECT_TRUE(Visible(p->_menuPaseDeBatalla));
    EXPECT_FALSE(Visible(menu));
    Foto("pase_nuevo");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Visible(p->_gratis._botonesReclamar[static_cast<size_t>(i)]), i == 0) << i;
        EXPECT_EQ(Visible(p->_gratis._block[static_cast<size_t>(i)]), i > 0) << i;
    }
    // Level 1's free reward is 25 coins: paid, written with the claim, the slot greyed and checked.
    ASSERT_TRUE(Pulsar("BotonReclamarGratis0"));
    EXPECT_EQ(Wallet().Coins(), 25);
    EXPECT_EQ(CoinsGuardados(), 25);
    EXPECT_TRUE(Guardado().ProductosReclamados()->productosReclamadosGratis[0]);
    EXPECT_TRUE(Visible(p->_gratis._imageCheck[0]));
    EXPECT_FALSE(Visible(p->_gratis._botonesReclamar[0]));
    EXPECT_EQ(p->_gratis._casillasImage[0]->GetColor().r, 0.7f);
    EXPECT_EQ(hudCoins->_coinsText, nullptr);  // (no counters in this scene: the refresh is skipped)
    // A second claim, a press on a locked slot, a claim from code of a locked slot: nothing more.
    EXPECT_FALSE(Pulsar("BotonReclamarGratis0"));
    EXPECT_FALSE(Pulsar("BotonReclamarGratis1"));
    p->ActivarRecompensaGratis(0);
    p->ActivarRecompensaGratis(1);
    EXPECT_EQ(Wallet().Coins(), 25);
    EXPECT_EQ(Progreso().CantidadPoderes()[0], 0) << "level 2's laser is not reached";
    EXPECT_FALSE(Progreso().ProductosReclamados()->productosReclamadosGratis[1]);
    EXPECT_EQ(InsigniaPase(), 2);  // recounted only when the screen closes
    ASSERT_TRUE(Pulsar("BotonReclamarPago0"));
    EXPECT_EQ(Wallet().Coins(), 75);  // the premium reward of level 1: 50 coins
    ASSERT_TRUE(Pulsar("BotonSalirPase"));
    EXPECT_EQ(InsigniaPase(), 0);
    EXPECT_TRUE(Visible(menu));
    EXPECT_FALSE(Visible(p->_menuPaseDeBatalla));
}

TEST_F(PantallasTest, ThePageShowsReachedLevelsAndTheForwardButtonStopsAtTheLastPage) {
    Progreso().Nivel() = 3;
    Progreso().ExpActual() = 120;
    Abrir();
    ASSERT_TRUE(Pulsar("BotonPase"));
    EXPECT_FLOAT_EQ(p->_sliderNivelPaseDeBatalla->Value(), 0.5f);
    EXPECT_FLOAT_EQ(p->_sliderNivelFill->Value(), 120.f);
    EXPECT_EQ(p->_textoExperiencia->GetText(), "120/200");
    EXPECT_EQ(InsigniaPase(), 6);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Visible(p->_pago._block[static_cast<size_t>(i)]), i >= 3) << i;
    // Level 2's premium reward is a pack of two trajectory lasers: the shop's label is refreshed.
    ASSERT_TRUE(Pulsar("BotonReclamarPago1"));
    EXPECT_EQ(Progreso().CantidadPoderes()[0], 2);
    EXPECT_EQ(Guardado().CantidadPoderes()[0], 2);
    EXPECT_EQ(tienda.actualizados, (std::vector<int>{0}));
    Seconds(0.5f);  // the claim buttons have grown in
    Foto("pase_nivel3");

    EXPECT_FALSE(p->_botonAtras->Interactable());
    for (int pagina = 1; pagina <= 4; ++pagina) {
        ASSERT_TRUE(Pulsar("BotonPaseAdelante")) << pagina;
        EXPECT_EQ(p->_indexPagina, 5 * pagina);
    }
    EXPECT_FALSE(p->_botonAdelante->Interactable());
    EXPECT_TRUE(p->_botonAtras->Interactable());
    p->CambiarPagina(5);  // the 25 levels fill five pages exactly: there is no sixth
    EXPECT_EQ(p->_indexPagina, 20);
    EXPECT_EQ(p->_textoNivelesPaseBatalla[4]->GetText(), "25");
    EXPECT_FLOAT_EQ(p->_sliderNivelPaseDeBatalla->Value(), 0.f);
    EXPECT_FALSE(Pulsar("BotonReclamarGratis0"));  // level 21 is not reached
}

// Level 5 of the pass pays diamonds, 2 free and 5 premium, and no coins.
TEST_F(PantallasTest, ADiamondRewardPaysDiamonds) {
    Progreso().Nivel() = 5;
    Abrir();
    ASSERT_TRUE(Pulsar("BotonPase"));
    ASSERT_TRUE(Pulsar("BotonReclamarGratis4"));
    ASSERT_TRUE(Pulsar("BotonReclamarPago4"));
    EXPECT_EQ(Wallet().Diamantes(), 7);
    EXPECT_EQ(Wallet().Coins(), 0);
}

// Progress of 30 passes the glass goal of 25 and counts towards the goal of 50 as well, so a
// single mission is claimable while the next one shows 30/50.
TEST_F(PantallasTest, ACompleteMissionComesFirstAndPaysItsClaimOnce) {
    Progreso().Misiones()->progresoQuest = {30, 3, 0, 0, 0};  // glass past its first goal (25)
    Abrir();
    EXPECT_EQ(InsigniaMisiones(), 1);
    ASSERT_TRUE(Pulsar("BotonMisiones"));
    EXPECT_TRUE(Visible(m->_menuMisiones));
    EXPECT_TRUE(Visible(m->_misionAReclamar[0]));
    EXPECT_EQ(m->_textoTituloRequisito[0]->GetText(), "Destruye 25 bloques de vidrio");
    EXPECT_EQ(m->_textoCantidadAReclamar[0]->GetText(), "x100");
    EXPECT_TRUE(Visible(m->_misionEnProgreso[1]));
    EXPECT_EQ(m->_textoCantidadMision[1]->GetText(), "30/50");  // the next glass goal advanced with it
    Foto("misiones");

    ASSERT_TRUE(Pulsar("BotonReclamarMision0"));
    EXPECT_EQ(Wallet().Coins(), 100);
    EXPECT_EQ(CoinsGuardados(), 100);
    EXPECT_TRUE(Guardado().Misiones()->misionesReclamadas[0]);
    // A claimed mission stays in the leading group, so slot 0 still shows it and its button can no
    // longer be pressed.
    EXPECT_TRUE(Visible(m->_reclamado[0]));  // still first, now claimed
    EXPECT_EQ(InsigniaMisiones(), 0);
    EXPECT_FALSE(Pulsar("BotonReclamarMision0"));
    // Called from code, the claim must also refuse a mission already claimed and one still in
    // progress; the wallet stays at 100.
    m->BotonReclamar(0);
    m->BotonReclamar(1);  // in progress: nothing to claim
    EXPECT_EQ(Wallet().Coins(), 100);
    Foto("misiones_reclamada");
}

// Four missions fit on a page, so three presses move the first index through 4 and 8 to 12, and 12
// + 4 reaches the sixteenth mission.
TEST_F(PantallasTest, SixteenMissionsMakeFourPagesAndTheLastOneStopsTheForwardButton) {
    Abrir();
    ASSERT_TRUE(Pulsar("BotonMisiones"));
    for (int pagina = 1; pagina <= 3; ++pagina) ASSERT_TRUE(Pulsar("BotonMisionesAdelante")) << pagina;
    EXPECT_EQ(m->_indexPagina, 12);
    EXPECT_FALSE(m->_botonAdelante->Interactable());
    // Sixteen divides evenly by four, so the last page has no empty slot to hide.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Visible(m->_slots[static_cast<size_t>(i)])) << i;
    ASSERT_TRUE(Pulsar("BotonSalirMisiones"));
    EXPECT_TRUE(Visible(menu));
}

}  // namespace
