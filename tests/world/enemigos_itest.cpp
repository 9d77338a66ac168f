/*
 * Follows enemies from their records through death to their return, and checks the counts kept
 * around them. Niveles turns lists of records into levels, starts the scene and runs a frame; E(i)
 * then reaches the enemy of record i. A strong contact or a deadly trigger kills, and the death
 * goes to the score, to the flow's counters and, for the last enemy, to the win routine. Many
 * tests call the handlers directly; those that set physics to Automatic let the enemies fall.
 * Restarts go through the controller and need simulated time before the enemies stand again.
 */
#include <set>

#include "MundoPrueba.h"
#include "core/EstadoPartida.h"

namespace {

using namespace mundo_prueba;

class EnemigosTest : public MundoFixture {
  protected:
    // The lists are appended in order, so the level index in EstadoPartida picks the list of the
    // same index.
    void Niveles(std::vector<std::vector<PosicionesEnemigos>> niveles) {
        for (auto& e : niveles) {
            NivelesSo n;
            n.posicionesEnemigos = std::move(e);
            catalogo.nivelesSo.push_back(std::move(n));
        }
        Escena();
        Frames(1);
    }
    // By default the trigger lies away from the enemies and is handed to OnTriggerEnter by the
    // test. With a place and a size it becomes something a falling enemy really meets.
    engine::Collider& Disparador(const std::string& tag, engine::Vec2 en = {100, 100},
                                 engine::Vec2 tamano = {1, 1}) {
        engine::GameObject& o = engine::World::Get().CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition(en);
        auto& c = o.AddComponent<engine::BoxCollider>();
        c.SetSize(tamano);
        c.SetTrigger(true);
        return c;
    }
    int Vivos() const { return enemigos.EnemigosVivos(); }
    // _colisionado is true while the enemy lives and turns false at its death, the reverse of what
    // the name suggests.
    static bool Vivo(const Enemy& e) { return e._colisionado; }
};

TEST_F(EnemigosTest, AContactKillsOnlyAbove7) {
    Niveles({{Enemigo({0, 1, 0}), Enemigo({3, 1, 0})}});
    // 7 itself leaves the enemy alive and 7.01 kills it, so the comparison is strict.
    E(0).OnCollisionStart(Contacto(7));
    EXPECT_TRUE(Vivo(E(0)));
    E(0).OnCollisionStart(Contacto(7.01f));
    EXPECT_FALSE(Vivo(E(0)));
    EXPECT_EQ(Vivos(), 1);
}

TEST_F(EnemigosTest, ADeathShowsTheSamePointsItAddsThenTheLabelRisesFadesAndGoes) {
    // The second enemy stays alive, so the level is not won while the label of the first is being
    // watched.
    Niveles({{Enemigo({2, 1, 0}), Enemigo({5, 1, 0})}});
    Enemy& e = E(0);
    e.OnCollisionStart(Contacto(20));
    EXPECT_EQ(score.score, 17333);
    EXPECT_EQ(e._etiquetaPuntos->Text(), "17333");
    EXPECT_TRUE(e._etiquetaPuntos->gameObject().ActiveSelf());
    EXPECT_EQ(flujo.restados, 1);
    // ganar rises with a death, while the win routine waits for the last enemy, so it is still at
    // 0 here.
    EXPECT_EQ(flujo.ganar, 1);
    EXPECT_EQ(flujo.rutinasVictoria, 0);
    // Left the enemies' parent where it stood; inert and invisible, its burst playing its colour.
    EXPECT_EQ(e.transform().Parent(), nullptr);
    EXPECT_EQ(e.transform().Position(), (engine::Vec3{2, 1, 0}));
    EXPECT_FALSE(e._spriteRenderer->Enabled());
    EXPECT_FALSE(e._spriteRendererOjos->Enabled());
    EXPECT_FALSE(e._spriteRenderRamo->Enabled());
    EXPECT_FALSE(e._circleCollider2D->Enabled());
    EXPECT_EQ(e._rb->Type(), engine::BodyType::Kinematic);
    EXPECT_TRUE(e._particula->gameObject().ActiveSelf());
    EXPECT_EQ(e._particula->settings().startColor, tiposEnemigo[0]->colorExplosion);

    // At 0.8 s the label has finished rising and growing but still shows; half a second later it
    // has faded and is switched off.
    Segundos(0.8);
    engine::Transform& label = e._etiquetaPuntos->transform();
    EXPECT_NEAR(label.LocalPosition().y, Enemy::kSubidaEtiqueta, 1e-4f);
    EXPECT_NEAR(label.LocalScale().x, Enemy::kEscalaEtiqueta, 1e-4f);
    EXPECT_TRUE(e._etiquetaPuntos->gameObject().ActiveSelf());
    Segundos(0.5);
    EXPECT_FALSE(e._etiquetaPuntos->gameObject().ActiveSelf());
    EXPECT_LT(e._etiquetaPuntos->GetColor().a, 0.01f);

    // Dead once: a second contact or a trigger finds it dead.
    e.OnCollisionStart(Contacto(50));
    e.OnTriggerEnter(Disparador(TagManager::TAG_WATER));
    EXPECT_EQ(score.score, 17333);
    EXPECT_EQ(flujo.restados, 1);
}

// Kills close in time and place: each label stays upright whichever way its body had rolled, carries a
// drop shadow with the same figures, and no two cross while they rise and show, even one that starts
// while the others are half-way up.
TEST_F(EnemigosTest, LabelsOfKillsCloseTogetherStayUprightReadableAndApart) {
    Niveles(
        {{Enemigo({0, 1, 0}), Enemigo({0.6f, 1.3f, 0}), Enemigo({-0.4f, 0.8f, 0}), Enemigo({0.2f, 1, 0})}});
    // The bodies are turned before they die, so an upright label in world space shows that the
    // roll was undone and not inherited.
    E(1).transform().SetRotationZ(70.f);
    E(2).transform().SetRotationZ(-150.f);
    for (int i = 0; i < 3; ++i) E(i).OnCollisionStart(Contacto(20));
    Segundos(0.3);
    E(3).OnCollisionStart(Contacto(20));
    // A failed ASSERT leaves just this lambda, so the later moments are still checked; cuando
    // names the one that failed.
    auto ningunoSeCruza = [&](const char* cuando) {
        for (int i = 0; i < 4; ++i) {
            const engine::TextLabel& a = *E(i)._etiquetaPuntos;
            ASSERT_TRUE(a.gameObject().ActiveInHierarchy()) << cuando << " " << i;
            EXPECT_NEAR(a.transform().RotationZ(), 0.f, 1e-3f) << cuando << " " << i;
            ASSERT_NE(E(i)._sombraPuntos, nullptr);
            EXPECT_EQ(E(i)._sombraPuntos->Text(), a.Text());
            // The box is measured in world units at each moment because the label grows while it
            // rises. Its width is the height times the glyph ratio times the number of characters.
            const float alto = a.Size() * a.transform().LossyScale().y;
            const float ancho = alto * Enemy::kAnchoGlifo * static_cast<float>(a.Text().size());
            // Starting at i + 1 compares each pair once, six pairs for four labels.
            for (int j = i + 1; j < 4; ++j) {
                const engine::Vec3 p = a.transform().Position();
                const engine::Vec3 q = E(j)._etiquetaPuntos->transform().Position();
                // Two boxes are apart as soon as they clear each other on one axis. The small
                // tolerance on height lets stacked labels touch.
                const bool separados = std::abs(p.y - q.y) >= alto - 1e-3f || std::abs(p.x - q.x) >= ancho;
                EXPECT_TRUE(separados) << cuando << ": labels " << i << " and " << j << " at " << p.x << ","
                                       << p.y << " and " << q.x << "," << q.y;
            }
        }
    };
    ningunoSeCruza("the last one starting");
    Segundos(0.3);
    ningunoSeCruza("rising");
    Segundos(0.4);
    ningunoSeCruza("showing");
}

TEST_F(EnemigosTest, BoundsWaterAbilityFiveAndBlastsKillWhateverTheSpeed) {
    // The first four tags kill and the last is the counterexample, which is why the loops below
    // run to 5 and to 4.
    const std::string tags[] = {TagManager::TAG_LIMITES, TagManager::TAG_WATER, TagManager::TAG_HABILIDAD5,
                                TagManager::TAG_EXPLOSIONES, TagManager::TAG_PERSONAJE};
    Niveles({{Enemigo({0, 1, 0}), Enemigo({2, 1, 0}), Enemigo({4, 1, 0}), Enemigo({6, 1, 0}),
              Enemigo({8, 1, 0})}});
    for (int i = 0; i < 5; ++i) E(i).OnTriggerEnter(Disparador(tags[i]));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Vivo(E(i))) << tags[i];
    EXPECT_TRUE(Vivo(E(4)));  // a character's own touch is judged as a contact
    EXPECT_EQ(score.enemigos, 4);
    EXPECT_EQ(flujo.restados, 4);
    EXPECT_EQ(Vivos(), 1);
}

// Physics running: both enemies hit the ground in the same step.
TEST_F(EnemigosTest, TwoDeathsInOneStepStartOneWinRoutine) {
    engine::GameObject& suelo = engine::World::Get().CreateObject("suelo");
    suelo.transform().SetPosition({0, -1, 0});
    suelo.AddComponent<engine::BoxCollider>().SetSize({40, 2});
    // Equal starting heights give equal falls onto the ground, whose top is at y = 0, so neither
    // enemy dies ahead of the other.
    Niveles({{Enemigo({-2, 3, 0}), Enemigo({2, 3, 0})}});
    engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
    Segundos(1.5);
    // Both deaths ask for the win, but one routine may start; a second would run the victory
    // twice.
    EXPECT_EQ(flujo.ganar, 2);
    EXPECT_EQ(flujo.rutinasVictoria, 1);
    EXPECT_EQ(Vivos(), 0);
    EXPECT_EQ(score.enemigos, 2);
}

TEST_F(EnemigosTest, FallingOutOfTheLevelCountsLikeAnyDeath) {
    // The trigger's top edge is at y = -5. A fall of about 5 units takes roughly one second,
    // inside the 1.5 s simulated below.
    Disparador(TagManager::TAG_LIMITES, {0, -6}, {40, 2});
    Niveles({{Enemigo({0, 0, 0})}});
    engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
    Segundos(1.5);
    EXPECT_FALSE(Vivo(E(0)));
    EXPECT_EQ(score.enemigos, 1);
    EXPECT_EQ(flujo.restados, 1);
    EXPECT_EQ(flujo.rutinasVictoria, 1);
}

TEST_F(EnemigosTest, ARestartBringsEveryEnemyBackUnderTheParent) {
    Niveles({{Enemigo({0, 1, 0}), Enemigo({2, 1, 0}, 0, 1.5f), Enemigo({4, 1, 0})}});
    for (int i = 0; i < 3; ++i) E(i).OnCollisionStart(Contacto(10));
    // With the last kill the win has begun, so the restart is tested from a finished level and not
    // from the middle of one.
    ASSERT_EQ(flujo.rutinasVictoria, 1);
    controlador->EventosReset();
    Segundos(0.8);
    EXPECT_EQ(Vivos(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Vivo(E(i))) << i;
        EXPECT_TRUE(E(i)._spriteRenderer->Enabled()) << i;
        EXPECT_TRUE(E(i)._circleCollider2D->Enabled()) << i;
        EXPECT_EQ(E(i)._rb->Type(), engine::BodyType::Dynamic) << i;
        EXPECT_FALSE(E(i)._etiquetaPuntos->gameObject().ActiveSelf()) << i;
    }
    // The record's scale of 1.5 has to be applied again, as the enemy was detached from its parent
    // when it died.
    EXPECT_EQ(E(1).transform().LocalScale(), (engine::Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(E(1).transform().LocalPosition(), (engine::Vec3{2, 1, 0}));
}

TEST_F(EnemigosTest, FromSixEnemiesToFourTheListKeepsSixAndOnlyFourAreChildren) {
    std::vector<PosicionesEnemigos> seis, cuatro;
    for (int i = 0; i < 6; ++i) seis.push_back(Enemigo({2.f * i, 1, 0}));
    for (int i = 0; i < 4; ++i) cuatro.push_back(Enemigo({2.f * i, 3, 0}));
    Niveles({seis, cuatro});
    // Killing all six takes them off the parent, so the two that the next level does not use must
    // stay off it.
    for (int i = 0; i < 6; ++i) E(i).OnCollisionStart(Contacto(10));
    ASSERT_EQ(flujo.rutinasVictoria, 1);
    // Set before EventosNext, because the enemies are placed from the level that is current when
    // the change takes effect.
    Juego1::EstadoPartida::Actual().nivel = 1;
    controlador->EventosNext();
    Segundos(0.8);
    EXPECT_EQ(enemigos.Count(), 6);
    // Spare enemies in the list must not count as alive, or the level with four could not be won.
    EXPECT_EQ(Vivos(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(E(i).gameObject().ActiveSelf()) << i;
    for (int i = 4; i < 6; ++i) {
        EXPECT_FALSE(E(i).gameObject().ActiveSelf()) << i;
        EXPECT_EQ(E(i).transform().Parent(), nullptr) << i;
    }
}

TEST_F(EnemigosTest, ALiveEnemyBlinksBetweenItsTwoEyePictures) {
    Niveles({{Enemigo({0, 1, 0})}});
    Enemy& e = E(0);
    EXPECT_EQ(e._spriteRendererOjos->GetSprite(), sprite["ojos1"]);
    std::set<const engine::Sprite*> vistos;
    for (int i = 0; i < 300; ++i) {  // 6 s: the delay is under 3 s, a pass lasts 2 s
        Frames(1);
        // Looking after every frame catches a picture that shows only briefly. Comparing the whole
        // set also fails on a third sprite or a missing one.
        vistos.insert(e._spriteRendererOjos->GetSprite());
    }
    EXPECT_EQ(vistos, (std::set<const engine::Sprite*>{sprite["ojos1"], sprite["ojos2"]}));
    // Each entry makes one loop: a restart does not leave the old one running.
    const int antes = engine::Tweens::ActiveCount();
    controlador->EventosReset();
    Segundos(2);
    // The count taken before the restart is the ceiling: an old blink loop still running beside
    // the new one would raise it.
    EXPECT_LE(engine::Tweens::ActiveCount(), antes);
}

}  // namespace
