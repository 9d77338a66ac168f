/*
 * Checks content::LoadContent on two kinds of input: a small content folder written to a temporary
 * directory, and the content that ships with the game. The fixture keeps the folder as JSON
 * documents in memory; a test edits them, EscribirTodo puts them on disk, and a load turns the
 * result into an empty string or a single error line that is compared word for word. An edit made
 * after the write has no effect until the files are written again. The shipped content is loaded
 * from its default folders and checked for agreement between the two reading modes, level counts,
 * variety and sprites.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentLoader.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A small, valid content folder written to a fresh temporary directory; each test breaks one thing.
class ContentFolder : public ::testing::Test {
  protected:
    // Assigns every document from scratch, so calling TearDown and SetUp again in the middle of a
    // test gives back the valid content whatever the last case did to it. The table-driven tests
    // rely on this.
    void SetUp() override {
        // mkdtemp overwrites the six X's in place with a unique suffix, so the path has to sit in
        // a writable string and the name must end in them.
        std::string plantilla = (fs::temp_directory_path() / "resortera-content-XXXXXX").string();
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        raiz = plantilla;
        dir = raiz / "content";
        assets = raiz / "assets";
        // The table sizes set the ranges quoted in the expected errors: three block types give
        // (0..2), two enemy types (0..1), and one balloon, collectible and grass type each (0..0).
        // Adding an entry here changes those messages. The extra pair of braces around a lone
        // entry makes it an array of one object instead of the object itself.
        tablas = {{"BloquesSo", {TipoBloque("a"), TipoBloque("b"), TipoBloque("c")}},
                  {"TiposDeEnemigosSo", {TipoEnemigo("e0"), TipoEnemigo("e1")}},
                  {"GlobosSo",
                   {{{"nombre", "g0"},
                     {"spriteGlobo", "sprites/g/g0.svg"},
                     {"spriteParticula", "sprites/g/p.svg"}}}},
                  {"ObjectosExtrasSo",
                   {{{"nombre", "o0"},
                     {"spriteBase", "sprites/o/o0.svg"},
                     {"circleColider", true},
                     {"circleColiderSize", 0.3}}}},
                  {"TiposDeGrassInteractive",
                   {{{"nombre", "h0"}, {"sprite", "sprites/h/h0.svg"}, {"sizeBoxCollider", {1.1, 0.7}}}}}};
        // The label lists start empty and are filled by the loops below, because the loader checks
        // both their length and, for numeros and numerosExpPaseDeBatalla, the text at each index.
        contenedor = {{"numeros", json::array()},
                      {"numerosExpPaseDeBatalla", json::array()},
                      {"_textoCantidad", json::array()},
                      {"spritesEscudosNiveles", {"sprites/ui/e0.svg", "sprites/ui/e1.svg"}},
                      {"numerosTextosColeccionables", json::array()}};
        // Runs to 42 inclusive, which makes 43 labels with label n at index n. The loader wants at
        // least 43, so taking one out is already an error.
        for (int n = 0; n <= 42; ++n) contenedor["numeros"].push_back(std::to_string(n));
        // 201 labels, "0/200" to "200/200": the end value needs a label as well, so the bound is
        // inclusive.
        for (int e = 0; e <= 200; ++e)
            contenedor["numerosExpPaseDeBatalla"].push_back(std::to_string(e) + "/200");
        // Exactly 17 are required here; an eighteenth is refused just as a missing one would
        // change the count.
        for (int k = 0; k < 17; ++k) contenedor["_textoCantidad"].push_back(std::to_string(k));
        // Row t serves a level with t collectibles and holds t + 1 labels, from none taken to all
        // taken. Row 3 is "0/3", "1/3", "2/3", "3/3", so its index 2 reads "2/3". Rows go up to 5,
        // the most collectibles a level may have.
        for (int t = 0; t <= 5; ++t) {
            // Must be an explicit array: row 0 gets a single label and still has to be a list.
            json etiquetas = json::array();
            for (int g = 0; g <= t; ++g) etiquetas.push_back(std::to_string(g) + "/" + std::to_string(t));
            contenedor["numerosTextosColeccionables"].push_back({{"numerosTextosCollecionables", etiquetas}});
        }
        // Describes one map, so terrainShapes, fondosSpritesSO and botonesMenuMapas have one entry
        // each; the loader insists that the three lists match in length. The profile "suelo" has
        // two bordes, which limits indexSprite in a level to 0..1.
        mapas = {{"perfilesTerreno",
                  {{{"nombre", "suelo"},
                    {"relleno", "sprites/t/relleno.svg"},
                    {"bordes", {"sprites/t/b0.svg", "sprites/t/b1.svg"}},
                    {"alturaBorde", 0.5}}}},
                 {"terrainShapes", {"suelo"}},
                 {"fondosSpritesSO",
                  {{{"fondos", "sprites/f/fondo.svg"},
                    {"alturaOffset", 0},
                    {"grass", "sprites/f/cesped.svg"},
                    {"posicionY", -3.3},
                    {"tipoDeParticulas", 0},
                    {"_spriteParticula", "sprites/f/hoja.svg"},
                    {"minMaxCurve", {{"min", 0.1}, {"max", 0.3}}}}}},
                 {"botonesMenuMapas",
                  {{{"spriteGrassUI", "sprites/f/cesped.svg"},
                    {"posicionUIEnemigoRamo", {60, -10}},
                    {"requisitoStarts", 30},
                    {"tipoDeEnemigo", 0}}}}};
        // The pass and the missions each carry a copy of this list. In the pass, _tipoDeRecompensa
        // is an index into it, so with two entries 0 means Monedas, 1 means Pack, and 2 is an
        // error.
        const json recompensas = json::parse(R"([
          {"nombreRecompensa": "Monedas", "spriteRecompensa": "sprites/ui/m.svg",
           "eventosRecompensas": [{"operacion": "RecompensaCoins"}]},
          {"nombreRecompensa": "Pack", "spriteRecompensa": "sprites/ui/p.svg",
           "eventosRecompensas": [{"operacion": "RecompensaPack", "argumento": 2}]}])");
        // The paid list may be longer than the free one but not shorter; here it has two rewards
        // against one.
        pase = {{"listaPaseDeBatallaGratis", {{{"_tipoDeRecompensa", 0}, {"_cantidad", "x50"}}}},
                {"listaPaseDeBatallaComprada",
                 {{{"_tipoDeRecompensa", 1}, {"_cantidad", "x2"}},
                  {{"_tipoDeRecompensa", 0}, {"_cantidad", "x5"}}}},
                {"tiposDeRecompensas", {"Monedas", "Pack"}},
                {"eventosRecompensas", recompensas}};
        // _tipoDeMision is a position in misionesRequisitos, not an id: 1 picks the second
        // requirement, whose id is 8. The ids must differ from each other, and objecto has to name
        // an entry of the tables or be TanqueExplosivo.
        misiones = {{"misionesRequisitos",
                     {{{"objecto", "BloquesSo/b"},
                       {"spriteRequisito", "sprites/r.svg"},
                       {"id", 7},
                       {"textoTituloRequisito", "mision.bloques"}},
                      {{"objecto", "TanqueExplosivo"},
                       {"spriteRequisito", "sprites/r.svg"},
                       {"id", 8},
                       {"textoTituloRequisito", "mision.tanques"}}}},
                    {"listaMisionesSo",
                     {{{"_tipoDeRecompensa", 1},
                       {"_cantidadRecompensa", "x3"},
                       {"_tipoDeMision", 1},
                       {"_cantidadAlcanzar", "x10"},
                       {"textoRequisito", "mision.tanques_10"}}}},
                    {"eventosRecompensas", recompensas}};
        // The dots are part of flat keys and do not nest. A text is either a string or an object
        // with "one" and "other"; both languages must hold the same keys in the same shape, and
        // textoRequisito of a mission must be one of them.
        textosEs = {{"mision.bloques", "Bloques"},
                    {"mision.tanques", "Tanques"},
                    {"mision.tanques_10", "Explota 10 tanques"},
                    {"nivel.estrellas", {{"one", "{n} estrella"}, {"other", "{n} estrellas"}}}};
        // Same four keys as the Spanish table, with the plural form on the same one. A key added
        // to one table alone makes the whole load fail.
        textosEn = {{"mision.bloques", "Blocks"},
                    {"mision.tanques", "Tanks"},
                    {"mision.tanques_10", "Blow up 10 tanks"},
                    {"nivel.estrellas", {{"one", "{n} star"}, {"other", "{n} stars"}}}};
        // Block 0 is glued to block 1 through hingeFrictionRigibodyBloque, while block 1 carries a
        // negative value, which is accepted as it stands. Block 0 leaves out isKinematic and block
        // 1 its rotation, so optional fields are exercised too. The terrain shape has four points,
        // and its four parallel arrays must have four entries each.
        nivel = json::parse(R"({
          "posicionesBloques": [
            {"posicionesBloques": [6, -2.5, 0], "rotacionesObjectosZ": 90, "tipoDeBloque": 2,
             "hingeFrictionRigibodyBloque": 1},
            {"posicionesBloques": [7.5, -1.25, 0], "tipoDeBloque": 0, "isKinematic": true,
             "congelarRotacionZ": true, "hingeFrictionRigibodyBloque": -3}],
          "posicionesEnemigos": [{"posicionesEnemigos": [7, -3, 0], "sizeEnemigos": [1.5, 1.5, 1], "tipoDeEnemigo": 1}],
          "posicionesTanques": [{"posicionesTanques": [4, -3, 0], "rotacionTanques": 10, "isKinematic": true}],
          "posicionesGlobos": [{"posicionesGlobos": [5, 1, 0], "tipoDeGlobo": 0}],
          "posicionesObjectosExtras": [{"posicionesObjectosExtras": [2, 1, 0], "tipoDeObjectosExtras": 0}],
          "posicionesGrassInteractives": [{"posicionesGrassInteractive": [1, -3.4, 0], "rotacionZ": 5,
                                           "tipoGrassInteractive": 0, "colorSpriteRender": [0.5, 0.8, 0.3, 1]}],
          "posicionCamara": [2, 0],
          "sizeCamera": 110,
          "posicionHonda": [-8, -3.5, 0],
          "posicionesPersonajes": [{"posicionPersonaje": [-11, -3.1], "tipoPersonaje": 6},
                                   {"posicionPersonaje": [-10, -3.1], "tipoPersonaje": 0}],
          "edgeCollider2DPoints": [{"colliderEdges": [[-40, -3.5], [40, -3.5]]}],
          "posicionesTerrainShapes": [{"terrainShapeRender": "suelo", "sortingOrder": 2,
            "shapeTangentMode": [0, 1, 2, 0],
            "posiciones": [[-40, -3.5, 0], [40, -3.5, 0], [40, -20, 0], [-40, -20, 0]],
            "leftTangent": [[0, 0, 0], [-1, 0, 0], [0, 0, 0], [0, 0, 0]],
            "rightTangent": [[0, 0, 0], [1, 0, 0], [0, 0, 0], [0, 0, 0]],
            "indexSprite": [0, 1, 0, 1]}],
          "nivelMapa": "1-1",
          "spriteTutorial": "sprites/tutorial/t.svg",
          "posicionTutorial": [0, 1.5],
          "posicionTutorialMano": [-2, -1]
        })");
    }

    // Block and enemy types carry their whole behaviour (tests/content/tipos_mundo_test.cpp checks it).
    static json TipoBloque(const std::string& nombre) {
        // The name goes into both sprite paths, so types differ in the files they ask for: "a"
        // gives sprites/b/a.svg and sprites/b/a_roto.svg.
        return {{"nombre", nombre},
                {"spriteBase", "sprites/b/" + nombre + ".svg"},
                {"spriteDamage", "sprites/b/" + nombre + "_roto.svg"},
                {"audioImpacto", "audioImpactoMadera"},
                {"audioexplosion", "audioExplosionMadera"},
                {"boxColider", true},
                {"boxColiderSize", {1, 1}},
                {"damageBloques", "damageVerde"},
                {"masa", 1},
                {"tamanoSprite", {1, 1}}};
    }
    // The first of the three sprites comes from the name; the two eye sprites and the branch are
    // shared between types, so different entries may name the same file.
    static json TipoEnemigo(const std::string& nombre) {
        return {
            {"nombre", nombre},
            {"spriteEnemigos", {"sprites/e/" + nombre + ".svg", "sprites/e/ojos.svg", "sprites/e/ojos2.svg"}},
            {"spriteRamo", "sprites/e/ramo.svg"},
            {"posicionRamo", {0.4, -0.1}},
            {"colorExplosion", {1, 0, 0, 1}},
            {"circleCollider2D", true},
            {"sizeCircleCollider", 0.5},
            {"polygonCollider2D", false},
            {"tamanoSprite", {1, 1}}};
    }

    // Also called by hand between the cases of a table, before SetUp makes the next folder. With
    // an error_code, remove_all reports a failure through ec instead of throwing out of the
    // teardown.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(raiz, ec);
    }

    // Creates the parent folders first, since opening a file for writing does not. Binary mode
    // keeps the byte count exact, which the size limit test needs, and the temporary stream is
    // closed at the end of the statement, so a load that follows sees the whole text. An existing
    // file is replaced.
    static void Escribir(const fs::path& p, const std::string& texto) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << texto;
    }

    // Writes the folder: juego1 gets `nivel` as its only level (or `textoNivel` verbatim), juego2 a copy.
    void EscribirTodo(const std::string& textoNivel = "") {
        // Writes whatever the documents hold now, so edits must come before this call. Repeating
        // it overwrites the same names but leaves extra files alone.
        Escribir(dir / "tablas.json", tablas.dump(2));
        Escribir(dir / "contenedorDatos.json", contenedor.dump(2));
        Escribir(dir / "textos" / "es.json", textosEs.dump(2));
        Escribir(dir / "textos" / "en.json", textosEn.dump(2));
        // Both games get the same documents, because a load covers both and a folder with just one
        // of them is refused. A fault in a shared document is therefore in both games, and the
        // tests expect it to be reported for juego1.
        for (const char* juego : {"juego1", "juego2"}) {
            Escribir(dir / juego / "mapas.json", mapas.dump(2));
            Escribir(dir / juego / "niveles" / "000.json", nivel.dump(2));
            Escribir(dir / juego / "paseDeBatalla.json", pase.dump(2));
            Escribir(dir / juego / "misiones.json", misiones.dump(2));
        }
        // Comes after the loop so that it replaces the valid level just written, in juego1 only.
        // An empty argument means "keep nivel", which is why the case of an empty file passes a
        // single space instead.
        if (!textoNivel.empty()) Escribir(dir / "juego1" / "niveles" / "000.json", textoNivel);
    }

    // An empty string stands for a load without errors, so one EXPECT_EQ covers both outcomes and
    // prints the unexpected line when it fails.
    std::string Cargar(bool comprobarSprites = false) {
        // The second option is left out here and levels are read in full during the load, so a
        // broken level already shows up in the result.
        auto r = content::LoadContent(dir, assets, {comprobarSprites});
        if (auto* e = std::get_if<content::LoadError>(&r)) return e->Line();
        return "";
    }

    // The same folder read as a run reads it, levels on first use: the load's error, or else the first
    // level's that cannot be opened.
    std::string CargarAlUsarlos(bool comprobarSprites = false) {
        // The second option postpones the full read of levels. Errors outside the levels still
        // come from the load itself, and so may some faults of a level file, so both places have
        // to be asked.
        auto r = content::LoadContent(dir, assets, {comprobarSprites, true});
        if (auto* e = std::get_if<content::LoadError>(&r)) return e->Line();
        const auto& registro = std::get<content::ContentRegistry>(r);
        // Goes through juego1 before juego2 and by rising index, so that the first broken level
        // found is the one a full load is expected to name.
        for (int juego = 0; juego < content::kJuegos; ++juego) {
            const auto& niveles = registro.LevelManager(juego).nivelesSo;
            // Abrir gives nothing when the level opens and the complete line, file name included,
            // when it does not. Stopping at the first keeps the result comparable with that of
            // Cargar.
            for (size_t i = 0; i < niveles.size(); ++i)
                if (auto e = niveles.Abrir(i)) return *e;
        }
        return "";
    }

    // Errors name files with forward slashes under the folder handed to LoadContent, so the
    // expected name is built from dir in the same way.
    std::string Archivo(const std::string& relativo) const { return (dir / relativo).generic_string(); }

    // dir and assets lie inside raiz, so removing raiz clears both. assets is a path without a
    // folder behind it until a test writes sprites there.
    fs::path raiz, dir, assets;
    // One document per file or file name. juego1 and juego2 are written from the same ones, so a
    // test that wants the games to differ has to write a file itself afterwards.
    json tablas, contenedor, mapas, nivel, pase, misiones, textosEs, textosEn;
};

// Compares loaded values with the literals in SetUp, choosing for most kinds of entry a value that
// differs from zero or false, so that a field the loader skipped would be noticed.
TEST_F(ContentFolder, LoadsEveryFieldOfALevel) {
    EscribirTodo();
    auto r = content::LoadContent(dir, assets, {false});
    // The text after << is evaluated only if the check fails. On a good load the variant holds the
    // registry, and std::get of the LoadError would throw.
    ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(r))
        << std::get<content::LoadError>(r).Line();
    // A reference into r, as are the ones taken from it below, so r has to stay alive until the
    // end of the test.
    const auto& registro = std::get<content::ContentRegistry>(r);
    const auto& lm = registro.LevelManager(0);
    ASSERT_EQ(lm.nivelesSo.size(), 1u);
    const Juego1::NivelesSo& n = lm.nivelesSo[0];

    ASSERT_EQ(n.posicionesBloques.size(), 2u);
    EXPECT_EQ(n.posicionesBloques[0].posicionesBloques, (engine::Vec3{6, -2.5f, 0}));
    EXPECT_FLOAT_EQ(n.posicionesBloques[0].rotacionesObjectosZ, 90);
    EXPECT_EQ(n.posicionesBloques[0].tipoDeBloque, 2);
    EXPECT_EQ(n.posicionesBloques[0].hingeFrictionRigibodyBloque, 1);
    // Block 0 does not mention isKinematic; an optional flag that is left out reads as false.
    EXPECT_FALSE(n.posicionesBloques[0].isKinematic);
    EXPECT_TRUE(n.posicionesBloques[1].isKinematic);
    EXPECT_TRUE(n.posicionesBloques[1].congelarRotacionZ);
    // The negative value comes through unchanged instead of being clamped or turned into a block
    // index.
    EXPECT_EQ(n.posicionesBloques[1].hingeFrictionRigibodyBloque, -3);
    EXPECT_EQ(n.posicionesEnemigos[0].sizeEnemigos, (engine::Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(n.posicionesEnemigos[0].tipoDeEnemigo, 1);
    EXPECT_TRUE(n.posicionesTanques[0].isKinematic);
    EXPECT_FLOAT_EQ(n.posicionesTanques[0].rotacionTanques, 10);
    EXPECT_EQ(n.posicionesGrassInteractives[0].colorSpriteRender, (engine::Color{0.5f, 0.8f, 0.3f, 1}));
    EXPECT_FLOAT_EQ(n.sizeCamera, 110);
    EXPECT_EQ(n.posicionHonda, (engine::Vec3{-8, -3.5f, 0}));
    ASSERT_EQ(n.posicionesPersonajes.size(), 2u);
    // The file holds the number 6, the last valid character type, which must land on this
    // enumerator. Reordering the enum would change what existing level files mean.
    EXPECT_EQ(n.posicionesPersonajes[0].tipoPersonaje, Juego1::TipoPersonaje::PajaroCebra);
    EXPECT_EQ(n.posicionesPersonajes[1].posicionPersonaje, (engine::Vec2{-10, -3.1f}));
    EXPECT_EQ(n.edgeCollider2DPoints[0].colliderEdges.size(), 2u);

    const auto& s = n.posicionesTerrainShapes.at(0);
    // Compares addresses, not contents: the name "suelo" in the level is resolved to a pointer to
    // the registry's own profile. The pointer must still be right after LoadContent has returned
    // its result.
    EXPECT_EQ(s.terrainShapeRender, &registro.PerfilesTerreno(0).at(0));
    EXPECT_EQ(s.sortingOrder, 2);
    // Mode 2 in the file, the highest of the three allowed (0..2).
    EXPECT_EQ(s.shapeTangentMode[2], Juego1::ShapeTangentMode::Broken);
    EXPECT_EQ(s.rightTangent[1], (engine::Vec3{1, 0, 0}));
    EXPECT_EQ(s.indexSprite, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(n.nivelMapa, "1-1");
    EXPECT_EQ(n.spriteTutorial, "sprites/tutorial/t.svg");
    EXPECT_EQ(n.posicionTutorialMano, (engine::Vec2{-2, -1}));

    ASSERT_EQ(lm.terrainShapes.size(), 1u);
    // The map's profile and the level's shape share the one profile object; neither holds a copy.
    EXPECT_EQ(lm.terrainShapes[0], &registro.PerfilesTerreno(0)[0]);
    EXPECT_EQ(lm.fondosSpritesSO[0].tipoDeParticulas, Juego1::TipoDeParticulas::ParticulaHoja);
    EXPECT_FLOAT_EQ(lm.fondosSpritesSO[0].minMaxCurve.max, 0.3f);
    ASSERT_EQ(registro.MapasMenu(0).size(), 1u);
    EXPECT_EQ(registro.MapasMenu(0)[0].spriteGrassUI, "sprites/f/cesped.svg");
    EXPECT_EQ(registro.MapasMenu(0)[0].posicionUIEnemigoRamo, (engine::Vec2{60, -10}));
    EXPECT_EQ(registro.MapasMenu(0)[0].requisitoStarts, 30);
    EXPECT_EQ(registro.Tablas().bloquesSo.Cantidad(), 3);
    // Row 3 is for three collectibles, index 2 for two taken.
    EXPECT_EQ(registro.ContenedorDatos().numerosTextosColeccionables[3].numerosTextosCollecionables[2],
              "2/3");
}

// The ten fields are erased outright, not set to empty lists, and the level must still load with
// empty values in their place. posicionesEnemigos is not among them: leaving that out is an error,
// as the table of broken files shows.
TEST_F(ContentFolder, ALevelMayHaveNoTutorialNoCollectiblesAndNoStructures) {
    for (const char* campo :
         {"posicionesObjectosExtras", "spriteTutorial", "posicionTutorial", "posicionTutorialMano",
          "posicionesBloques", "posicionesTanques", "posicionesGlobos", "posicionesGrassInteractives",
          "edgeCollider2DPoints", "posicionesTerrainShapes"})
        nivel.erase(campo);
    EscribirTodo();
    auto r = content::LoadContent(dir, assets, {false});
    ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(r))
        << std::get<content::LoadError>(r).Line();
    const auto& n = std::get<content::ContentRegistry>(r).LevelManager(0).nivelesSo[0];
    EXPECT_EQ(n.posicionesObjectosExtras.size(), 0u);
    EXPECT_TRUE(n.spriteTutorial.empty());
    EXPECT_TRUE(n.posicionesBloques.empty());
    EXPECT_TRUE(n.edgeCollider2DPoints.empty());
}

// Another look of a map, with the leaves' sprite `hoja` (empty: none).
json Variante(const char* nombre, const char* hoja) {
    // tipoDeParticulas is 0, the leaves, which need a sprite; passing an empty hoja therefore
    // gives a variant that must be refused. The result is otherwise valid, so a caller can add one
    // faulty field of its own.
    return {{"nombre", nombre},
            {"fondos", "sprites/f/fondo.svg"},
            {"tipoDeParticulas", 0},
            {"_spriteParticula", hoja},
            {"minMaxCurve", {{"min", 0.1}, {"max", 0.3}}}};
}

// One row of the table below. The function changes the fixture's documents in place before they
// are written, and the parameters it has no use for stay unnamed.
struct CasoRoto {
    const char* nombre;
    const char* archivo;  // relative to the content folder
    std::function<void(json& tablas, json& contenedor, json& mapas, json& nivel)> romper;
    const char* error;  // the line after "<file>: "
};

// Each row puts one fault into valid content and expects that fault's line alone. Where the change
// would also upset another check, the row adjusts the rest of the content so that the intended
// check is the one that speaks.
TEST_F(ContentFolder, EachBrokenFileGivesItsOneLineError) {
    using J = json;
    // The ranges in the messages follow from the sizes in SetUp, such as (0..1) for the two blocks
    // of the level, so a change to the fixture has to be carried over here.
    const CasoRoto casos[] = {
        {"block type", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["posicionesBloques"][1]["tipoDeBloque"] = 9; },
         "/posicionesBloques/1/tipoDeBloque: 9 is not a block type (0..2)"},
        {"negative type", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["posicionesBloques"][0]["tipoDeBloque"] = -1; },
         "/posicionesBloques/0/tipoDeBloque: -1 is not a block type (0..2)"},
        {"glue past the blocks", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesBloques"][0]["hingeFrictionRigibodyBloque"] = 2; },
         "/posicionesBloques/0/hingeFrictionRigibodyBloque: 2 is not a block of this level (0..1)"},
        {"glue to itself", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesBloques"][1]["hingeFrictionRigibodyBloque"] = 1; },
         "/posicionesBloques/1/hingeFrictionRigibodyBloque: a block cannot be glued to itself"},
        {"enemy type", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["posicionesEnemigos"][0]["tipoDeEnemigo"] = 2; },
         "/posicionesEnemigos/0/tipoDeEnemigo: 2 is not an enemy type (0..1)"},
        {"balloon type", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["posicionesGlobos"][0]["tipoDeGlobo"] = 1; },
         "/posicionesGlobos/0/tipoDeGlobo: 1 is not a balloon type (0..0)"},
        {"grass type", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesGrassInteractives"][0]["tipoGrassInteractive"] = 4; },
         "/posicionesGrassInteractives/0/tipoGrassInteractive: 4 is not a grass type (0..0)"},
        {"collectible type", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesObjectosExtras"][0]["tipoDeObjectosExtras"] = 1; },
         "/posicionesObjectosExtras/0/tipoDeObjectosExtras: 1 is not a collectible type (0..0)"},
        {"no enemy", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["posicionesEnemigos"] = J::array(); },
         "/posicionesEnemigos: has 0 entries, at least 1 required"},
        {"enemies left out", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n.erase("posicionesEnemigos"); },
         "/posicionesEnemigos: required field is missing"},
        {"zero scale", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesEnemigos"][0]["sizeEnemigos"] = {0, 1, 1}; },
         "/posicionesEnemigos/0/sizeEnemigos: scale must be positive in x and y"},
        {"character type", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesPersonajes"][1]["tipoPersonaje"] = 7; },
         "/posicionesPersonajes/1/tipoPersonaje: 7 is not a character type (0..6)"},
        {"no character", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["posicionesPersonajes"] = J::array(); },
         "/posicionesPersonajes: has 0 entries, at least 1 required"},
        {"more characters than the queue holds", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) {
             while (n["posicionesPersonajes"].size() < 9) n["posicionesPersonajes"].push_back(n["posicionesPersonajes"][0]);
         },
         "/posicionesPersonajes: has 9 entries, at most 8 allowed"},
        {"more blocks than the engine builds linearly", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) {
             while (n["posicionesBloques"].size() < 2001) n["posicionesBloques"].push_back(n["posicionesBloques"][0]);
         },
         "/posicionesBloques: has 2001 entries, at most 2000 allowed"},
        {"six collectibles", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) {
             // Copies the one collectible until there are six, one past the limit of five.
             while (n["posicionesObjectosExtras"].size() < 6)
                 n["posicionesObjectosExtras"].push_back(n["posicionesObjectosExtras"][0]);
         },
         "/posicionesObjectosExtras: has 6 entries, at most 5 allowed"},
        {"collectibles without labels", "juego1/niveles/000.json",
         [](J&, J& c, J&, J& n) {
             // A reference, so the erase acts on the document itself. Cutting everything after row
             // 0 leaves one row.
             auto& etiquetas = c["numerosTextosColeccionables"];
             etiquetas.erase(etiquetas.begin() + 1, etiquetas.end());
             // With the second collectible the level needs row 2 of a list that now has one row.
             // The level itself is within its limits, so the error points at the collectibles and
             // names the other file.
             n["posicionesObjectosExtras"].push_back(n["posicionesObjectosExtras"][0]);
         },
         "/posicionesObjectosExtras: 2 collectibles need entry 2 of numerosTextosColeccionables in "
         "contenedorDatos.json, which has 1"},
        {"short parallel array", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesTerrainShapes"][0]["leftTangent"].erase(3); },
         "/posicionesTerrainShapes/0/leftTangent: has 3 entries, posiciones has 4"},
        {"missing parallel array", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesTerrainShapes"][0].erase("indexSprite"); },
         "/posicionesTerrainShapes/0/indexSprite: required field is missing"},
        {"tangent mode", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesTerrainShapes"][0]["shapeTangentMode"][2] = 3; },
         "/posicionesTerrainShapes/0/shapeTangentMode/2: 3 is not a tangent mode (0..2)"},
        {"edge sprite variant", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesTerrainShapes"][0]["indexSprite"][3] = 2; },
         "/posicionesTerrainShapes/0/indexSprite/3: 2 is not an edge sprite of profile \"suelo\" (0..1)"},
        {"unknown profile", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesTerrainShapes"][0]["terrainShapeRender"] = "rocas"; },
         "/posicionesTerrainShapes/0/terrainShapeRender: \"rocas\" is not a profile of perfilesTerreno in mapas.json"},
        {"closed outline repeating its first point", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) {
             // A reference as well; a copy would leave the level unchanged and the case without a
             // fault.
             auto& s = n["posicionesTerrainShapes"][0];
             // The five arrays grow together from four to five entries. Lengthening posiciones
             // alone would trip the check on equal lengths before the repeated point at index 4
             // could be reported.
             for (const char* campo : {"posiciones", "shapeTangentMode", "leftTangent", "rightTangent", "indexSprite"})
                 s[campo].push_back(s[campo][0]);
         },
         "/posicionesTerrainShapes/0/posiciones/4: lies on the first point (closer than 0.01): the outline "
         "already joins its last point to its first"},
        {"one-point polyline", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["edgeCollider2DPoints"][0]["colliderEdges"].erase(1); },
         "/edgeCollider2DPoints/0/colliderEdges: has 1 entry, at least 2 required"},
        {"repeated polyline point", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["edgeCollider2DPoints"][0]["colliderEdges"][1] = {-40, -3.5}; },
         "/edgeCollider2DPoints/0/colliderEdges/1: lies on the point before it (closer than 0.01)"},
        {"misspelt optional field", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesBloques"][0]["isKinematik"] = true; },
         "/posicionesBloques/0/isKinematik: unknown field"},
        {"missing field", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n.erase("sizeCamera"); },
         "/sizeCamera: required field is missing"},
        {"field of view outside the zoom", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["sizeCamera"] = 55; },
         "/sizeCamera: 55 is out of range (100..118)"},
        {"far position", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["posicionHonda"][0] = 1e300; },
         "/posicionHonda/0: 1e+300 is out of range (-1000..1000)"},
        {"fractional type", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["posicionesBloques"][0]["tipoDeBloque"] = 1.5; },
         "/posicionesBloques/0/tipoDeBloque: expected an integer, got 1.5"},
        {"string for a number", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["sizeCamera"] = "110"; },
         "/sizeCamera: expected a number, got a string"},
        {"two-number vector", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["posicionHonda"] = {-8, -3.5}; },
         "/posicionHonda: expected an array of 3 numbers, got 2 entries"},
        {"colour above 1", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["posicionesGrassInteractives"][0]["colorSpriteRender"][1] = 1.5; },
         "/posicionesGrassInteractives/0/colorSpriteRender/1: 1.5 is out of range (0..1)"},
        {"sprite outside assets", "juego1/niveles/000.json",
         [](J&, J&, J&, J& n) { n["spriteTutorial"] = "sprites/../../secreto.svg"; },
         "/spriteTutorial: \"sprites/../../secreto.svg\" is not a sprite path (sprites/....svg or .png)"},
        {"empty label", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n["nivelMapa"] = ""; },
         "/nivelMapa: must not be empty"},
        {"level is not an object", "juego1/niveles/000.json", [](J&, J&, J&, J& n) { n = J::array(); },
         "expected an object, got an array"},
        {"duplicate table name", "tablas.json", [](J& t, J&, J&, J&) { t["BloquesSo"][2]["nombre"] = "a"; },
         "/BloquesSo/2/nombre: \"a\" is already the name of entry 0"},
        {"empty table", "tablas.json", [](J& t, J&, J&, J&) { t["GlobosSo"] = J::array(); },
         "/GlobosSo: has 0 entries, at least 1 required"},
        {"pass experience labels", "contenedorDatos.json",
         [](J&, J& c, J&, J&) { c["numerosExpPaseDeBatalla"].erase(200); },
         "/numerosExpPaseDeBatalla: has 200 entries, 201 required"},
        {"number labels shifted", "contenedorDatos.json", [](J&, J& c, J&, J&) { c["numeros"].erase(7); },
         "/numeros: has 42 entries, at least 43 required"},
        {"number label wrong", "contenedorDatos.json", [](J&, J& c, J&, J&) { c["numeros"][7] = "8"; },
         "/numeros/7: \"8\" is not the label of 7"},
        {"experience label wrong", "contenedorDatos.json",
         [](J&, J& c, J&, J&) { c["numerosExpPaseDeBatalla"][10] = "100/200"; },
         "/numerosExpPaseDeBatalla/10: \"100/200\" is not the label of 10"},
        {"collectible labels short", "contenedorDatos.json",
         [](J&, J& c, J&, J&) { c["numerosTextosColeccionables"][2]["numerosTextosCollecionables"].erase(2); },
         "/numerosTextosColeccionables/2/numerosTextosCollecionables: has 2 entries, 3 required"},
        {"reward quantity labels", "contenedorDatos.json", [](J&, J& c, J&, J&) { c["_textoCantidad"].push_back("x"); },
         "/_textoCantidad: has 18 entries, 17 required"},
        {"one profile per map", "juego1/mapas.json", [](J&, J&, J& m, J&) { m["terrainShapes"].push_back("suelo"); },
         "/terrainShapes: has 2 entries, fondosSpritesSO has 1 (one of each per map)"},
        {"weather type", "juego1/mapas.json", [](J&, J&, J& m, J&) { m["fondosSpritesSO"][0]["tipoDeParticulas"] = 3; },
         "/fondosSpritesSO/0/tipoDeParticulas: 3 is not a weather type (0..2)"},
        {"leaves without sprite", "juego1/mapas.json",
         [](J&, J&, J& m, J&) { m["fondosSpritesSO"][0]["_spriteParticula"] = ""; },
         "/fondosSpritesSO/0/_spriteParticula: the leaves need a sprite"},
        {"particle sizes reversed", "juego1/mapas.json",
         [](J&, J&, J& m, J&) { m["fondosSpritesSO"][0]["minMaxCurve"]["max"] = 0.05; },
         "/fondosSpritesSO/0/minMaxCurve/max: 0.05 is out of range (0.1..100)"},
        {"variant's leaves without sprite", "juego1/mapas.json",
         [](J&, J&, J& m, J&) { m["fondosSpritesSO"][0]["variantes"] = J::array({Variante("noche", "")}); },
         "/fondosSpritesSO/0/variantes/0/_spriteParticula: the leaves need a sprite"},
        {"variant's tint", "juego1/mapas.json",
         [](J&, J&, J& m, J&) {
             // The faulty variant is placed second, after a good one, so the expected path
             // /variantes/1/tinte/1 shows that the index of the variant and that of the colour
             // channel are both reported.
             J v = Variante("noche", "sprites/f/hoja.svg");
             // Only the second channel is out of range, hence the final /1 in the path.
             v["tinte"] = {1, 2, 1, 1};
             m["fondosSpritesSO"][0]["variantes"] = J::array({Variante("tarde", "sprites/f/hoja.svg"), v});
         },
         "/fondosSpritesSO/0/variantes/1/tinte/1: 2 is out of range (0..1)"},
        {"map without levels", "juego1/mapas.json",
         [](J&, J&, J& m, J&) {
             // The three per-map lists grow together to two entries; otherwise the check that they
             // match in length would answer first. What remains wrong is that one level reaches
             // only the first map.
             m["fondosSpritesSO"].push_back(m["fondosSpritesSO"][0]);
             m["terrainShapes"].push_back("suelo");
             m["botonesMenuMapas"].push_back(m["botonesMenuMapas"][0]);
         },
         "/fondosSpritesSO: describes 2 maps, but the 1 levels fill only 1"},
        {"one map card per map", "juego1/mapas.json",
         [](J&, J&, J& m, J&) { m["botonesMenuMapas"].push_back(m["botonesMenuMapas"][0]); },
         "/botonesMenuMapas: has 2 entries, fondosSpritesSO has 1 (one of each per map)"},
        {"mascot type", "juego1/mapas.json", [](J&, J&, J& m, J&) { m["botonesMenuMapas"][0]["tipoDeEnemigo"] = 9; },
         "/botonesMenuMapas/0/tipoDeEnemigo: 9 is not an enemy type (0..1)"},
    };
    // The documents are shared by all rows, so each round has to start from fresh ones; without
    // that the faults would pile up and later rows would report an earlier row's error.
    for (const auto& caso : casos) {
        // Adds the row's name to a failure message, since the checks below are on the same lines
        // for all rows.
        SCOPED_TRACE(caso.nombre);
        TearDown();  // a fresh folder per case
        SetUp();
        // Has to stand between SetUp, which would undo the change, and EscribirTodo, which puts it
        // on disk.
        caso.romper(tablas, contenedor, mapas, nivel);
        EscribirTodo();
        // Both reading modes must give the same words for the same fault: a level read on first
        // use may not explain itself differently from one read at the start. Loading leaves the
        // files as they are, so one write serves both.
        EXPECT_EQ(Cargar(), Archivo(caso.archivo) + ": " + caso.error);
        EXPECT_EQ(CargarAlUsarlos(), Archivo(caso.archivo) + ": " + caso.error);
    }
}

// The fixture's level with a pendulum (block 0 on a hinge to the world), a platform on a path (block 1)
// and a tank on a path.
void ConMecanismos(json& n) {
    // A reference into the level passed in, so the edits below reach the caller's document.
    json& b = n["posicionesBloques"];
    // A hinged block may not be glued, so the glue has to go before the hinge is added or the
    // level would be refused.
    b[0].erase("hingeFrictionRigibodyBloque");
    // Leaves out "bloque", which hangs the block on the world, and gives the limits with the
    // lowest turn first: -30 to 45 degrees' worth of values within the allowed -360..360.
    b[0]["bisagra"] = {{"ancla", {6, -0.5}}, {"limites", {-30, 45}}};
    // A block on a path may not be pinned, and the fixture pins block 1.
    b[1].erase("isKinematic");
    b[1].erase("congelarRotacionZ");
    // Block 1 stands at (7.5, -1.25), and that place is not repeated as the first point: a path
    // lists where the object goes next, and a point on its own position is an error.
    b[1]["camino"] = {{"puntos", {{10.5, -1.25}, {10.5, 1}}}, {"velocidad", 1.5}};
    // Without "velocidad" the path takes its default speed. The tank keeps the isKinematic from
    // the fixture, a combination that is refused for blocks but loads for tanks.
    n["posicionesTanques"][0]["camino"] = {{"puntos", {{8, -3}}}};
}

// Covers what the two kinds of hinge and path leave out as well as what they state, so it also
// pins down the defaults.
TEST_F(ContentFolder, HingesAndPathsLoadWithTheirBlocksAndTanks) {
    ConMecanismos(nivel);
    // Becomes block 2 and hangs on block 1, which itself moves on a path. Hanging on a moving
    // block is allowed; a path on the hinged block itself is not.
    nivel["posicionesBloques"].push_back({{"posicionesBloques", {10.5, -3, 0}},
                                          {"tipoDeBloque", 1},
                                          {"bisagra", {{"ancla", {10.5, -1.5}}, {"bloque", 1}}}});
    EscribirTodo();
    auto r = content::LoadContent(dir, assets, {false});
    ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(r))
        << std::get<content::LoadError>(r).Line();
    const Juego1::NivelesSo& n = std::get<content::ContentRegistry>(r).LevelManager(0).nivelesSo.at(0);
    const Juego1::Bisagra& pendulo = n.posicionesBloques[0].bisagra;
    EXPECT_TRUE(pendulo.activa);
    EXPECT_EQ(pendulo.ancla, (engine::Vec2{6, -0.5f}));
    // -1 stands for the world and is the value when the file names no block.
    EXPECT_EQ(pendulo.bloque, -1);
    // Set because the file gives limits; block 2 gives none and must read false, as an absent pair
    // could not be told from real limits by its numbers alone.
    EXPECT_TRUE(pendulo.conLimites);
    EXPECT_EQ(pendulo.limites, (engine::Vec2{-30, 45}));
    // A block without "bisagra" still has the member, so activa is what tells whether there is a
    // hinge.
    EXPECT_FALSE(n.posicionesBloques[1].bisagra.activa);
    EXPECT_EQ(n.posicionesBloques[1].camino.puntos, (std::vector<engine::Vec2>{{10.5f, -1.25f}, {10.5f, 1}}));
    EXPECT_FLOAT_EQ(n.posicionesBloques[1].camino.velocidad, 1.5f);
    EXPECT_EQ(n.posicionesBloques[2].bisagra.bloque, 1);
    EXPECT_FALSE(n.posicionesBloques[2].bisagra.conLimites);
    // For paths the same question is answered by Activo, which is false for a block that has no
    // "camino".
    EXPECT_FALSE(n.posicionesBloques[2].camino.Activo());
    EXPECT_EQ(n.posicionesTanques[0].camino.puntos, (std::vector<engine::Vec2>{{8, -3}}));
    EXPECT_FLOAT_EQ(n.posicionesTanques[0].camino.velocidad, 1);  // the default
}

// Works like the table of broken files, but starts from the level with mechanisms: block 0 is the
// hinged one, block 1 and the tank are on paths. Each case adds one conflict or one bad value to
// that.
TEST_F(ContentFolder, HingeAndPathFaultsGiveTheirOneLine) {
    using J = json;
    // Hands over the two arrays the cases need instead of the whole documents, as the faults all
    // lie in blocks or tanks of the juego1 level.
    struct Caso {
        const char* nombre;
        std::function<void(J& bloques, J& tanques)> romper;
        const char* error;
    };
    const Caso casos[] = {
        {"hinge past the blocks", [](J& b, J&) { b[0]["bisagra"]["bloque"] = 2; },
         "/posicionesBloques/0/bisagra/bloque: 2 is not a block of this level (0..1)"},
        {"hinge on itself", [](J& b, J&) { b[0]["bisagra"]["bloque"] = 0; },
         "/posicionesBloques/0/bisagra/bloque: a block cannot hang on itself"},
        {"hinge below the world", [](J& b, J&) { b[0]["bisagra"]["bloque"] = -2; },
         "/posicionesBloques/0/bisagra/bloque: -2 is out of range (-1..2147483647)"},
        {"hinge without anchor", [](J& b, J&) { b[0]["bisagra"].erase("ancla"); },
         "/posicionesBloques/0/bisagra/ancla: required field is missing"},
        {"limits reversed",
         [](J& b, J&) {
             // Both numbers are within -360..360, so it is their order that is refused.
             b[0]["bisagra"]["limites"] = {30, -30};
         },
         "/posicionesBloques/0/bisagra/limites: the lowest turn comes first (lowest <= highest)"},
        {"limits past a turn",
         [](J& b, J&) {
             // -400 fails the range of its own entry, so the path ends in /0 and the order of the
             // pair is not what gets reported.
             b[0]["bisagra"]["limites"] = {-400, 0};
         },
         "/posicionesBloques/0/bisagra/limites/0: -400 is out of range (-360..360)"},
        {"hinge misspelt", [](J& b, J&) { b[0]["bisagra"]["motor"] = true; },
         "/posicionesBloques/0/bisagra/motor: unknown field"},
        {"hinged and pinned", [](J& b, J&) { b[0]["isKinematic"] = true; },
         "/posicionesBloques/0/bisagra: a hinged block cannot also have isKinematic (it would not turn)"},
        {"hinged and glued", [](J& b, J&) { b[0]["hingeFrictionRigibodyBloque"] = 1; },
         "/posicionesBloques/0/bisagra: a hinged block cannot also have hingeFrictionRigibodyBloque (it "
         "would "
         "not turn)"},
        {"hinged and frozen", [](J& b, J&) { b[0]["congelarRotacionZ"] = true; },
         "/posicionesBloques/0/bisagra: a hinged block cannot also have congelarRotacionZ (it would not "
         "turn)"},
        {"hinged and on a path",
         [](J& b, J&) {
             // The path would be valid on another block, so the clash with the hinge is the sole
             // fault.
             b[0]["camino"] = {{"puntos", {{9, 0}}}};
         },
         "/posicionesBloques/0/bisagra: a hinged block cannot also have camino (it would not turn)"},
        {"path and pinned", [](J& b, J&) { b[1]["isKinematic"] = true; },
         "/posicionesBloques/1/camino: a block on a path cannot also be pinned (isKinematic)"},
        {"path without points", [](J& b, J&) { b[1]["camino"]["puntos"] = J::array(); },
         "/posicionesBloques/1/camino/puntos: has 0 entries, at least 1 required"},
        {"path too long",
         [](J& b, J&) {
             // Seventeen points from (0, 5) to (16, 5), one more than the sixteen allowed. They
             // lie one unit apart and away from the block, so the checks for repeated points have
             // nothing to report.
             J puntos = J::array();
             for (int i = 0; i < 17; ++i) puntos.push_back({i, 5});
             b[1]["camino"]["puntos"] = puntos;
         },
         "/posicionesBloques/1/camino/puntos: has 17 entries, at most 16 allowed"},
        {"path starts where it stands",
         [](J& b, J&) {
             // The very place where the fixture puts block 1. Points closer than 0.01 count as the
             // same, since a step of no length has no direction to move in.
             b[1]["camino"]["puntos"][0] = {7.5, -1.25};
         },
         "/posicionesBloques/1/camino/puntos/0: lies on the object's own position (closer than 0.01)"},
        {"path point repeated",
         [](J& b, J&) {
             // Repeats point 0, so the second point is the one reported; each point is compared
             // with the one before it.
             b[1]["camino"]["puntos"][1] = {10.5, -1.25};
         },
         "/posicionesBloques/1/camino/puntos/1: lies on the point before it (closer than 0.01)"},
        {"path too slow", [](J& b, J&) { b[1]["camino"]["velocidad"] = 0; },
         "/posicionesBloques/1/camino/velocidad: 0 is out of range (0.1..20)"},
        {"path too fast", [](J&, J& t) { t[0]["camino"]["velocidad"] = 25; },
         "/posicionesTanques/0/camino/velocidad: 25 is out of range (0.1..20)"},
        {"path point off the world",
         [](J&, J& t) {
             // x is in range and y is not, so the path ends in /0/1: first point, second
             // coordinate.
             t[0]["camino"]["puntos"][0] = {8, 2000};
         },
         "/posicionesTanques/0/camino/puntos/0/1: 2000 is out of range (-1000..1000)"},
        {"path not an object",
         [](J&, J& t) {
             // These braces make an array holding one point. An object would need pairs that begin
             // with a string, as in {"puntos", ...}.
             t[0]["camino"] = {{8, -3}};
         },
         "/posicionesTanques/0/camino: expected an object, got an array"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TearDown();  // a fresh folder per case
        SetUp();
        // Must follow SetUp, which restores the plain level, and precede romper, which edits the
        // hinge and the paths added here.
        ConMecanismos(nivel);
        // Passed by reference, so the changes land in nivel before it is written.
        caso.romper(nivel["posicionesBloques"], nivel["posicionesTanques"]);
        EscribirTodo();
        EXPECT_EQ(Cargar(), Archivo("juego1/niveles/000.json") + ": " + caso.error);
    }
}

// Faults in the text itself, which the JSON documents of the fixture cannot express, so the level
// is given verbatim. Syntax errors are placed by line and column, the duplicate field and the deep
// nesting by their path.
TEST_F(ContentFolder, MalformedJsonNamesFileAndPosition) {
    const struct {
        const char* nombre;
        // A std::string because the nested case is built at run time: 40 opening and 40 closing
        // brackets. The outermost array has an empty path, so the fifteen zeros in its error name
        // the sixteenth array, the deepest one allowed, which holds a further one.
        std::string texto;
        std::string error;
    } casos[] = {
        {"trailing comma", "{\"sizeCamera\": [1, 2,]}",
         "line 1, column 22: syntax error while parsing value - unexpected ']'; expected '[', '{', or a "
         "literal"},
        {"empty file", " ",
         "line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', "
         "'{', or a literal"},
        {"duplicate key", "{\"posicionesBloques\": [{\"isKinematic\": true, \"isKinematic\": false}]}",
         "/posicionesBloques/0/isKinematic: duplicate field"},
        {"deep nesting", std::string(40, '[') + std::string(40, ']'),
         "/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0: nested deeper than 16 levels"},
        {"number beyond double", "{\"sizeCamera\":\n 1e999}",
         "line 2, column 6: number overflow parsing '1e999'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // No new folder is needed here: the documents stay valid and the same file is overwritten
        // each time. The texts are not empty, so none of them falls back to nivel.
        EscribirTodo(c.texto);
        EXPECT_EQ(Cargar(), Archivo("juego1/niveles/000.json") + ": " + c.error);
        EXPECT_EQ(CargarAlUsarlos(), Archivo("juego1/niveles/000.json") + ": " + c.error);
    }
}

// One folder goes through several states, and each step removes the fault of the one before, so
// the order of the steps matters.
TEST_F(ContentFolder, LevelFolderMustNumberFilesFromZeroWithoutGaps) {
    EscribirTodo();
    // With 000 and 002 present, the error names the file that is absent, 001, rather than the one
    // that is out of place.
    Escribir(dir / "juego1/niveles/002.json", nivel.dump());
    EXPECT_EQ(Cargar(), Archivo("juego1/niveles/001.json") +
                            ": file is missing (levels are numbered from 000 without gaps)");

    fs::remove(dir / "juego1/niveles/002.json");
    // Two digits instead of three: the name is refused as such and not taken for level 1.
    Escribir(dir / "juego1/niveles/01.json", nivel.dump());
    EXPECT_EQ(Cargar(), Archivo("juego1/niveles/01.json") + ": is not a level file name (NNN.json expected)");

    fs::remove(dir / "juego1/niveles/01.json");
    // Stays in the folder for the rest of the test, so the clean load further down also shows that
    // it is passed over.
    Escribir(dir / "juego1/niveles/.000.json.swp", "editor litter");  // hidden files are not content
    // Adds 001 to 042 to the existing 000, 43 levels in all. With 42 levels to a map, indexes 0 to
    // 41 fill the first, and 42 / 42 = 1 puts the last one on the second map, which mapas.json
    // does not describe.
    for (int i = 1; i <= 42; ++i) {
        // "042.json" takes eight characters and a terminating zero, well within the sixteen.
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "%03d.json", i);
        Escribir(dir / "juego1/niveles" / nombre, nivel.dump());
    }
    EXPECT_EQ(Cargar(), Archivo("juego1/niveles/042.json") +
                            ": is on map 2, but mapas.json describes 1 map (a map needs its entry in "
                            "terrainShapes, fondosSpritesSO and botonesMenuMapas)");

    // Leaves exactly 42 levels, a full map, which must load without an error.
    fs::remove(dir / "juego1/niveles/042.json");
    EXPECT_EQ(Cargar(), "");

    // Both games are required, and mapas.json is the file reported when a game's folder is gone.
    fs::remove_all(dir / "juego2");
    EXPECT_EQ(Cargar(), Archivo("juego2/mapas.json") + ": file is missing");
}

TEST_F(ContentFolder, OversizedFileIsRefusedBeforeParsing) {
    // One byte over 1 MiB (1048576 + 1). The content is nothing but spaces, which the parser would
    // report as a syntax error, so the message about the size shows that the size is looked at
    // first.
    EscribirTodo(std::string((1u << 20) + 1, ' '));
    EXPECT_EQ(Cargar(), Archivo("juego1/niveles/000.json") + ": file is larger than 1 MiB");
    // Reading on first use applies the same limit with the same words.
    EXPECT_EQ(CargarAlUsarlos(), Archivo("juego1/niveles/000.json") + ": file is larger than 1 MiB");
}

TEST_F(ContentFolder, SpriteCheckFindsAMissingFileWhereItIsNamed) {
    EscribirTodo();
    // Loads without the sprite check, because no sprite has been written yet and the list of them
    // is needed first.
    auto r = content::LoadContent(dir, assets, {false});
    ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(r));
    // The registry's own list says which files to create, so the test keeps up when the fixture
    // names new sprites. A stub is enough for the check to pass.
    for (const auto& s : std::get<content::ContentRegistry>(r).Sprites()) Escribir(assets / s.ruta, "<svg/>");
    EXPECT_EQ(Cargar(true), "");

    // Both games' levels name this file, and the error is expected for juego1, with the field that
    // names it.
    fs::remove(assets / "sprites/tutorial/t.svg");
    const std::string falta = Archivo("juego1/niveles/000.json") +
                              ": /spriteTutorial: sprites/tutorial/t.svg is not a file under " +
                              assets.generic_string();
    // Both modes must find the gap when asked to check, and neither may mention it when not asked.
    EXPECT_EQ(Cargar(true), falta);
    EXPECT_EQ(CargarAlUsarlos(true), falta);
    EXPECT_EQ(Cargar(false), "");
    EXPECT_EQ(CargarAlUsarlos(false), "");
}

// A run reads a level's file in full once, when the level is first used, and keeps what it found:
// the level, or why it cannot be played.
TEST_F(ContentFolder, ALevelIsReadInFullOnceWhenFirstUsed) {
    // Two collectibles instead of one, so that the count from the quick look cannot match by
    // accident of a fixed value.
    nivel["posicionesObjectosExtras"].push_back(nivel["posicionesObjectosExtras"][0]);
    EscribirTodo();
    // A copy, taken after the second collectible was added; nivel itself stays valid and is used
    // again further down.
    nlohmann::json roto = nivel;
    roto["posicionesEnemigos"][0]["tipoDeEnemigo"] = 7;
    // Written after EscribirTodo, which would otherwise replace it with the valid level. Only
    // juego2 is broken.
    Escribir(dir / "juego2/niveles/000.json", roto.dump());
    auto r = content::LoadContent(dir, assets, {false, true});
    // The load succeeds although a level of juego2 is faulty: its bad enemy type is not looked at
    // until that level is opened.
    ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(r))
        << std::get<content::LoadError>(r).Line();
    const auto& registro = std::get<content::ContentRegistry>(r);
    const auto& bueno = registro.LevelManager(0).nivelesSo;
    const auto& malo = registro.LevelManager(1).nivelesSo;
    // Must be asked before the first Abrir. ASSERT, because the rest of the test says nothing if
    // the level was already read in full.
    ASSERT_TRUE(bueno.Pendiente(0));
    EXPECT_EQ(bueno.Coleccionables(0), 2);  // from the quick look: what the records are sized by

    // Enemy type 7 against the two types of the tables, in the same words a full load would use.
    const std::string error = Archivo("juego2/niveles/000.json") +
                              ": /posicionesEnemigos/0/tipoDeEnemigo: 7 is not an enemy type (0..1)";
    // Abrir works through a const reference, so the outcome it keeps is state that the constness
    // of the registry does not show.
    EXPECT_EQ(bueno.Abrir(0), std::nullopt);
    EXPECT_EQ(malo.Abrir(0), error);
    // What the files say now changes neither.
    Escribir(dir / "juego1/niveles/000.json", "not a level");
    // The files trade places: the good one is now garbage and the broken one valid. If either were
    // read again, the answers below would be the other way round.
    Escribir(dir / "juego2/niveles/000.json", nivel.dump());
    EXPECT_EQ(bueno.Abrir(0), std::nullopt);
    EXPECT_EQ(bueno[0].nivelMapa, "1-1");
    EXPECT_EQ(bueno[0].posicionesObjectosExtras.size(), 2u);
    EXPECT_EQ(malo.Abrir(0), error);
    EXPECT_TRUE(malo[0].posicionesEnemigos.empty());  // an unreadable level reads as an empty one
}

// The quick look at each shipped level agrees with its full read, and every level opens.
TEST(ShippedContent, LevelSummariesAgreeWithTheFullRead) {
    auto entero = content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir(), {false});
    auto alUsarlos =
        content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir(), {true, true});
    ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(entero));
    ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(alUsarlos))
        << std::get<content::LoadError>(alUsarlos).Line();
    for (int juego = 0; juego < content::kJuegos; ++juego) {
        const auto& a = std::get<content::ContentRegistry>(entero).LevelManager(juego).nivelesSo;
        const auto& b = std::get<content::ContentRegistry>(alUsarlos).LevelManager(juego).nivelesSo;
        // ASSERT rather than EXPECT, because the loop indexes both lists by the size of the first.
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE("game " + std::to_string(juego + 1) + " level " + std::to_string(i));
            // Comes before anything that opens the level, since the count checked next has to be
            // the one from the quick look and not from a full read.
            EXPECT_TRUE(b.Pendiente(i));
            // The quick look gives a count without the level's contents; the full read of the same
            // file gives the number it must equal.
            EXPECT_EQ(b.Coleccionables(i), static_cast<int>(a[i].posicionesObjectosExtras.size()));
            EXPECT_EQ(b.Abrir(i), std::nullopt);
            // Spot checks on the opened level: the number of blocks and the map label stand in for
            // the remaining fields.
            EXPECT_EQ(b[i].posicionesBloques.size(), a[i].posicionesBloques.size());
            EXPECT_EQ(b[i].nivelMapa, a[i].nivelMapa);
        }
    }
}

// Holds the shipped content to rules that the loader itself does not impose, such as how many
// levels have balloons. New levels have to keep them.
TEST(ShippedContent, LoadsClean) {
    auto r = content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir(), {false});
    ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(r))
        << std::get<content::LoadError>(r).Line();
    const auto& registro = std::get<content::ContentRegistry>(r);
    // Every map is full: game 1 has three maps of 42 levels, game 2 two.
    const size_t mapas[content::kJuegos] = {3, 2};
    for (int juego = 0; juego < content::kJuegos; ++juego) {
        const auto& lm = registro.LevelManager(juego);
        EXPECT_EQ(lm.fondosSpritesSO.size(), mapas[juego]) << "game " << juego + 1;
        // One ground profile for each map, as the loader also requires of the file.
        EXPECT_EQ(lm.terrainShapes.size(), lm.fondosSpritesSO.size());
        // Demands full maps: three of them make 126 levels, two make 84.
        EXPECT_EQ(lm.nivelesSo.size(), 42 * lm.fondosSpritesSO.size()) << "game " << juego + 1;
        // Collectibles and diamonds matter on every level: each has candies to take.
        for (const auto& nivel : lm.nivelesSo)
            EXPECT_FALSE(nivel.posicionesObjectosExtras.empty())
                << "game " << juego + 1 << " level " << nivel.nivelMapa;
        // The missions ask for popped balloons and blown tanks on every map, and every map has water.
        for (size_t mapa = 0; mapa < lm.fondosSpritesSO.size(); ++mapa) {
            // Counters of levels, not of objects: a level with three balloons adds one to globos,
            // just like a level with a single balloon.
            int globos = 0, tanques = 0, agua = 0;
            // Level indexes run on across maps, so map index 1 covers 42 to 83. The checks above
            // are EXPECTs and let the test go on with a wrong level count; std::min then keeps the
            // index inside the list.
            for (size_t i = 42 * mapa; i < std::min(42 * (mapa + 1), lm.nivelesSo.size()); ++i) {
                // The negated empty() is a bool and adds 0 or 1.
                globos += !lm.nivelesSo[i].posicionesGlobos.empty();
                tanques += !lm.nivelesSo[i].posicionesTanques.empty();
                agua += !lm.nivelesSo[i].areasAgua.empty();
            }
            // The counts are minimums per map, so moving such levels from one map to another can
            // break this even when the total stays the same.
            EXPECT_GE(globos, 5) << "game " << juego + 1 << " map " << mapa + 1 << ": levels with balloons";
            EXPECT_GE(tanques, 5) << "game " << juego + 1 << " map " << mapa + 1 << ": levels with tanks";
            EXPECT_GE(agua, 3) << "game " << juego + 1 << " map " << mapa + 1 << ": levels with water";
        }
    }
}

// Every sprite the shipped content names must be drawn; skipped until the art is in the tree.
TEST(ShippedContent, EverySpriteExists) {
    const fs::path sprites = content::DefaultAssetsDir() / "sprites";
    // With an error_code, a folder that does not exist makes is_directory return false instead of
    // throwing. It is asked first, so is_empty sees nothing but an existing folder.
    std::error_code ec;
    if (!fs::is_directory(sprites, ec) || fs::is_empty(sprites, ec))
        GTEST_SKIP() << "no art under " << sprites;
    // The options are left at their defaults here, where the other loads of the shipped content
    // spell them out.
    auto r = content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir());
    EXPECT_TRUE(std::holds_alternative<content::ContentRegistry>(r))
        << std::get<content::LoadError>(r).Line();
}

}  // namespace

// First reads back the valid pass and missions, then breaks them case by case in the same folder
// scheme as the other tables.
TEST_F(ContentFolder, PassAndMissionsLoadAndTheirFaultsAreNamed) {
    EscribirTodo();
    {
        auto r = content::LoadContent(dir, assets, {false});
        ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(r))
            << std::get<content::LoadError>(r).Line();
        const auto& registro = std::get<content::ContentRegistry>(r);
        // The pass is read from game 2 and the missions from game 1, so both indexes of the
        // registry are used.
        const auto& p = registro.PaseDeBatalla(1);
        ASSERT_EQ(p.listaPaseDeBatallaGratis.size(), 1u);
        // The file holds the text "x50"; the loader turns it into an enumerator, and a text
        // without one, like "x4", is an error.
        EXPECT_EQ(p.listaPaseDeBatallaGratis[0].Cantidad(), Juego1::Cantidades::x50);
        EXPECT_EQ(p.eventosRecompensas[1].eventosRecompensas[0].operacion,
                  Juego1::OperacionRecompensa::RecompensaPack);
        // The argument of a pack is the index of a power, 0 to 4, so it must come through
        // unchanged.
        EXPECT_EQ(p.eventosRecompensas[1].eventosRecompensas[0].argumento, 2);
        const auto& m = registro.Misiones(0);
        ASSERT_EQ(m.listaMisionesSo.size(), 1u);
        // The position of the requirement in the list; the id of that same entry is 8, as checked
        // below.
        EXPECT_EQ(m.listaMisionesSo[0].TipoDeMisiones(), 1);
        EXPECT_EQ(m.listaMisionesSo[0].CantidadAlcanzar(), Juego1::Cantidades::x10);
        EXPECT_EQ(m.misionesRequisitos[1].id, 8);
    }
    struct Caso {
        const char* nombre;
        const char* archivo;
        // A plain function pointer is enough because the lambdas capture nothing; they work on the
        // documents passed in.
        void (*romper)(json& pase, json& misiones);
        const char* error;
    };
    const Caso casos[] = {
        {"premium track shorter", "juego1/paseDeBatalla.json",
         [](json& p, json&) {
             // Two more free rewards make three against the two paid ones, and the error is placed
             // on the shorter, paid list.
             p["listaPaseDeBatallaGratis"].push_back(p["listaPaseDeBatallaGratis"][0]);
             p["listaPaseDeBatallaGratis"].push_back(p["listaPaseDeBatallaGratis"][0]);
         },
         "/listaPaseDeBatallaComprada: has 2 rewards, fewer than the free track's 3"},
        {"unknown amount", "juego1/paseDeBatalla.json",
         [](json& p, json&) { p["listaPaseDeBatallaGratis"][0]["_cantidad"] = "x4"; },
         "/listaPaseDeBatallaGratis/0/_cantidad: \"x4\" is not an amount (x1 .. x250)"},
        {"reward type out of range", "juego1/paseDeBatalla.json",
         [](json& p, json&) { p["listaPaseDeBatallaComprada"][1]["_tipoDeRecompensa"] = 2; },
         "/listaPaseDeBatallaComprada/1/_tipoDeRecompensa: 2 is not a reward type of eventosRecompensas "
         "(0..1)"},
        {"pack of no power", "juego1/paseDeBatalla.json",
         [](json& p, json&) { p["eventosRecompensas"][1]["eventosRecompensas"][0]["argumento"] = 5; },
         "/eventosRecompensas/1/eventosRecompensas/0/argumento: 5 is not a power index (0..4)"},
        {"counted thing not in the tables", "juego1/misiones.json",
         [](json&, json& m) { m["misionesRequisitos"][0]["objecto"] = "BloquesSo/z"; },
         "/misionesRequisitos/0/objecto: \"BloquesSo/z\" is not BloquesSo/<name>, GlobosSo/<name> or "
         "TanqueExplosivo"},
        {"requirement ids repeat", "juego1/misiones.json",
         [](json&, json& m) { m["misionesRequisitos"][1]["id"] = 7; },
         "/misionesRequisitos/1/id: 7 is used by another requirement"},
        {"mission of no requirement", "juego1/misiones.json",
         [](json&, json& m) { m["listaMisionesSo"][0]["_tipoDeMision"] = 2; },
         "/listaMisionesSo/0/_tipoDeMision: 2 is not a requirement of misionesRequisitos (0..1)"},
    };
    // Same order as in the other tables: reset, break, write, load. Only the pass and missions are
    // handed over, so the rest of the folder stays valid.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TearDown();
        SetUp();
        caso.romper(pase, misiones);
        EscribirTodo();
        EXPECT_EQ(Cargar(), Archivo(caso.archivo) + ": " + caso.error);
    }
}

// A text one table lacks, or holds in another shape, would show its key on screen in that language.
TEST_F(ContentFolder, TextTablesHoldTheSameKeysAndEveryMissionTextIsOne) {
    // The untouched tables must load first, so that an error in a case below comes from its own
    // change.
    EscribirTodo();
    {
        auto r = content::LoadContent(dir, assets, {false});
        ASSERT_TRUE(std::holds_alternative<content::ContentRegistry>(r))
            << std::get<content::LoadError>(r).Line();
        const auto& registro = std::get<content::ContentRegistry>(r);
        // A text without plural forms is kept in the same structure as one with them, with its
        // single string in uno.
        EXPECT_EQ(registro.TextosIngles().textos.at("mision.tanques_10").uno, "Blow up 10 tanks");
        // For a plural text, "other" ends up in otros. The {n} is still in place: loading does not
        // fill it in.
        EXPECT_EQ(registro.TextosEspanol().textos.at("nivel.estrellas").otros, "{n} estrellas");
    }
    struct Caso {
        const char* nombre;
        const char* archivo;
        // Takes both tables, since a fault may lie in the difference between them, and the
        // missions, which refer to their keys.
        void (*romper)(json& es, json& en, json& misiones);
        const char* error;
    };
    // A key missing on one side is reported in the table that has it: erasing from English names
    // es.json, and adding to English names en.json. A difference in plural is expected under
    // es.json whichever way it reads, with the other table in brackets.
    const Caso casos[] = {
        {"key only in Spanish", "textos/es.json", [](json&, json& en, json&) { en.erase("mision.tanques"); },
         "/mision.tanques: no such key in en.json"},
        {"key only in English", "textos/en.json", [](json&, json& en, json&) { en["menu.jugar"] = "Play"; },
         "/menu.jugar: no such key in es.json"},
        {"plural in one only", "textos/es.json",
         [](json& es, json&, json&) { es["nivel.estrellas"] = "estrellas"; },
         "/nivel.estrellas: plural in one table and not in the other (en.json)"},
        {"empty text", "textos/en.json", [](json&, json& en, json&) { en["mision.bloques"] = ""; },
         "/mision.bloques: a text is empty"},
        {"plural without its other form", "textos/en.json",
         [](json&, json& en, json&) { en["nivel.estrellas"].erase("other"); },
         "/nivel.estrellas: a text is a string or {\"one\": ..., \"other\": ...}"},
        {"not an object", "textos/es.json", [](json& es, json&, json&) { es = json::array(); },
         "a text table is a JSON object of keys"},
        {"mission text not a key", "juego1/misiones.json",
         [](json&, json&, json& m) { m["listaMisionesSo"][0]["textoRequisito"] = "Explota 10 tanques"; },
         "/listaMisionesSo/0/textoRequisito: \"Explota 10 tanques\" is not a key of textos/es.json"},
    };
    // Each round resets the tables and missions, so a key erased in one case is back in the next.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TearDown();
        SetUp();
        // The order of the arguments matters: both tables have the same type, and swapping them
        // would break the wrong language without a compile error.
        caso.romper(textosEs, textosEn, misiones);
        EscribirTodo();
        EXPECT_EQ(Cargar(), Archivo(caso.archivo) + ": " + caso.error);
    }
}
