/*
 * Exercises the level editor's model without a window: objects are placed, moved, turned, joined
 * and deleted, and the ground, queue and framing are changed. An edit alters the state that
 * Estado() returns and leaves a step to undo, so many tests keep a copy of the state and compare
 * it whole after undoing. Archivo() turns the edit into a level file or gives the loader's error,
 * and a file opened again must write the same level. Names such as bloque:madera_cuadrado are
 * looked up in the tables of the shipped content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "content/ContentLoader.h"
#include "editor/Edicion.h"
#include "support/Recursos.h"

namespace {

using editor::Clase;
using editor::Edicion;

const content::ContentRegistry& Enviado() {
    return testing_support::ContenidoEnviado();
}
const content::TablasDeTipos& T() {
    return Enviado().Tablas();
}

TEST(Edicion, PaletteHoldsEveryTableEntryOnce) {
    const auto p = editor::Paleta(T());
    // Counts the palette's entries of one class, so that each count can be set against the size of
    // its table.
    const auto n = [&](Clase c) {
        return std::count_if(p.begin(), p.end(), [c](const auto& e) { return e.clase == c; });
    };
    EXPECT_EQ(n(Clase::Bloque), T().bloquesSo.Cantidad() + 1);  // and the pendulum
    EXPECT_EQ(n(Clase::Enemigo), T().tiposDeEnemigosSo.Cantidad());
    EXPECT_EQ(n(Clase::Globo), T().globosSo.Cantidad());
    EXPECT_EQ(n(Clase::Caramelo), T().objectosExtrasSo.Cantidad());
    EXPECT_EQ(n(Clase::Cesped), T().tiposDeGrassInteractive.Cantidad());
    EXPECT_EQ(n(Clase::Tanque), 2);  // standing, and on a path
    EXPECT_EQ(n(Clase::Agua), 1);
    // Pins the order as well as the contents: a palette with the same entries rearranged fails
    // here.
    EXPECT_EQ(p[6].nombre, "bloque:madera_tablon_largo");
}

TEST(Edicion, UndoWalksBackMoreThanAHundredStepsAndANewEditDropsTheRedo) {
    Edicion e(1, 0, "n");
    const editor::EstadoEdicion inicio = e.Estado();
    // 120 edits, so a history that held only 100 steps would run out before it reached the
    // starting state.
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(e.Colocar(T(), "bloque:piedra_cuadrado", {0.5f * i, 0}));
    const editor::EstadoEdicion lleno = e.Estado();
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(e.Deshacer()) << i;
    EXPECT_EQ(e.Estado(), inicio);
    // With the history used up, undo changes nothing and answers false instead of failing.
    EXPECT_FALSE(e.Deshacer());
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(e.Rehacer());
    EXPECT_EQ(e.Estado(), lleno);
    EXPECT_TRUE(e.Deshacer());
    // The undo just above left one step to redo. A delete at this point starts a different future,
    // so that step must go, or redo would bring back a state that does not follow from this one.
    e.Borrar(0);
    EXPECT_FALSE(e.Rehacer());
    // A name that is not in the palette is refused with false.
    EXPECT_FALSE(e.Colocar(T(), "bloque:oro_cuadrado", {0, 0}));
}

TEST(Edicion, GridSnapsPlacementsAndMovesOnlyWhenOn) {
    Edicion e(1, 0, "n");
    e.Colocar(T(), "tanque", {6.13f, -2.71f});
    // The grid step is 0.25: 6.13 / 0.25 = 24.52 rounds to 25, which is 6.25, and -2.71 / 0.25 =
    // -10.84 rounds to -11, which is -2.75.
    EXPECT_EQ(e.Estado().objetos[0].pos, (engine::Vec2{6.25f, -2.75f}));
    e.rejilla = false;
    e.Mover(0, {6.13f, -2.71f});
    EXPECT_EQ(e.Estado().objetos[0].pos, (engine::Vec2{6.13f, -2.71f}));
    // The second argument counts turns of 15°, so 25 of them make 375°, and the stored angle is
    // brought back below a full turn.
    e.Girar(0, 25);
    EXPECT_FLOAT_EQ(e.Estado().objetos[0].rot, 15.f);  // 375° is 15°
}

TEST(Edicion, GroundPointsAreFoundNearAPressAndDraggedInXOrderWithUndo) {
    Edicion e(1, 0, "n");  // ground from (-40, -3.5) to (40, -3.5)
    e.AgregarPuntoSuelo({0, -3.5f});
    e.AgregarPuntoSuelo({5, -3.5f});
    // The outline now has x = -40, 0, 5 and 40, so the point at 0 has index 1. The press is about
    // 0.28 away from it and finds it; one at x = 2.5 is 2.5 from both neighbours and finds
    // nothing.
    EXPECT_EQ(e.PuntoSueloEn({0.2f, -3.3f}), 1u);
    EXPECT_EQ(e.PuntoSueloEn({2.5f, -3.5f}), std::nullopt);
    const editor::EstadoEdicion antes = e.Estado();

    e.PonerPuntoSuelo(1, {0, -1});  // raised in place
    EXPECT_EQ(e.Estado().suelo[1], (engine::Vec2{0, -1}));
    // The point moves from index 1 to index 2 because x = 8 lies beyond 5. An index kept from
    // before such a drag may therefore name another point afterwards.
    e.PonerPuntoSuelo(1, {8, -2});  // past its right neighbour: the outline stays left to right
    EXPECT_EQ(e.Estado().suelo, (std::vector<engine::Vec2>{{-40, -3.5f}, {5, -3.5f}, {8, -2}, {40, -3.5f}}));
    // Each of the two drags is its own step, so it takes two undos to return to the copy.
    ASSERT_TRUE(e.Deshacer());
    ASSERT_TRUE(e.Deshacer());
    EXPECT_EQ(e.Estado(), antes);
}

TEST(Edicion, JointsNameBlocksAmongBlocksAndFollowDeletes) {
    Edicion e(1, 0, "n");
    e.Colocar(T(), "bloque:madera_cuadrado", {6, -2.75f});  // 0
    e.Colocar(T(), "enemigo:enemigo0", {9, -3});            // 1
    e.Colocar(T(), "bloque:vidrio_cuadrado", {6, -1.5f});   // 2
    e.Colocar(T(), "bloque:piedra_cuadrado", {3, -2.75f});  // 3
    EXPECT_FALSE(e.Pegar(2, 1));                            // an enemy takes no joint
    // A block cannot be joined to itself either; both refusals answer false.
    EXPECT_FALSE(e.Pegar(2, 2));
    ASSERT_TRUE(e.Pegar(3, 2));
    ASSERT_TRUE(e.Pegar(2, 0));
    // Joints are held as object indexes but written as block indexes. The enemy at index 1 is
    // skipped, so objects 0, 2 and 3 become blocks 0, 1 and 2, and the joint from object 3 to
    // object 2 is written as block 2 to block 1.
    auto n = e.NivelJson(Enviado());
    EXPECT_EQ(n["posicionesBloques"][1]["hingeFrictionRigibodyBloque"], 0);  // object 2 is block 1
    EXPECT_EQ(n["posicionesBloques"][2]["hingeFrictionRigibodyBloque"], 1);  // object 3 to block 1

    // Objects 2 and 3 become 1 and 2. The joint that pointed at 2 must now say 1, while the one
    // that pointed at 0 keeps its value because 0 is below the deleted index.
    e.Borrar(1);  // the enemy: later objects move down, joints follow
    EXPECT_EQ(e.Estado().objetos[2].pegadoA, 1);
    EXPECT_EQ(e.Estado().objetos[1].pegadoA, 0);
    // The old objects 1 and 2 are now 0 and 1. The first loses its joint, shown by -1, and the
    // second's goes from 1 to 0 along with its target.
    e.Borrar(0);  // a joint to a deleted block goes
    EXPECT_EQ(e.Estado().objetos[0].pegadoA, -1);
    EXPECT_EQ(e.Estado().objetos[1].pegadoA, 0);
}

TEST(Edicion, WritesALevelTheLoaderAcceptsOrItsOneLine) {
    Edicion e(2, 1, "Puerto");
    e.Colocar(T(), "bloque:madera_cuadrado", {6, -2.75f});
    e.Colocar(T(), "bloque:vidrio_cuadrado", {6, -1.5f});
    e.Pegar(1, 0);
    e.Colocar(T(), "tanque", {7.5f, -2.75f});
    e.Colocar(T(), "agua", {12, -4.5f});
    e.AgregarPuntoSuelo({2, -3});
    e.PonerCola({0, 4});
    e.MoverEncuadre(3, -4);
    // No enemy has been placed yet, so the answer is an error and not a file. The edit survives
    // the refusal: placing one enemy below is enough for the same level to be accepted.
    auto sinEnemigos = e.Archivo(Enviado());
    ASSERT_TRUE(std::holds_alternative<content::LoadError>(sinEnemigos));
    EXPECT_EQ(std::get<content::LoadError>(sinEnemigos).where, "/nivel/posicionesEnemigos");

    e.Colocar(T(), "enemigo:enemigo1", {6, -0.5f});
    auto r = e.Archivo(Enviado());
    ASSERT_TRUE(std::holds_alternative<editor::ArchivoNivel>(r)) << std::get<content::LoadError>(r).Line();
    const editor::ArchivoNivel& a = std::get<editor::ArchivoNivel>(r);
    EXPECT_EQ(a.juego, 2);
    EXPECT_EQ(a.mapa, 1);
    EXPECT_EQ(a.record.posicionesBloques[1].hingeFrictionRigibodyBloque, 0);
    // The queue was given in shooting order, {0, 4}, while the record keeps its first character
    // last, which is why back() is the one compared with 0.
    EXPECT_EQ(a.record.posicionesPersonajes.back().tipoPersonaje, Juego1::TipoPersonaje{0});  // shot first
    EXPECT_EQ(a.record.edgeCollider2DPoints[0].colliderEdges[1], (engine::Vec2{2, -3}));
    // The first argument of MoverEncuadre ends up in the camera's x and the second in its view
    // size.
    EXPECT_EQ(a.record.posicionCamara.x, 5.5f);
    EXPECT_EQ(a.record.sizeCamera, 106.f);

    // Opened again for editing, the level comes back as it was built.
    const Edicion otra = Edicion::DesdeArchivo(a, T());
    // Compares the JSON that both would write, so the undo history of the first edit plays no
    // part.
    EXPECT_EQ(otra.NivelJson(Enviado()), e.NivelJson(Enviado()));
}

TEST(Edicion, TheFramingStaysInTheGamesZoomRangeAndTheWorldAndIsUndone) {
    Edicion e(1, 0, "n");
    const editor::EstadoEdicion inicio = e.Estado();
    // Each of the four requests overshoots on purpose and stops at a limit: 118 and 100 for the
    // view, 40 and -40 for x.
    e.MoverEncuadre(0, 20);
    EXPECT_EQ(e.Estado().campoVision, 118.f);
    e.MoverEncuadre(0, -40);
    EXPECT_EQ(e.Estado().campoVision, 100.f);
    e.MoverEncuadre(100, 0);
    EXPECT_EQ(e.Estado().camaraX, 40.f);
    e.MoverEncuadre(-200, 0);
    EXPECT_EQ(e.Estado().camaraX, -40.f);
    // A request that was cut short at a limit still counts as one step to undo.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(e.Deshacer());
    EXPECT_EQ(e.Estado(), inicio);
}

// A test play's trace shows the level it flew through: any change to the level (undo and redo too)
// drops it, while looking around (selecting, writing the file) keeps it.
TEST(Edicion, TheTestPlaysTraceLastsUntilTheLevelChanges) {
    struct Cambio {
        const char* nombre;
        std::function<void(Edicion&)> hacer;
    };
    // Each case starts with an enemy at index 0, and that is the object the move, rotate,
    // duplicate and delete cases work on.
    const Cambio cambios[] = {
        {"place",
         [](Edicion& e) {
             e.Colocar(T(), "bloque:madera_cuadrado", {3, 0});
         }},
        {"move",
         [](Edicion& e) {
             e.Mover(0, {1, 1});
         }},
        {"rotate", [](Edicion& e) { e.Girar(0, 1); }},
        {"duplicate", [](Edicion& e) { e.Duplicar(0); }},
        {"delete", [](Edicion& e) { e.Borrar(0); }},
        {"slingshot",
         [](Edicion& e) {
             e.PonerHonda({-6, -3});
         }},
        {"ground point",
         [](Edicion& e) {
             e.AgregarPuntoSuelo({1, -3});
         }},
        {"queue", [](Edicion& e) { e.PonerCola({1}); }},
        {"framing", [](Edicion& e) { e.MoverEncuadre(1, 0); }},
        {"undo", [](Edicion& e) { e.Deshacer(); }},
        {"redo",
         [](Edicion& e) {
             e.Deshacer();
             // The undo has already dropped the trace, so a new one is set here. Without it the
             // final check would pass even if redo left traces alone.
             e.PonerRastro({{0, 0}});
             e.Rehacer();
         }},
    };
    const std::vector<engine::Vec2> rastro{{-7, -2}, {-6.4f, -1.8f}, {-5.8f, -1.7f}};
    for (const Cambio& c : cambios) {
        SCOPED_TRACE(c.nombre);
        Edicion e(1, 0, "n");
        e.Colocar(T(), "enemigo:enemigo0", {6, -3});
        e.PonerRastro(rastro);
        e.seleccion.reset();
        (void)e.Archivo(Enviado());
        // Checked before the change, so an empty trace afterwards can only come from the change
        // itself.
        EXPECT_EQ(e.Rastro(), rastro);
        c.hacer(e);
        EXPECT_TRUE(e.Rastro().empty());
    }
}

// A tank on a path and a pendulum from the palette: the path and the pin move with their object, come
// out in the level's terms, pass the loader and come back when the file is opened again.
TEST(Edicion, MovingEntriesCarryTheirPathAndHinge) {
    Edicion e(2, 0, "Canon");
    ASSERT_TRUE(e.Colocar(T(), "tanque_camino", {5, -2.75f}));
    ASSERT_TRUE(e.Colocar(T(), "pendulo", {10, -1.5f}));
    e.Colocar(T(), "enemigo:enemigo0", {12, -3});
    // The tank goes one unit to the right, and its path point is expected at 9; a point left
    // behind would still be at 8.
    e.Mover(0, {6, -2.75f});
    auto n = e.NivelJson(Enviado());
    EXPECT_EQ(n["posicionesTanques"][0]["camino"]["puntos"], nlohmann::json::parse("[[9.0, -2.75]]"));
    EXPECT_EQ(n["posicionesTanques"][0]["camino"]["velocidad"], 1.5);
    // The pin sits 2 above the place where the pendulum was put: -1.5 + 2 = 0.5.
    EXPECT_EQ(n["posicionesBloques"][0]["bisagra"]["ancla"], nlohmann::json::parse("[10.0, 0.5]"));
    EXPECT_EQ(n["posicionesBloques"][0]["tipoDeBloque"], 14);  // the stone ball

    auto r = e.Archivo(Enviado());
    ASSERT_TRUE(std::holds_alternative<editor::ArchivoNivel>(r)) << std::get<content::LoadError>(r).Line();
    const Edicion otra = Edicion::DesdeArchivo(std::get<editor::ArchivoNivel>(r), T());
    EXPECT_EQ(otra.NivelJson(Enviado()), n);
}

}  // namespace
