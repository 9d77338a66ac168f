// The character queue in a real scene: shooting order, the wait before the next character, resets and
// the results screen.

#include <gtest/gtest.h>

#include "core/EstadoPartida.h"
#include "core/TransicionEscenas.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/escena_juego.h"

namespace {

using engine::Vec2;
using Juego1::Honda;
using Juego1::PoolPersonajeSO;
using Juego1::TipoPersonaje;

// Drives the queue of a level with three characters from its layout to its last shot and compares
// positions, the remaining count and the pickable flag at set times. The level is written to the
// catalogue before the scene is built, since the queue lays itself out from it. Instance i belongs
// to level entry i, and shots run from the highest index down to 0. Each launch schedules the next
// character; a reset, a stop of the routines or the next button cuts in on that schedule.
class Cola : public gameplay_test::EscenaJuego {
  protected:
    void SetUp() override {
        EscenaJuego::SetUp();
        // [A, B, C] in array order: C is shot first.
        catalogo.nivelesSo[0] =
            gameplay_test::Nivel(2, {gameplay_test::Espera(-18.f, TipoPersonaje::PajaroMarronCaballo),
                                     gameplay_test::Espera(-16.5f, TipoPersonaje::PajaroBlancoGallina),
                                     gameplay_test::Espera(-15.f, TipoPersonaje::PajaroVerde)});
        Construir();
    }
    // Pool order is level order, so the index stays valid after the character has been launched.
    Juego1::Personaje* Instancia(int i) const { return personajes._objectos[static_cast<size_t>(i)]; }
    Vec2 Ancla() const { return honda->PartesArmadas().posicionRespawn->Position().xy(); }
    // About 2.69 long, just inside the 2.7 radius, and pointing down-left: a nearly full shot at
    // roughly 31 degrees upwards.
    static constexpr Vec2 kTiro{-2.3f, -1.4f};
};

TEST_F(Cola, LaysOutTheLevelAndShootsTheLastEntryFirst) {
    // IStart ran at t = 0.
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 2);
    Hasta(0.72);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Instancia(i)->gameObject().ActiveSelf()) << i;
    // The pool holds eight instances; those beyond the level's three entries stay inactive.
    for (int i = 3; i < 8; ++i) EXPECT_FALSE(Instancia(i)->gameObject().ActiveSelf()) << i;
    EXPECT_EQ(Instancia(0)->tipoDePersonaje, 1);
    EXPECT_EQ(Instancia(2)->tipoDePersonaje, 4);
    EXPECT_EQ(Instancia(1)->_spriteRendererCuerpo->GetSprite(), personajes.SpritePersonaje(2));
    // The last entry flies 0.7 s into the pouch: the first shot is possible 1.4 s after the phase.
    Hasta(1.35);
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().isPickable);
    Hasta(1.4);
    ASSERT_TRUE(Juego1::EstadoPartida::Actual().isPickable);
    EXPECT_EQ(personajes.Personaje(), Instancia(2));
    EXPECT_LT((Instancia(2)->transform().Position().xy() - Ancla()).Length(), 1e-3f);

    const int orden[] = {2, 1, 0};
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(personajes.Personaje(), Instancia(orden[k]));
        // The launched character stays the previous one until the next shot replaces it; before
        // the first shot there is none.
        EXPECT_EQ(personajes.PersonajeLanzado(), k == 0 ? nullptr : Instancia(orden[k - 1]));
        EXPECT_EQ(Tirar(kTiro), Instancia(orden[k]));
        EXPECT_EQ(personajes.PersonajeLanzado(), Instancia(orden[k]));
        const double lanzamiento = engine::Time::ScaledTime();
        // The count is one less than the characters left to shoot: it starts at 2 and reads 1, 0
        // and -1 after the three launches.
        EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 1 - k);
        if (k == 2) break;
        // The next one waits 1.5 s, then flies 0.7 s: it sits in the pouch 2.2 s after the launch.
        const engine::Vec2 espera =
            catalogo.nivelesSo[0].posicionesPersonajes[static_cast<size_t>(orden[k + 1])].posicionPersonaje;
        // Just before the 1.5 s wait ends. Only x is compared, because waiting characters hop and
        // their height changes.
        Hasta(lanzamiento + 1.48);
        EXPECT_LT(std::abs(Instancia(orden[k + 1])->transform().Position().x - espera.x), 1e-3f)
            << "still waiting";
        Hasta(lanzamiento + 2.15);  // within a frame: the flight starts moving in the frame it is made
        EXPECT_FALSE(Juego1::EstadoPartida::Actual().isPickable);
        Hasta(lanzamiento + 2.2);
        EXPECT_TRUE(Juego1::EstadoPartida::Actual().isPickable) << "2.2 s after launch " << k;
    }
    EXPECT_EQ(personajes.Personaje(), nullptr);
    // Well past the 2.2 s a next character would have needed to reach the pouch.
    Seconds(3.f);
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().isPickable) << "nobody comes after the last";
}

TEST_F(Cola, ResetInTheMiddleOfALevelLaysItOutAgain) {
    ASSERT_TRUE(EsperarPouch());
    Tirar(kTiro);
    Seconds(0.5f);
    personajes.IReset();
    hondas.IReset();
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 2);
    // The reset hides all instances at once; the layout comes back with the same timing as at the
    // first start.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Instancia(i)->gameObject().ActiveSelf()) << i;
    Seconds(0.72f);
    // Only the two waiting entries are compared with their places: the third is already on its way
    // to the pouch.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Instancia(i)->transform().Position().xy(),
                  catalogo.nivelesSo[0].posicionesPersonajes[static_cast<size_t>(i)].posicionPersonaje)
            << i;
    EXPECT_TRUE(Instancia(2)->gameObject().ActiveSelf());
    Seconds(0.7f);
    EXPECT_TRUE(Juego1::EstadoPartida::Actual().isPickable);
    EXPECT_EQ(personajes.Personaje(), Instancia(2));
}

TEST_F(Cola, APendingNextCharacterIsCancelledWithTheOverlaysRoutines) {
    ASSERT_TRUE(EsperarPouch());
    Tirar(kTiro);
    // Inside the 1.5 s wait, so the next character is pending but has not moved yet.
    Seconds(1.f);
    const Vec2 antes = Instancia(1)->transform().Position().xy();
    // The wait runs as a routine of this object and not of the queue, so stopping its routines
    // must also stop the next character.
    Juego1::EstadoPartida::Actual().transicionEscenas->StopAllRoutines();  // what restart and exit do
    Seconds(2.f);
    EXPECT_EQ(Instancia(1)->transform().Position().xy().x, antes.x);
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().isPickable);
}

TEST_F(Cola, AfterButtonNextNobodyRetiresOrHops) {
    ASSERT_TRUE(EsperarPouch());
    Juego1::Personaje* volando = Tirar(kTiro);
    Seconds(1.f);
    personajes.ButtonNext();
    const float y = Instancia(0)->transform().LocalPosition().y;
    // Together with the second before it, this makes 15 s since the launch, well past the normal
    // retirement at 12 s.
    Seconds(14.f);
    EXPECT_TRUE(volando->gameObject().ActiveSelf()) << "its 12 s retirement was cancelled";
    EXPECT_EQ(Instancia(0)->transform().LocalPosition().y, y) << "the waiting hop is paused";
}

}  // namespace
