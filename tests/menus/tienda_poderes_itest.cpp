// The powers shop panel in a menu scene of its own: built hidden under the menu's shop parent, opened
// from the main menu, its cards, its packs against the wallet, and what a purchase writes.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/EstadoPartida.h"
#include "economy/save_fixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "gameplay/gameplay_fixture.h"
#include "hud/HudCoins.h"
#include "hud/MenuUIPoderesJuegosSO.h"
#include "hud/UIPoderes.h"
#include "menus/PlantillasTienda.h"
#include "menus/UIMenuPoderes.h"

namespace {

using Juego1::UIPoderes;

class Tienda : public gameplay_test::GameplayFixture {
  protected:
    // The menu scene: a canvas with the main menu and the shops' parent; `coins` in the wallet and
    // `cantidades` owned.
    UIPoderes& Abrir(int coins, std::vector<int> cantidades = {0, 0, 0, 0, 0}) {
        CargarRegistros();
        // Coins() and CantidadPoderes() return references, so these assignments change the loaded
        // records in memory and save nothing. A record file that a test finds later was therefore
        // written by the purchase.
        Juego1::DatosSO::Datos1Juegos()->Data1().Coins() = coins;
        d2->Data2().CantidadPoderes() = cantidades;
        Juego1::ConfigurarTiendaPoderes(juego, RESORTERA_SOURCE_DIR "/assets", "");
        compartida._menuUIPoderesJuegosSo = {&juego};
        engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas");
        // The canvas stays inactive while components are added and their pointers filled in, and
        // goes active only when the wiring is complete, so the first frame runs over a finished
        // scene.
        canvas.SetActive(false);
        canvas.AddComponent<engine::Canvas>();
        menu = &engine::CreateStretchedElement(canvas, "MenuPrincipal").gameObject();
        engine::GameObject& tiendas = engine::CreateStretchedElement(canvas, "Tiendas").gameObject();
        entrada = &canvas.AddComponent<Juego1::UIMenuPoderes>();
        entrada->_menuPrincipal = menu;
        entrada->_tiendaJuegos = &tiendas;
        entrada->menuUIPoderesSO = &compartida;
        canvas.AddComponent<Juego1::HudCoins>()._coinsText =
            &engine::AddLabel(engine::CreateUIElement(canvas, "TextoCoins", {}), "", 40.f);
        canvas.SetActive(true);
        Frames(1);
        EXPECT_NE(compartida.GetParentTiendaPoderes(), nullptr);
        EXPECT_FALSE(compartida.GetParentTiendaPoderes()->ActiveSelf()) << "built hidden";
        EXPECT_EQ(compartida.GetParentTiendaPoderes()->Name(), "TiendaPoderesJuego");
        // One frame after activation the panel must exist but be hidden. The menu's own handler
        // opens it, and a second frame runs before the test gets it.
        entrada->BotonComprarPoderes();
        Frames(1);
        return *juego.uIPoderes;
    }
    static std::vector<bool> Paquetes(const UIPoderes& u) {
        std::vector<bool> v;
        for (auto* b : u._botonesCompra) v.push_back(b->Interactable());
        return v;
    }

    Juego1::MenuUIPoderesJuegosSO juego;
    Juego1::MenuUIPoderesSO compartida;
    engine::GameObject* menu = nullptr;
    Juego1::UIMenuPoderes* entrada = nullptr;
};

TEST_F(Tienda, PacksAreOnSaleExactlyWhenTheCoinsReachTheirPrice) {
    struct Caso {
        int coins;
        std::vector<bool> aLaVenta;
    };
    // 99 and 100 sit on either side of the first price. At 500 three packs are on sale, the 250
    // one among them; the fourth costs more than 500 and at most 1000.
    for (const Caso& c : {Caso{99, {false, false, false, false}}, Caso{100, {true, false, false, false}},
                          Caso{500, {true, true, true, false}}, Caso{1000, {true, true, true, true}}}) {
        // Each pass builds a whole scene over the same juego and compartida, so the former one has
        // to go before Abrir checks for a hidden panel.
        ResetEngine();
        UIPoderes& u = Abrir(c.coins);
        EXPECT_EQ(Paquetes(u), c.aLaVenta) << c.coins;
    }
}

TEST_F(Tienda, BuyingWithExactlyThePriceLeavesNoCoinsAndWritesBothRecords) {
    // The first pack costs 100 and holds 5: 100 - 100 leaves 0 coins, and 2 + 5 makes 7 owned.
    UIPoderes& u = Abrir(100, {2, 0, 0, 0, 0});
    EXPECT_FALSE(menu->ActiveSelf()) << "the main menu hides while the shop is open";
    ASSERT_TRUE(u._botonesCompra[0]->Click());
    EXPECT_EQ(Juego1::DatosSO::Datos1Juegos()->Data1().Coins(), 0);
    EXPECT_EQ(d2->Data2().CantidadPoderes()[0], 7);
    EXPECT_EQ(u._cantidadPoderesTexto[0]->GetText(), "7");
    EXPECT_EQ(Paquetes(u), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Juego1::EstadoPartida::Actual().hudCoins->_coinsText->GetText(), "0");
    EXPECT_TRUE(save_test::Exists(carpeta / "Datos1.json"));
    // A second record object loads the file from disk, so this 7 cannot come from the copy that d2
    // holds in memory.
    Juego1::Datos2Juegos leido("progreso.json", 0, Juego1::TamanosProgreso{7, {}, {}});
    leido.CargarDatos();
    EXPECT_EQ(leido.Data2().CantidadPoderes()[0], 7);
}

TEST_F(Tienda, BuyingBelowThePriceChangesNothingAndWritesNothing) {
    UIPoderes& u = Abrir(240, {1, 1, 1, 0, 0});
    // 240 covers the 100 pack but is 10 short of this one. The handler is called directly because
    // the button of a pack that is off sale is not interactable, and the handler must refuse on
    // its own.
    u.BotonComprarProducto(1);  // 250
    u.BotonComprarProducto(7);  // no such pack
    EXPECT_EQ(Juego1::DatosSO::Datos1Juegos()->Data1().Coins(), 240);
    EXPECT_EQ(d2->Data2().CantidadPoderes(), (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_FALSE(save_test::Exists(carpeta / "Datos1.json"));
    EXPECT_FALSE(save_test::Exists(carpeta / "progreso.json"));
}

TEST_F(Tienda, ACardShowsItsPowerGreyedAndFreesTheOneBefore) {
    UIPoderes& u = Abrir(1000);
    EXPECT_FALSE(u._botonesCarta[0]->Interactable());
    EXPECT_EQ(u._imageIcono[0]->GetColor(), UIPoderes::_colorGris);
    // Power 0 is on show after opening. Clicking card 2 has to move both marks, the disabled
    // button and the grey icon, and free card 0 again.
    ASSERT_TRUE(u._botonesCarta[2]->Click());
    EXPECT_EQ(u.IndexPagina(), 2);
    EXPECT_TRUE(u._botonesCarta[0]->Interactable());
    EXPECT_EQ(u._imageIcono[0]->GetColor(), UIPoderes::_colorNormal);
    EXPECT_FALSE(u._botonesCarta[2]->Interactable());
    EXPECT_EQ(u._imageIcono[2]->GetColor(), UIPoderes::_colorGris);
    EXPECT_EQ(u._spriteTipoDePoder[3]->GetSprite(), juego.spritesUIPoderes[2]);
    EXPECT_EQ(u._spritesFondosPoderes[0]->GetSprite(), juego.spritesFondosUIPoderes[2]);
    // The pack is credited to the power on show, not to the pack's own index: button 3 adds 100 to
    // entry 2.
    ASSERT_TRUE(u._botonesCompra[3]->Click());
    EXPECT_EQ(d2->Data2().CantidadPoderes(), (std::vector<int>{0, 0, 100, 0, 0}));
}

TEST_F(Tienda, ARewardPaidElsewhereRefreshesItsCountWhateverPowerIsOnShow) {
    UIPoderes& u = Abrir(0);
    d2->Data2().CantidadPoderes()[2] = 5;  // a pass reward
    u.ActualizarTextos(2);
    EXPECT_EQ(u._cantidadPoderesTexto[2]->GetText(), "5");
    EXPECT_EQ(u.IndexPagina(), 0);
}

TEST_F(Tienda, LeavingHidesTheShopAndShowsTheMainMenu) {
    UIPoderes& u = Abrir(0);
    ASSERT_TRUE(u.botonSalir->Click());
    EXPECT_FALSE(compartida.GetParentTiendaPoderes()->ActiveSelf());
    EXPECT_TRUE(menu->ActiveSelf());
    // Clearing the shared object also reaches juego, through the list set in Abrir, so neither
    // keeps a pointer to the panel.
    compartida.Clear();
    EXPECT_EQ(juego.uIPoderes, nullptr);
    EXPECT_EQ(compartida.GetParentTiendaPoderes(), nullptr);
}

}  // namespace
