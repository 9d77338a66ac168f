// The placing loops of the builders whose objects come later, over stand-in objects that have exactly
// what the builders use of them.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/EstadoPartida.h"
#include "core/TipoDeJuego.h"
#include "economy/DatosSO.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Files.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "world/PoolGlobosSO.h"
#include "world/PoolGrassInteractiveSO.h"
#include "world/PoolObjectosExtrasSO.h"
#include "world/PoolTanquesExplosivosSO.h"

namespace {

using namespace Juego1;
using engine::GameObject;
using engine::World;

// Stands in for the balloon types and the extra types alike. The tests compare its address to see
// which type a builder assigned.
struct Tipo {
    const engine::Sprite* sprite = nullptr;
    engine::Vec2 sizeBoxCollider{1, 1};
    engine::Vec2 tamanoSprite{1, 1};
};

// Records the builder's calls and whether the object was already active when they came.
struct Objeto : engine::Component {
    // The pools are templates and reach these members by name, so renaming one breaks the build of
    // the pool that uses it.
    Tipo* globosSo = nullptr;
    Tipo* objectosExtrasSo = nullptr;
    int carameloColeccion = -1;
    engine::Rigidbody* _rb = nullptr;
    engine::KinematicPath* _camino = nullptr;
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::BoxCollider* _boxCollider2D = nullptr;
    int entradas = 0, salidas = 0;
    // Starts as true so that a builder which skips Entrada fails the check for false.
    bool activoEnEntrada = true;
    void Entrada() {
        ++entradas;
        // Sampled during the call, because by the time a test looks the object has been switched
        // on and the order can no longer be seen.
        activoEnEntrada = gameObject().ActiveSelf();
    }
    // It counts without switching anything off, so an inactive object in a test was deactivated by
    // its pool.
    void DesactivarSceneObject() { ++salidas; }
};

// The pools use this as their _prefap to make an instance under the given parent. The pointers are
// filled here because the builders work through them; _camino stays null.
GameObject& Plantilla(GameObject* parent) {
    GameObject& o = World::Get().CreateObject("objeto", parent);
    Objeto& c = o.AddComponent<Objeto>();
    c._rb = &o.AddComponent<engine::Rigidbody>();
    c._spriteRenderer = &o.AddComponent<engine::SpriteRenderer>();
    c._boxCollider2D = &o.AddComponent<engine::BoxCollider>();
    c._boxCollider2D->SetTrigger(true);
    return o;
}

class ConstructoresTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Tweens::Install();
        // A size unlike the default 1 by 1 shows whether a collider was really sized from its
        // type.
        tipos[1].sizeBoxCollider = {2, 0.5f};
    }
    // Serves the pools that have types; the tanks have none and are wired by hand. The pool keeps
    // pointers into the fixture, which outlives it because the pools are locals of a test.
    template <class Pool>
    void Preparar(Pool& p) {
        p._prefap = Plantilla;
        p._levelManagerSO = &catalogo;
        p._contenedorSO = {&tipos[0], &tipos[1]};
    }
    static Objeto& O(auto& pool, int i) { return *pool._objectos[static_cast<std::size_t>(i)]; }

    LevelManagerSO catalogo;
    Tipo tipos[2];
};

TEST_F(ConstructoresTest, BalloonsAreTypedAndEnteredBeforeTheyAreSwitchedOn) {
    NivelesSo n;
    // Record 0 uses type 1 and record 1 uses type 0, so a builder that took the position in the
    // list for the type would fail.
    n.posicionesGlobos = {{{1, 2, 0}, 1}, {{3, 4, 0}, 0}};
    catalogo.nivelesSo = {n};
    PoolGlobosSO<Objeto, Tipo> globos;
    Preparar(globos);
    globos.IStart();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(O(globos, i).entradas, 1);
        EXPECT_FALSE(O(globos, i).activoEnEntrada);
        EXPECT_TRUE(O(globos, i).gameObject().ActiveSelf());
    }
    EXPECT_EQ(O(globos, 0).globosSo, &tipos[1]);
    EXPECT_EQ(O(globos, 1).transform().LocalPosition(), (engine::Vec3{3, 4, 0}));
    globos.DisableObjects();
    EXPECT_FALSE(O(globos, 0).gameObject().ActiveSelf());
}

TEST_F(ConstructoresTest, TanksTakeTheirBodyTypeFromTheRecordAndAreDisarmedOnDisable) {
    // Going from three tanks to one leaves two pooled instances over, which the second half of the
    // test looks at.
    NivelesSo tres, uno;
    tres.posicionesTanques = {{{0, 1, 0}, 30, true}, {{2, 1, 0}, 0, false}, {{4, 1, 0}, 0, false}};
    uno.posicionesTanques = {{{6, 1, 0}, -45, false}};
    catalogo.nivelesSo = {tres, uno};
    PoolTanquesExplosivosSO<Objeto> tanques;
    tanques._prefap = Plantilla;
    tanques._levelManagerSO = &catalogo;
    tanques.IStart();
    EXPECT_EQ(O(tanques, 0)._rb->Type(), engine::BodyType::Kinematic);
    EXPECT_EQ(O(tanques, 1)._rb->Type(), engine::BodyType::Dynamic);
    EXPECT_EQ(O(tanques, 0).transform().LocalRotationZ(), 30.f);

    // The current level is shared state that the pool reads when it places, so it must change
    // before IReset. The old tanks are disabled first, which is the step that disarms them.
    EstadoPartida::Actual().nivel = 1;
    tanques.DisableObjects();
    tanques.IReset();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(O(tanques, i).salidas, 1) << i;  // every instance, also unused ones
    EXPECT_TRUE(O(tanques, 0).gameObject().ActiveSelf());
    EXPECT_EQ(O(tanques, 0).transform().LocalRotationZ(), -45.f);
    EXPECT_FALSE(O(tanques, 1).gameObject().ActiveSelf());
    EXPECT_FALSE(O(tanques, 2).gameObject().ActiveSelf());
    // A smaller level does not shrink the pool; the two spare tanks are kept, inactive.
    EXPECT_EQ(tanques.Count(), 3);
}

TEST_F(ConstructoresTest, GrassSlidesDownOnAnimateAndSnapsBackBeforeItIsPlaced) {
    NivelesSo n;
    PosicionesGrassInteractive g;
    g.posicionesGrassInteractive = {2, -3, 0};
    g.rotacionZ = 10;
    g.tipoGrassInteractive = 1;
    g.colorSpriteRender = {0.5f, 0.8f, 0.3f, 1};
    n.posicionesGrassInteractives = {g};
    catalogo.nivelesSo = {n};
    PoolGrassInteractiveSO<Objeto, Tipo> grass;
    Preparar(grass);
    grass.IStart();
    Objeto& o = O(grass, 0);
    EXPECT_EQ(o._spriteRenderer->GetColor(), g.colorSpriteRender);
    EXPECT_EQ(o._boxCollider2D->Size(), (engine::Vec2{2, 0.5f}));
    EXPECT_EQ(o.transform().LocalRotationZ(), 10.f);
    EXPECT_EQ(o.entradas, 0);  // a tuft has no entry operation

    // Animate moves the parent that the tufts hang from, so the check below reads _respawn and not
    // the tuft.
    grass.Animate();
    Frames(40);  // 0.67 s
    EXPECT_NEAR(grass._respawn->Position().y, kGrassBajadaY, 1e-4f);
    grass.DisableObjects();
    grass.IReset();
    EXPECT_EQ(grass._respawn->Position(), (engine::Vec3{0, 0, 0}));
    // This is the world position: with the parent still lowered, the tuft would stand below its
    // record by the length of the slide.
    EXPECT_EQ(o.transform().Position(), (engine::Vec3{2, -3, 0}));
    EXPECT_TRUE(o.gameObject().ActiveSelf());
}

TEST_F(ConstructoresTest, ACollectibleTakenEarlierIsLeftOutAndTheOthersKnowTheirIndex) {
    std::string carpeta = (std::filesystem::temp_directory_path() / "resortera-extras-XXXXXX").string();
    // mkdtemp replaces the trailing X letters in place, so it needs a writable buffer, and it
    // gives each run its own folder.
    ASSERT_NE(mkdtemp(carpeta.data()), nullptr);
    ASSERT_TRUE(engine::OpenDataFolder(carpeta).Ok());
    NivelesSo n;
    n.posicionesObjectosExtras = {{{0, 1, 0}, 0}, {{2, 1, 0}, 1}, {{4, 1, 0}, 0}};
    catalogo.nivelesSo = {n};
    Datos2Juegos d2("Progreso.json", 0, {});
    Datos3Juegos d3("Niveles.json", 0, {&catalogo, {3}, [] { return EstadoPartida::Actual().nivel; }});
    {
        // The inner scope ends the life of datos, so the last check runs after its records are
        // gone.
        DatosSO datos({&d2}, {&d3});
        datos.CargarDatos();
        // The game has to be chosen before the records are published for it; the list asserted
        // below exists only after both steps.
        TipoDeJuego::TipoDeJuegoSet(TipoDeJuegoEnum::Juego1);
        DatosSO::CargarDatos2Datos3();
        ASSERT_TRUE(d3.Data3().listaColeccionables);
        (*d3.Data3().listaColeccionables)[0].coleccionables[1] = true;

        PoolObjectosExtrasSO<Objeto, Tipo> extras;
        Preparar(extras);
        // The taken flag is read while placing, so it is set beforehand. Setting it later would
        // leave the second extra on screen.
        extras.IStart();
        EXPECT_TRUE(O(extras, 0).gameObject().ActiveSelf());
        EXPECT_FALSE(O(extras, 1).gameObject().ActiveSelf());
        EXPECT_EQ(O(extras, 1).entradas, 0);
        EXPECT_TRUE(O(extras, 2).gameObject().ActiveSelf());
        EXPECT_EQ(O(extras, 0).carameloColeccion, 0);
        // The index is the place in the level's records, not a count of the objects shown: with
        // the second left out, the third still keeps 2. Otherwise taking it would mark the wrong
        // entry.
        EXPECT_EQ(O(extras, 2).carameloColeccion, 2);
        EXPECT_EQ(O(extras, 2).objectosExtrasSo, &tipos[0]);
    }
    // No record published: nothing counts as taken.
    EXPECT_FALSE(ColeccionableTomado(0, 1));
    std::filesystem::remove_all(carpeta);
}

TEST_F(ConstructoresTest, WithoutACurrentLevelNothingIsPlaced) {
    PoolGlobosSO<Objeto, Tipo> globos;
    Preparar(globos);
    // An index past the end of the catalogue has to mean nothing to place, at the start and on a
    // reset alike.
    EstadoPartida::Actual().nivel = 3;  // the catalogue is empty
    globos.IStart();
    globos.IReset();
    EXPECT_EQ(globos.Count(), 0);
    // The parent is made even so, which spares code that moves it from meeting a null pointer.
    EXPECT_NE(globos._respawn, nullptr);
}

}  // namespace
