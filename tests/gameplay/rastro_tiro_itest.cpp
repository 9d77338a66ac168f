// The last shot's trace in a real scene: dots along the flight up to its first contact, kept until the
// next launch, which starts its own; none with the option off.

#include <gtest/gtest.h>

#include "audio/ConfiguracionSo.h"
#include "gameplay/RastroTiro.h"
#include "gameplay/escena_juego.h"

namespace {

using engine::Vec2;

class Rastro : public gameplay_test::EscenaJuego {
  protected:
    void SetUp() override {
        EscenaJuego::SetUp();
        catalogo.nivelesSo = {
            gameplay_test::Nivel(1, {gameplay_test::Espera(-15.f), gameplay_test::Espera(-14.f)})};
        Construir();
        engine::GameObject& o = engine::World::Get().CreateObject("RastroTiro");
        o.SetActive(false);
        rastro = &o.AddComponent<Juego1::RastroTiro>();
        rastro->_personajes = &personajes;
        o.SetActive(true);
        // A wall the shot meets: the trace ends there.
        Bloque({12.f, 0.f}, {1.f, 40.f});
    }
    void TearDown() override {
        Juego1::Comodidad::RastroTiro(true);
        EscenaJuego::TearDown();
    }
    Juego1::RastroTiro* rastro = nullptr;
};

constexpr Vec2 kTiro{-2.3f, -1.4f};

TEST_F(Rastro, DotsFollowTheFlightToItsFirstContactAndStayUntilTheNextLaunch) {
    ASSERT_TRUE(EsperarPouch());
    const Vec2 ancla = honda->AnchorPos();
    Juego1::Personaje* p = Tirar(kTiro);
    Seconds(3.f);
    ASSERT_TRUE(p->Choco()) << "the shot reached the wall";
    const int n = rastro->PuntosVisibles();
    ASSERT_GT(n, 5);
    EXPECT_LT((rastro->Punto(0) - (ancla + kTiro)).Length(), 0.7f) << "from where the pouch let go";
    for (int i = 1; i < n; ++i) {
        EXPECT_GT(rastro->Punto(i).x, rastro->Punto(i - 1).x) << "along the flight, in order";
        EXPECT_LT(rastro->Punto(i).x, 12.f) << "not past the contact";
    }
    Seconds(3.f);
    EXPECT_EQ(rastro->PuntosVisibles(), n) << "kept after the flight";

    ASSERT_TRUE(EsperarPouch(4.f));
    Tirar(kTiro * 0.8f);
    Frames(2);
    EXPECT_LE(rastro->PuntosVisibles(), 2) << "the next launch starts its own";
    rastro->IReset();
    EXPECT_EQ(rastro->PuntosVisibles(), 0);
}

TEST_F(Rastro, NoneWithTheOptionOff) {
    Juego1::Comodidad::RastroTiro(false);
    ASSERT_TRUE(EsperarPouch());
    Tirar(kTiro);
    Seconds(2.f);
    EXPECT_EQ(rastro->PuntosVisibles(), 0);
}

}  // namespace
