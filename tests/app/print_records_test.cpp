/*
 * Checks the read-only dump of the saved records as JSON, for an empty folder, for a folder with
 * old and damaged files, and for a path that is no folder. Each test prepares a temporary folder,
 * prints from it and compares the result; the first two also compare the folder listing, because
 * printing must leave the disk untouched.
 */
#include "app/PrintRecords.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "economy/save_fixture.h"

namespace {

using save_test::Exists;
using save_test::Listing;
using save_test::OldRecord;
using save_test::TempFolder;
using save_test::WriteAll;

// These sizes set the array lengths in the output. The first game has two characters, two
// products, one mission claim with two progress counters, and two levels holding 1 and 0
// collectibles. The second has one character, no products or missions, which print as null, and
// one level with 2 collectibles.
const std::array<app::TamanosJuego, 2> kSizes = {
    app::TamanosJuego{{2, 2, Juego1::TamanosMisiones{1, 2}}, {1, 0}},
    app::TamanosJuego{{1, std::nullopt, std::nullopt}, {2}},
};

TEST(PrintRecords, EmptyFolderPrintsTheDefaultsAndWritesNothing) {
    TempFolder dir;
    const app::PrintRecordsResult r = app::PrintRecords(dir.path(), kSizes);
    ASSERT_EQ(r.error, "");
    // Both sides are parsed before comparing, so spacing and key order don't matter.
    EXPECT_EQ(nlohmann::json::parse(r.json), nlohmann::json::parse(R"({
      "wallet":{"Coins":0,"Diamantes":0},
      "games":[
        {"game":1,
         "progress":{"CantidadPoderes":[0,0,0,0,0],"NivelesPersonajes":[1,1],"NivelHonda":1,"Nivel":1,"ExpActual":0,
                     "ProductosReclamados":{"productosReclamadosGratis":[false,false],"productosReclamadosPago":[false,false]},
                     "Misiones":{"misionesReclamadas":[false],"progresoQuest":[0,0]}},
         "levels":{"nivelesDesbloqueado":[false,false],"score":[0,0],
                   "listaColeccionables":[{"coleccionables":[false]},{"coleccionables":[]}]}},
        {"game":2,
         "progress":{"CantidadPoderes":[0,0,0,0,0],"NivelesPersonajes":[1],"NivelHonda":1,"Nivel":1,"ExpActual":0,
                     "ProductosReclamados":null,"Misiones":null},
         "levels":{"nivelesDesbloqueado":[false],"score":[0],"listaColeccionables":[{"coleccionables":[false,false]}]}}
      ]})"));
    EXPECT_TRUE(Listing(dir.path()).empty());
}

TEST(PrintRecords, PrintsWhatPendingConversionsWouldLoadAndChangesNothing) {
    TempFolder dir;
    WriteAll(dir / "Data1111.json",
             OldRecord{.coins = 100, .diamantes = 3, .cartas = {2, 1, 1, 1, 1}, .nivel = 4}.Encode());
    WriteAll(dir / "Dataa.json",
             R"({"nivelesJuegos":[{"nivelesDesbloqueado":[false,true],"score":[50000]}]})");
    WriteAll(dir / "Datos3Juego2.json", "damaged");
    WriteAll(dir / "Datos2.json.resortera-a1B2c3.tmp", "left by a crash");
    // Taken after the files are written, so it includes the damaged file and the leftover
    // temporary one, and both must still be there afterwards.
    const std::vector<std::string> before = Listing(dir.path());
    const app::PrintRecordsResult r = app::PrintRecords(dir.path(), kSizes);
    ASSERT_EQ(r.error, "");
    const nlohmann::json j = nlohmann::json::parse(r.json);
    // The old record stores 100 coins, so 137 shows that the converted amount is printed and not
    // the raw field.
    EXPECT_EQ(j["wallet"]["Coins"], 137);
    EXPECT_EQ(j["games"][0]["progress"]["Nivel"], 4);
    // The old file has one score and the first game two levels, so the list is padded with 0.
    EXPECT_EQ(j["games"][0]["levels"]["score"], nlohmann::json::parse("[50000,0]"));
    EXPECT_EQ(j["games"][1]["progress"]["Nivel"], 1);
    EXPECT_EQ(j["games"][1]["levels"]["score"], nlohmann::json::parse("[0]"));
    EXPECT_EQ(Listing(dir.path()), before);
    EXPECT_FALSE(Exists(dir / engine::kLockFileName));
    EXPECT_EQ(save_test::ReadAll(dir / "Datos3Juego2.json"), "damaged");
}

TEST(PrintRecords, UnusableDataFolderIsOneErrorLine) {
    TempFolder dir;
    // A plain file stands where the folder should be, so it can't be opened as one.
    WriteAll(dir / "file", "");
    const app::PrintRecordsResult r = app::PrintRecords(dir / "file", kSizes);
    EXPECT_EQ(r.json, "");
    EXPECT_NE(r.error, "");
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
}

}  // namespace
