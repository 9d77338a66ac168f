/*
 * Checks the world's type tables from two sides. The first three tests read the shipped content
 * through Enviado() and compare its tables with the name tables, the mission requirements and the
 * limits their objects must respect. The last test copies the content folder to a temporary
 * directory, spoils one thing in tablas.json at a time and expects LoadContent to refuse it with
 * an error naming the exact place. The shipped registry is only read, and the spoiled tables live
 * in the copy, so neither side disturbs the other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentLoader.h"
#include "engine/render/Sprite.h"
#include "support/Recursos.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const content::ContentRegistry& Enviado() {
    return testing_support::ContenidoEnviado();
}

TEST(TiposMundo, ShippedBlockTypesFollowTheNameTableWithTheirWholeBehaviour) {
    const auto& r = Enviado();
    const auto bloques = r.TablaBloques();
    // Asserted rather than expected, because the loop below uses the row number to index the name
    // table as well.
    ASSERT_EQ(static_cast<int>(bloques.size()), r.Tablas().bloquesSo.Cantidad());
    for (std::size_t i = 0; i < bloques.size(); ++i) {
        const Juego1::BloquesSo& t = *bloques[i];
        EXPECT_EQ(t.name, r.Tablas().bloquesSo.nombres[i]);
        // At least one collider shape must be on. Having several on at once is not ruled out here.
        EXPECT_TRUE(t.boxColider || t.circleColider || t.polyColider) << t.name;
        EXPECT_GE(t.Umbral(), 50.f) << t.name;
        EXPECT_GT(t.masa, 0.f) << t.name;
    }
    // From here on rows are picked by fixed position (6, 3 and 14), so inserting or reordering
    // blocks in the table means updating these numbers. The name check tells a shifted table apart
    // from a changed plank.
    const Juego1::BloquesSo& largo = *bloques[6];  // madera_tablon_largo
    EXPECT_EQ(largo.name, "madera_tablon_largo");
    EXPECT_TRUE(largo.boxColider);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(largo.tamanoSprite, (engine::Vec2{4.8f, 0.48f}));
    EXPECT_EQ(largo.audioImpacto, Juego1::AudioImpactoBloques::audioImpactoMadera);
    EXPECT_EQ(bloques[3]->polyColiderSize.size(), 3u);  // vidrio_triangulo
    EXPECT_TRUE(bloques[14]->circleColider);            // piedra_circulo
    EXPECT_EQ(bloques[14]->damageBloques, Juego1::DamageBloques::damageGrisFuerte);

    const auto enemigos = r.TablaEnemigos();
    ASSERT_EQ(static_cast<int>(enemigos.size()), r.Tablas().tiposDeEnemigosSo.Cantidad());
    for (const auto* e : enemigos) {
        // The loader demands the same count: the broken table with two entries is refused below
        // with "3 required".
        EXPECT_EQ(e->spriteEnemigos.size(), 3u);
        EXPECT_TRUE(e->circleCollider2D);
    }
}

// Sprites are loaded when the art is there: the shipped tables name existing files.
TEST(TiposMundo, ShippedSpritesAreLoadedWhenTheArtIsPresent) {
    // One picture stands for the whole art folder. When it exists, a null sprite in the tables
    // below is a failure; when it does not, the test is reported as skipped, not passed.
    if (!fs::exists(content::DefaultAssetsDir() / "sprites/bloques/madera_cuadrado.svg")) GTEST_SKIP();
    const auto& r = Enviado();
    for (const auto* t : r.TablaBloques()) {
        EXPECT_NE(t->spriteBase, nullptr) << t->name;
        EXPECT_NE(t->spriteDamage, nullptr) << t->name;
        EXPECT_NE(t->spriteEscombro, nullptr) << t->name;
    }
    for (const auto* e : r.TablaEnemigos())
        for (const auto* s : e->spriteEnemigos) EXPECT_NE(s, nullptr) << e->name;
    for (const auto* g : r.TablaGlobos()) {
        EXPECT_NE(g->spriteGlobo, nullptr) << g->name;
        EXPECT_NE(g->spriteParticula, nullptr) << g->name;
    }
    for (const auto* c : r.TablaColeccionables()) EXPECT_NE(c->spriteBase, nullptr) << c->name;
    for (const auto* h : r.TablaGrass()) EXPECT_NE(h->sprite, nullptr) << h->name;
}

// The balloons count for the missions' balloon requirement; every candy can be taken; the tufts' triggers
// sit inside their pictures.
TEST(TiposMundo, ShippedPropTypesFollowTheirNameTables) {
    const auto& r = Enviado();
    const auto globos = r.TablaGlobos();
    ASSERT_EQ(static_cast<int>(globos.size()), r.Tablas().globosSo.Cantidad());
    const auto& requisitos = r.Misiones(0).misionesRequisitos;
    for (std::size_t i = 0; i < globos.size(); ++i) {
        EXPECT_EQ(globos[i]->name, r.Tablas().globosSo.nombres[i]);
        ASSERT_LT(globos[i]->_index, static_cast<int>(requisitos.size()));
        // A balloon's _index is a position in the requirement list and its _id is the id expected
        // there. With _index 2, requisitos[2].id must equal _id, so reordering the requirements
        // means updating the balloons too.
        EXPECT_EQ(requisitos[static_cast<std::size_t>(globos[i]->_index)].id, globos[i]->_id);
    }
    const auto caramelos = r.TablaColeccionables();
    ASSERT_EQ(static_cast<int>(caramelos.size()), r.Tablas().objectosExtrasSo.Cantidad());
    for (const auto* c : caramelos) EXPECT_TRUE(c->circleColider || c->boxColider) << c->name;
    const auto grass = r.TablaGrass();
    ASSERT_EQ(static_cast<int>(grass.size()), r.Tablas().tiposDeGrassInteractive.Cantidad());
    for (const auto* h : grass) {
        // Compares sizes axis by axis, and a trigger exactly as large as its picture passes.
        EXPECT_LE(h->sizeBoxCollider.x, h->tamanoSprite.x) << h->name;
        EXPECT_LE(h->sizeBoxCollider.y, h->tamanoSprite.y) << h->name;
    }
}

TEST(TiposMundo, EachBrokenTypeFieldIsNamedWhereItIs) {
    // mkdtemp overwrites the six X's in place, so it needs this writable string, and the real path
    // can be read from it only after the call.
    std::string plantilla = (fs::temp_directory_path() / "resortera-tipos-XXXXXX").string();
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    const fs::path raiz = plantilla, dir = raiz / "content";
    // The whole folder is copied because LoadContent takes a directory; everything but tablas.json
    // stays as shipped.
    fs::copy(content::DefaultContentDir(), dir, fs::copy_options::recursive);
    json original;
    // Parsed once, before the loop starts overwriting this same file. The temporary stream closes
    // at the end of the statement.
    std::ifstream(dir / "tablas.json") >> original;

    struct Caso {
        // Edits the parsed table in place; esperado is the piece of the error line that this edit
        // must produce.
        std::function<void(json&)> romper;
        std::string esperado;
    };
    // Each expected text begins with the path to the fault: table, row, field and, for one item of
    // a list, its position. The edits depend on the shipped rows: row 3 of BloquesSo, for example,
    // is the triangle, so taking away its points leaves a polygon in use without a shape.
    const Caso casos[] = {
        {[](json& t) { t["BloquesSo"][0]["colour"] = 1; }, "/BloquesSo/0/colour: unknown field"},
        {[](json& t) { t["BloquesSo"][1].erase("spriteBase"); },
         "/BloquesSo/1/spriteBase: required field is missing"},
        {[](json& t) { t["BloquesSo"][2]["damageBloques"] = "damageRojo"; },
         "/BloquesSo/2/damageBloques: \"damageRojo\" is not one of damageCeleste, damageAzul"},
        {[](json& t) { t["BloquesSo"][3].erase("polyColiderSize"); },
         "/BloquesSo/3/polyColiderSize: required field is missing (the polygon is used)"},
        {[](json& t) {
             // Two points are one short of a polygon.
             t["BloquesSo"][3]["polyColiderSize"] = json::array({{0, 0}, {1, 0}});
         },
         "/BloquesSo/3/polyColiderSize: has 2 entries, at least 3 required"},
        {[](json& t) { t["BloquesSo"][4]["masa"] = 0; }, "/BloquesSo/4/masa: 0 is out of range (0.01..1000)"},
        {[](json& t) {
             // Only the first side is bad, which is enough to refuse the pair. The error names the
             // field, not the side.
             t["BloquesSo"][5]["boxColiderSize"] = {0, 1};
         },
         "/BloquesSo/5/boxColiderSize: each side must be at least 0.01"},
        {[](json& t) { t["TiposDeEnemigosSo"][0]["spriteEnemigos"].erase(2); },
         "/TiposDeEnemigosSo/0/spriteEnemigos: has 2 entries, 3 required"},
        {[](json& t) { t["TiposDeEnemigosSo"][1]["colorExplosion"][0] = 2; },
         "/TiposDeEnemigosSo/1/colorExplosion/0: 2 is out of range (0..1)"},
        {[](json& t) { t["GlobosSo"][0].erase("spriteGlobo"); },
         "/GlobosSo/0/spriteGlobo: required field is missing"},
        {[](json& t) { t["GlobosSo"][1]["_id"] = -1; }, "/GlobosSo/1/_id: -1 is out of range (0..1000)"},
        {[](json& t) { t["GlobosSo"][0]["color"] = "rojo"; }, "/GlobosSo/0/color: unknown field"},
        {[](json& t) { t["ObjectosExtrasSo"][0]["circleColider"] = false; },
         "/ObjectosExtrasSo/0: a collectible needs circleColider or boxColider: nothing could take it"},
        {[](json& t) { t["ObjectosExtrasSo"][1]["boxColider"] = true; },
         "/ObjectosExtrasSo/1/boxColiderSize: required field is missing"},
        {[](json& t) { t["ObjectosExtrasSo"][0]["circleColiderSize"] = 0; },
         "/ObjectosExtrasSo/0/circleColiderSize: 0 is out of range (0.01..10)"},
        {[](json& t) {
             // Here the second side is the bad one, so together with the block case above both
             // positions are covered.
             t["TiposDeGrassInteractive"][1]["sizeBoxCollider"] = {1, 0};
         },
         "/TiposDeGrassInteractive/1/sizeBoxCollider: each side must be at least 0.01"},
        {[](json& t) { t["TiposDeGrassInteractive"][0]["sprite"] = "cesped.svg"; },
         "/TiposDeGrassInteractive/0/sprite:"},
    };
    for (const Caso& c : casos) {
        // Each case starts from the intact table. Otherwise the faults would pile up and an
        // earlier one could be reported in place of the one under test.
        json t = original;
        c.romper(t);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadContent opens it. Opening it again also truncates what the previous
        // case wrote.
        std::ofstream(dir / "tablas.json") << t.dump(2);
        auto r = content::LoadContent(dir, raiz / "assets", {false});
        // Has to stop the test on failure, since std::get below throws when the variant holds
        // loaded content instead of an error.
        ASSERT_TRUE(std::holds_alternative<content::LoadError>(r)) << c.esperado;
        const std::string linea = std::get<content::LoadError>(r).Line();
        // A substring search, so the line may carry more text around the message. The last case
        // gives just a path and a colon, and therefore accepts whatever reason follows.
        EXPECT_NE(linea.find(c.esperado), std::string::npos) << linea;
        EXPECT_NE(linea.find("tablas.json"), std::string::npos) << linea;
    }
    fs::remove_all(raiz);
}

}  // namespace
