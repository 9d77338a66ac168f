/*
 * Drives the game binary as a separate process on throwaway data folders and judges each run by
 * what it leaves behind: exit status, standard output, the JSON report, the saved level files and
 * screenshots. Scripts stand in for the player, building, reopening, playing or dragging, and the
 * checks then parse the files under misNiveles. Where a test starts several runs, they share state
 * only through the data folder or an exported file, so their order matters: a level must be saved
 * or imported before it can be proven, listed or played. Exit status is asserted before any output
 * is read, because a failed run may have written none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

namespace {

using testing_support::Leer;

namespace fs = std::filesystem;
using json = nlohmann::json;
using testing_support::RunResortera;
using testing_support::TempDir;

// A pixel box, half open on both axes: x0 and y0 are inside, x1 and y1 are not. It is filled by
// position, both x values first and then both y values.
struct Caja {
    int x0, x1, y0, y1;
};

// The pixels of a screenshot inside `c` for which `cuenta(r, g, b)` holds; -1 when it does not load.
template <class F>
int PixelesEn(const std::string& png, Caja c, F cuenta) {
    // The box is not clipped to the image, so callers must pass one that lies inside the frame
    // they asked for. The -1 for a picture that does not load fails the "more than 100" checks
    // made on the result.
    SDL_Surface* s = IMG_Load(png.c_str());
    if (!s) return -1;
    // RGBA32 fixes the byte order in memory as r, g, b, a on any machine, which is what lets p[0],
    // p[1] and p[2] be read as the three colours.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    int n = 0;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond width *
            // 4.
            const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            if (cuenta(p[0], p[1], p[2])) ++n;
        }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    return n;
}

// Strongly coloured pixels (the blocks' and enemies' sprites) in the first row's thumbnail box of a
// 1920x1080 frame of "Mis niveles"; the bare box is a pale tint over the cream panel.
int PixelesDeMiniatura(const std::string& png) {
    // The box is 118 by 68, so 8024 pixels at most. The spread between the strongest and weakest
    // channel measures colour: (200, 120, 60) spreads 140 and counts, while a cream such as (240,
    // 225, 200) spreads 40 and does not.
    return PixelesEn(png, {466, 584, 236, 304}, [](int r, int g, int b) {
        return std::max({r, g, b}) - std::min({r, g, b}) > 90;
    });
}

// The editor's trace dots (warm orange) in the sky between the slingshot and the structure of the
// level construir.txt builds, in a 1920x1080 frame.
int PixelesDeRastro(const std::string& png) {
    // A box of 380 by 65 pixels. The bounds on green and blue keep pale pixels out: (240, 140, 40)
    // counts, but white passes the red test and fails on green.
    return PixelesEn(png, {620, 1000, 580, 645},
                     [](int r, int g, int b) { return r > 200 && g > 90 && g < 180 && b < 110; });
}

using testing_support::ScriptDeTiros;

// Folder a is where the level is made and b starts without it, so the win in b can rest only on
// what the exported file carries.
TEST(Editor, LevelBuiltByScriptIsTestPlayedProvenExportedAndWonInAnotherDataFolder) {
    TempDir dir;
    const std::string a = dir.Path() + "/a", b = dir.Path() + "/b";
    const std::string construir = std::string(RESORTERA_TEST_DIR) + "/e2e/editor/construir.txt";
    // The screenshot is taken at 18.5 of the 20 seconds, late enough for the script to have played
    // the level and come back to the editor.
    auto r = RunResortera({"--headless", "--data-dir", a, "--script", construir, "--seconds", "20",
                           "--report", dir.Path() + "/r.json", "--screenshot", dir.Path() + "/vuelta.png",
                           "--screenshot-at", "18.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json report = json::parse(Leer(dir.Path() + "/r.json"));
    // The order matters: the second "editor" after "juego" shows that the test play returned to
    // the editor, by way of the menu.
    EXPECT_EQ(report["scenes"], json({"seleccion", "menu", "editor", "juego", "menu", "editor"}));
    ASSERT_EQ(report["levels"].size(), 1u);
    EXPECT_EQ(report["levels"][0]["result"], "won");  // the test play
    EXPECT_EQ(report["wallet"]["coins"], 0);          // a level of one's own pays nothing
    // The one thing the script could not place: an entry that is not in the palette.
    EXPECT_EQ(report["missedPresses"], json::parse(R"([{"t":4.75,"name":"place oro"}])"));
    EXPECT_FALSE(fs::exists(a + "/misNiveles/.puntos.json"));  // a test play is not a saved level's win
    // Back in the editor, the test play's shot is drawn over the level.
    EXPECT_GT(PixelesDeRastro(dir.Path() + "/vuelta.png"), 100);

    const json guardado = json::parse(Leer(a + "/misNiveles/mi_nivel.json"));
    const json& nivel = guardado["nivel"];
    EXPECT_EQ(nivel["posicionesEnemigos"].size(), 2u);
    EXPECT_EQ(nivel["posicionesTanques"].size(), 1u);
    EXPECT_EQ(nivel["posicionesBloques"][1]["hingeFrictionRigibodyBloque"], 0);
    EXPECT_EQ(nivel["edgeCollider2DPoints"][0]["colliderEdges"].size(), 3u);
    EXPECT_EQ(nivel["posicionesPersonajes"].size(), 2u);

    r = RunResortera({"--data-dir", a, "--prove-level", "mi_nivel", "--workers", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunResortera({"--data-dir", a, "--export-level", "mi_nivel", "--to", dir.Path() + "/mi_nivel.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunResortera({"--data-dir", b, "--import-level", dir.Path() + "/mi_nivel.json", "--workers", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Compares the whole output, newline included, so any extra line printed by the import fails
    // here too.
    EXPECT_EQ(r.out, "imported 'mi_nivel', proven\n");

    // The winning shots are read from the copy in b and turned into a script, so the next run
    // plays the stored proof instead of trusting that it exists.
    const json prueba = json::parse(Leer(b + "/misNiveles/mi_nivel.json"))["prueba"];
    std::ofstream(dir.Path() + "/gana.txt") << ScriptDeTiros(prueba["ganadora"]);
    r = RunResortera({"--headless", "--data-dir", b, "--play-level", b + "/misNiveles/mi_nivel.json",
                      "--script", dir.Path() + "/gana.txt", "--seconds", "20", "--report",
                      dir.Path() + "/b.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(Leer(dir.Path() + "/b.json"))["levels"][0]["result"], "won");
}

TEST(Editor, ASavedLevelOpensFromMyLevelsOnItsMapAndSavesBackUnderItsName) {
    TempDir dir;
    const std::string datos = dir.Path() + "/datos";
    auto r = RunResortera({"--data-dir", datos, "--import-level",
                           std::string(RESORTERA_TEST_DIR) + "/e2e/niveles_propios/torre.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunResortera({"--headless", "--data-dir", datos, "--script",
                      std::string(RESORTERA_TEST_DIR) + "/e2e/editor/reabrir.txt", "--seconds", "8",
                      "--report", dir.Path() + "/r.json", "--screenshot", dir.Path() + "/mis.png",
                      "--screenshot-at", "7.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(Leer(dir.Path() + "/r.json"))["missedPresses"], json::array());
    const json guardado = json::parse(Leer(datos + "/misNiveles/torre_pegada.json"));
    EXPECT_EQ(guardado["nombre"], "Torre pegada");
    EXPECT_EQ(guardado["mapa"], 1);
    // Stops the test if there are fewer enemies, because the next line indexes the third one and a
    // const json does not check that index.
    ASSERT_EQ(guardado["nivel"]["posicionesEnemigos"].size(), 3u);
    EXPECT_EQ(guardado["nivel"]["posicionesEnemigos"][2]["tipoDeEnemigo"], 2);
    EXPECT_EQ(guardado["nivel"]["posicionesBloques"][1]["hingeFrictionRigibodyBloque"],
              0);  // the joint stays
    EXPECT_FALSE(guardado.contains("prueba"));
    EXPECT_GT(PixelesDeMiniatura(dir.Path() + "/mis.png"), 100) << "the list shows the level's picture";
}

// The score crosses two processes: the first run wins and reports it, the second only lists what
// the data folder holds. Equal values therefore mean the win was stored.
TEST(Editor, AWinPlayedFromMyLevelsIsListedWithItsScoreAndStars) {
    TempDir dir;
    const std::string datos = dir.Path() + "/datos";
    auto r = RunResortera({"--data-dir", datos, "--import-level",
                           std::string(RESORTERA_TEST_DIR) + "/e2e/niveles_propios/torre.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunResortera({"--headless", "--data-dir", datos, "--script",
                      std::string(RESORTERA_TEST_DIR) + "/e2e/editor/jugar_mi_nivel.txt", "--seconds", "12",
                      "--report", dir.Path() + "/r.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json report = json::parse(Leer(dir.Path() + "/r.json"));
    EXPECT_EQ(report["missedPresses"], json::array());
    ASSERT_EQ(report["levels"].size(), 1u);
    ASSERT_EQ(report["levels"][0]["result"], "won");
    EXPECT_EQ(report["wallet"]["coins"], 0);

    r = RunResortera({"--data-dir", datos, "--my-levels"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Parses all of the output as a single JSON value, which works because the folder holds one
    // level; a second line would make the parse throw.
    const json linea = json::parse(r.out);
    EXPECT_EQ(linea["id"], "torre_pegada");
    EXPECT_EQ(linea["score"], report["levels"][0]["score"]);
    EXPECT_EQ(linea["stars"], report["levels"][0]["stars"]);
    // The equality above would also hold with zero stars on both sides, so this rules that out.
    EXPECT_GT(linea["stars"].get<int>(), 0);
}

// Nine levels fill more than one page of "Mis niveles": the ninth is the first row of the second page.
// Its win shows the new-best mark only when it beats the best stored for it.
TEST(Editor, MyLevelsTurnPagesAndAWinMarksANewBestOnlyWhenItBeatsTheStoredOne) {
    struct Caso {
        const char* guardado;  // misNiveles/.puntos.json before the run, or none
        bool nuevoRecord;
    };
    // The three cases are no stored best, a best of 1 that the win beats, and a best of 99999999
    // that it does not. The middle one also stores 7 for nivel_1, to see that a level not played
    // keeps its score.
    for (const Caso& c : {Caso{nullptr, true}, Caso{R"({"nivel_9": 1, "nivel_1": 7})", true},
                          Caso{R"({"nivel_9": 99999999})", false}}) {
        SCOPED_TRACE(c.guardado ? c.guardado : "none");
        TempDir dir;
        const std::string datos = dir.Path() + "/datos";
        // The levels are written straight to disk without an import, and ofstream does not create
        // missing folders.
        fs::create_directories(datos + "/misNiveles");
        json torre = json::parse(Leer(std::string(RESORTERA_TEST_DIR) + "/e2e/niveles_propios/torre.json"));
        // Nine copies of the same level, differing in name and file. The file name without its
        // extension is the key used in .puntos.json, so i = 9 gives "nivel_9".
        for (int i = 1; i <= 9; ++i) {
            torre["nombre"] = "Nivel " + std::to_string(i);
            std::ofstream(datos + "/misNiveles/nivel_" + std::to_string(i) + ".json") << torre.dump();
        }
        if (c.guardado) std::ofstream(datos + "/misNiveles/.puntos.json") << c.guardado;
        auto r = RunResortera({"--headless", "--data-dir", datos, "--script",
                               std::string(RESORTERA_TEST_DIR) + "/e2e/editor/pagina_mis_niveles.txt",
                               "--seconds", "16", "--report", dir.Path() + "/r.json"});
        ASSERT_EQ(r.status, 0) << r.err;
        const json report = json::parse(Leer(dir.Path() + "/r.json"));
        EXPECT_EQ(report["missedPresses"], json::array());
        ASSERT_EQ(report["levels"].size(), 1u);
        ASSERT_EQ(report["levels"][0]["result"], "won");
        EXPECT_EQ(report["levels"][0]["newBest"], c.nuevoRecord);

        const json puntos = json::parse(Leer(datos + "/misNiveles/.puntos.json"));
        const int ganado = report["levels"][0]["score"];
        // With 99999999 stored the file must keep it; in the other two cases it must hold the
        // score just reported.
        EXPECT_EQ(puntos["nivel_9"], c.nuevoRecord ? ganado : 99999999) << "the level played is the ninth";
        // Another level's best is left as it was.
        EXPECT_EQ(puntos.contains("nivel_1"), c.guardado && json::parse(c.guardado).contains("nivel_1"));
        // Only the second case stores nivel_1. The guard is needed because reading a missing key
        // from a const json is undefined.
        if (puntos.contains("nivel_1")) {
            EXPECT_EQ(puntos["nivel_1"], 7);
        }
    }
}

TEST(Editor, AGroundPointIsDraggedInGroundModeRatherThanAddedAgain) {
    TempDir dir;
    const std::string datos = dir.Path() + "/datos";
    auto r = RunResortera({"--headless", "--data-dir", datos, "--script",
                           std::string(RESORTERA_TEST_DIR) + "/e2e/editor/arrastrar_suelo.txt", "--seconds",
                           "5", "--report", dir.Path() + "/r.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(Leer(dir.Path() + "/r.json"))["missedPresses"], json::array());
    const json guardado = json::parse(Leer(datos + "/misNiveles/mi_nivel.json"));
    // Comparing the full list checks count and positions at once: a press that added a point would
    // leave four entries. Whole numbers and floats compare by value, so -40 matches -40.0.
    EXPECT_EQ(guardado["nivel"]["edgeCollider2DPoints"][0]["colliderEdges"],
              json::parse("[[-40, -3.5], [3, -2], [40, -3.5]]"));
}

}  // namespace
