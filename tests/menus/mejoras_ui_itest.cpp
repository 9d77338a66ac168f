// The upgrades screen in a scene of its own: what a new game shows, buying the steps against the
// wallet, the top level, stored levels out of range, paging, the tabs, and what an upgrade does to the
// next level played.

#include <gtest/gtest.h>

#include "economy/save_fixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/escena_juego.h"
#include "menus/MejorasUI.h"
#include "menus/PlantillasMejoras.h"
#include "world/ContenedorDatos.h"

namespace {

using Juego1::MejorasUI;

// Unit length, so the factor a test multiplies it by is the length of the pull.
const engine::Vec2 kAbajoIzquierda = engine::Vec2{-1.f, -0.6f}.Normalized();

// Runs the upgrades screen on the game scene fixture, so one test can buy on the screen and then
// play a level with the same records and characters.
class Mejoras : public gameplay_test::EscenaJuego {
  protected:
    void SetUp() override {
        EscenaJuego::SetUp();
        // Each index holds its own number as text, enough for the levels 1 to 4 that the screen
        // shows.
        contenedor.numeros = {"0", "1", "2", "3", "4", "5"};
    }
    // The screen over the records as they are, `coins` in the wallet.
    MejorasUI& Abrir(int coins, int nivelHonda = 1, int nivelPersonaje0 = 1) {
        // Loading comes first because the wallet and levels set next must replace whatever the
        // files held, and the screen must be built after both to show them.
        CargarRegistros();
        Juego1::DatosSO::Datos1Juegos()->Data1().Coins() = coins;
        // Set in memory only. The purchase test relies on this: it expects no progress file unless
        // a step is bought.
        d2->Data2().NivelHonda() = nivelHonda;
        (*d2->Data2().NivelesPersonajes())[0] = nivelPersonaje0;
        personajes._personajes = Juego1::PersonajesDesdeAssets(RESORTERA_SOURCE_DIR "/assets");
        engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        MejorasUI& m =
            Juego1::ConstruirMejoras(canvas, RESORTERA_SOURCE_DIR "/assets", personajes, contenedor);
        Frames(1);
        return m;
    }
    static int Coins() { return Juego1::DatosSO::Datos1Juegos()->Data1().Coins(); }
    // The record's slingshot level as stored on disk now.
    int NivelHondaGuardado() const {
        // A second record object reads the file afresh, so a purchase that changed only the record
        // in memory would be caught.
        Juego1::Datos2Juegos leido("progreso.json", 0, Juego1::TamanosProgreso{7, {}, {}});
        leido.CargarDatos();
        return leido.Data2().NivelHonda();
    }

    Juego1::ContenedorDatos contenedor;
};

TEST_F(Mejoras, ANewGameShowsLevelOneAtTheFirstPriceOnTheCharacterTab) {
    MejorasUI& m = Abrir(0);
    EXPECT_EQ(m._textoPrecioPersonaje->GetText(), "100");
    EXPECT_EQ(m._textoNivelPersonaje->GetText(), "1");
    EXPECT_FLOAT_EQ(m._sliderNivelPersonaje->Value(), 1.f);
    EXPECT_FLOAT_EQ(m._sliderNivelHonda->MinValue(), 1.f);
    // The slider spans the levels themselves, 1 to 4, so its value is the level and not a
    // fraction.
    EXPECT_FLOAT_EQ(m._sliderNivelHonda->MaxValue(), 4.f);
    EXPECT_EQ(m._textoPrecioHonda->GetText(), "100");
    EXPECT_TRUE(m._panelPersonaje->ActiveSelf());
    EXPECT_FALSE(m._panelHonda->ActiveSelf());
    EXPECT_FALSE(m._botonAtras->Interactable());
    EXPECT_TRUE(m._botonAdelante->Interactable());
    EXPECT_EQ(m._imagePersonaje->GetSprite(), personajes.SpritePersonajeUI(0));
}

TEST_F(Mejoras, EachStepCostsItsPriceAndIsStoredAtOnce) {
    struct Caso {
        int nivel, coins;
        int nivelDespues, coinsDespues;
        const char* precioDespues;
    };
    // A step costs 100 times the current level. From level 1 with 250 coins, 150 remain and the
    // next price is 200; 199 coins are one short of the step from level 2; 300 at level 3 pay
    // exactly for the top, where the price turns to MAX and 1000 coins buy nothing.
    for (const Caso& c : {Caso{1, 250, 2, 150, "200"}, Caso{1, 100, 2, 0, "200"}, Caso{2, 199, 2, 199, "200"},
                          Caso{3, 300, 4, 0, "MAX"}, Caso{4, 1000, 4, 1000, "MAX"}}) {
        ResetEngine();
        // The file left by the case before would otherwise make the "nothing written" check fail.
        std::filesystem::remove(carpeta / "progreso.json");
        MejorasUI& m = Abrir(c.coins, c.nivel);
        // Calls the handler directly, since at level 4 the button is disabled and a click would
        // not test the handler's own refusal.
        m.BotonMejoraHonda();
        EXPECT_EQ(d2->Data2().NivelHonda(), c.nivelDespues) << c.nivel << " " << c.coins;
        EXPECT_EQ(Coins(), c.coinsDespues);
        EXPECT_EQ(m._textoPrecioHonda->GetText(), c.precioDespues);
        EXPECT_FLOAT_EQ(m._sliderNivelHonda->Value(), static_cast<float>(c.nivelDespues));
        // Only the top level disables the button; with 199 coins at level 2 it stays pressable and
        // the press buys nothing.
        EXPECT_EQ(m._botonMejoraHonda->Interactable(), c.nivelDespues < 4);
        if (c.nivelDespues != c.nivel)
            EXPECT_EQ(NivelHondaGuardado(), c.nivelDespues);
        else
            EXPECT_FALSE(save_test::Exists(carpeta / "progreso.json")) << "nothing bought, nothing written";
        personajes.Clear();
    }
}

TEST_F(Mejoras, AStoredLevelOutOfRangeShowsAsTheNearestEnd) {
    struct Caso {
        int guardado;
        const char* nivel;
        const char* precio;
    };
    // 0 and -3 are treated as level 1, and 9 as the top level.
    for (const Caso& c : {Caso{0, "1", "100"}, Caso{-3, "1", "100"}, Caso{9, "MAX", "MAX"}}) {
        ResetEngine();
        // The progress file is not removed between cases: the stored level is written over the
        // loaded record each time, so an earlier purchase does not leak in.
        MejorasUI& m = Abrir(500, 1, c.guardado);
        EXPECT_EQ(m._textoNivelPersonaje->GetText(), c.nivel) << c.guardado;
        EXPECT_EQ(m._textoPrecioPersonaje->GetText(), c.precio);
        m.BotonMejoraPersonaje();
        // From 500 coins the first step takes 100 and leaves 400; at the top nothing is taken.
        EXPECT_EQ(Coins(), c.guardado >= 4 ? 500 : 400) << "a level below 1 buys the step to 2";
        personajes.Clear();
    }
}

TEST_F(Mejoras, PagingStopsAtBothEndsAndUpgradesTheShownCharacter) {
    MejorasUI& m = Abrir(100);
    const int ultimo = personajes.PersonajeLength() - 1;
    // One click fewer than there are characters, each of which must be accepted, ends on the last
    // page.
    for (int i = 0; i < ultimo; ++i) ASSERT_TRUE(m._botonAdelante->Click());
    EXPECT_EQ(m.IndexPagina(), ultimo);
    EXPECT_FALSE(m._botonAdelante->Interactable());
    EXPECT_TRUE(m._botonAtras->Interactable());
    EXPECT_EQ(m._imagePersonaje->GetSprite(), personajes.SpritePersonajeUI(ultimo));
    // The forward button is already disabled here, so the handler is called directly to prove that
    // it keeps the limit itself.
    m.BotonAdelante();
    EXPECT_EQ(m.IndexPagina(), ultimo) << "no page past the last";
    ASSERT_TRUE(m._botonMejoraPersonaje->Click());
    // The 100 coins pay for one step, which must go to the character on show and leave the first
    // one at level 1.
    EXPECT_EQ((*d2->Data2().NivelesPersonajes())[static_cast<size_t>(ultimo)], 2);
    EXPECT_EQ((*d2->Data2().NivelesPersonajes())[0], 1);
}

TEST_F(Mejoras, SwitchingTabsTwiceReturnsToTheFirstLook) {
    MejorasUI& m = Abrir(0);
    // Gives the tab's scale animation time to finish before its size is compared.
    Frames(30);
    EXPECT_NEAR(m._botonSeleccionHonda->transform().LocalScale().x, 1.1f, 1e-3f)
        << "the other tab is enlarged";
    ASSERT_TRUE(m._botonSeleccionHonda->Click());
    Frames(30);
    EXPECT_TRUE(m._panelHonda->ActiveSelf());
    EXPECT_FALSE(m._panelPersonaje->ActiveSelf());
    // The open tab has a grey icon, normal size and a disabled button; the other is white,
    // enlarged to 1.1 and pressable.
    EXPECT_EQ(m._iconoBotonHonda->GetColor(), MejorasUI::_colorGris);
    EXPECT_EQ(m._iconoBotonPersonajes->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(m._botonSeleccionHonda->Interactable());
    EXPECT_NEAR(m._botonSeleccionHonda->transform().LocalScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(m._botonSeleccionPersonajes->transform().LocalScale().x, 1.1f, 1e-3f);
    ASSERT_TRUE(m._botonSeleccionPersonajes->Click());
    Frames(30);
    EXPECT_TRUE(m._panelPersonaje->ActiveSelf());
    EXPECT_FALSE(m._panelHonda->ActiveSelf());
    EXPECT_EQ(m._iconoBotonPersonajes->GetColor(), MejorasUI::_colorGris);
    EXPECT_EQ(m._iconoBotonHonda->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(m._botonSeleccionPersonajes->Interactable());
    EXPECT_NEAR(m._botonSeleccionPersonajes->transform().LocalScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(m._botonSeleccionHonda->transform().LocalScale().x, 1.1f, 1e-3f);
}

// Bought on the screen, played in the next level: the slingshot's full pull and the character's mass.
TEST_F(Mejoras, UpgradesBoughtOnTheScreenShapeTheNextLevel) {
    // Exactly two first steps at 100 each: one for the first character, which the screen opens on,
    // and one for the slingshot.
    MejorasUI& m = Abrir(200);
    ASSERT_TRUE(m._botonMejoraPersonaje->Click());
    ASSERT_TRUE(m._botonSeleccionHonda->Click());
    ASSERT_TRUE(m._botonMejoraHonda->Click());
    EXPECT_EQ(Coins(), 0);
    personajes.Clear();
    // The screen's objects go before the game scene is built; the purchases survive because they
    // were stored in the files.
    engine::World::Get().Clear();

    catalogo.nivelesSo[0] = gameplay_test::Nivel(1, {gameplay_test::Espera(-15.f)});
    Construir();  // reloads the records from their files
    ASSERT_TRUE(EsperarPouch());
    Juego1::Personaje* p = Tirar(kAbajoIzquierda * 6.f);
    ASSERT_NE(p, nullptr);
    // Speed and mass are both read from the launched character, so the slingshot's level and the
    // character's level are each seen to reach play.
    EXPECT_NEAR(p->_rb->Velocity().Length(), 30.f, 1e-3f);
    EXPECT_FLOAT_EQ(p->_rb->Mass(), 1.25f);
}

}  // namespace
