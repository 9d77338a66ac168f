/*
 * Feeds level files as text to the parser and checks both kinds of answer: a one-line error that
 * names the file and the place of the fault, or a level whose fields can be read. The refused
 * files mostly start from one good level on disk, read afresh for each case and spoiled in one
 * place, so a failure points at that change. Later tests go the other way, from a level in memory
 * to text and back, and from a shot sequence to a script that the app's own parser reads. The last
 * one adds a level to a catalogue and sets the shared game state, which it resets before it ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Script.h"
#include "content/ContentLoader.h"
#include "core/EstadoPartida.h"
#include "editor/ArchivoNivel.h"
#include "support/Recursos.h"

namespace {

using nlohmann::json;

const content::ContentRegistry& Enviado() {
    return testing_support::ContenidoEnviado();
}

json Torre() {
    std::ifstream in(std::string(RESORTERA_TEST_DIR) + "/e2e/niveles_propios/torre.json");
    return json::parse(in);
}

// Folds the parser's variant into one string. "accepted" matches none of the expected beginnings,
// so a bad file that is let through fails the comparison like a wrong message does.
std::string Error(const std::string& texto) {
    auto r = editor::ParseArchivoNivel(texto, "n.json", Enviado());
    if (auto* e = std::get_if<content::LoadError>(&r)) return e->Line();
    return "accepted";
}

// The text comes out on one line with no spaces, so position 1 is just after the opening brace.
// The cases that insert raw text there depend on it, and their text ends in a comma to keep the
// object well formed.
std::string Con(const std::function<void(json&)>& cambio) {
    json j = Torre();
    cambio(j);
    return j.dump();
}

// Depth 3 gives [[[]]]: valid JSON that is unusual in its depth alone.
std::string Anidado(int profundidad) {
    return std::string(static_cast<std::size_t>(profundidad), '[') +
           std::string(static_cast<std::size_t>(profundidad), ']');
}

TEST(ArchivoNivel, HostileFilesGiveOneLineNamingTheFault) {
    const std::string torre = Torre().dump();
    struct Caso {
        const char* que;
        std::string texto;
        const char* esperado;
    };
    // Faults of the text itself (cut short, NaN, or 1e999, which is beyond a double's largest
    // value of about 1.8e308) are expected with a line and column. Faults of content are expected
    // with the path of the field, such as /juego.
    const std::vector<Caso> casos = {
        {"truncated", torre.substr(0, torre.size() / 2), "n.json: line 1, column"},
        {"empty", "", "n.json: line 1, column"},
        {"huge", torre + std::string(editor::kMaxBytesArchivoNivel, ' '),
         "n.json: file is larger than 1 MiB"},
        {"not an object", "[1, 2]", "n.json: expected an object, got an array"},
        {"game as text", Con([](json& j) { j["juego"] = "1"; }), "n.json: /juego:"},
        {"no such game", Con([](json& j) { j["juego"] = 3; }), "n.json: /juego:"},
        {"no such map", Con([](json& j) { j["mapa"] = 7; }), "n.json: /mapa:"},
        {"unknown field", Con([](json& j) { j["autor"] = "x"; }), "n.json: /autor: unknown field"},
        {"level not an object", Con([](json& j) { j["nivel"] = json::array(); }), "n.json: /nivel:"},
        {"enemies of the wrong kind", Con([](json& j) { j["nivel"]["posicionesEnemigos"] = "muchos"; }),
         "n.json: /nivel/posicionesEnemigos:"},
        {"NaN", "{\"juego\": 1, \"mapa\": NaN}", "n.json: line 1, column"},
        {"overflowing number", Con([](json& j) { j["mapa"] = 0; }).replace(1, 0, "\"x\":1e999,"),
         "n.json: line 1, column"},
        {"thousands of blocks", Con([](json& j) {
             j["nivel"]["posicionesBloques"] =
                 json::array_t(5000, {{"posicionesBloques", {0, 0, 0}}, {"tipoDeBloque", 0}});
         }),
         "n.json: /nivel/posicionesBloques: has 5000 entries"},
        {"deep nesting",
         Con([](json& j) { j["nivel"]["nivelMapa"] = 0; }).replace(1, 0, "\"x\":" + Anidado(40) + ","),
         "n.json: "},
        {"proof too long", Con([](json& j) {
             // Nine winning shots against a single one in tresEstrellas, so the path in the
             // message shows which of the two lists was refused.
             j["prueba"] = {{"ganadora", json::array_t(9, {{"t", 2}, {"angle", 5}, {"pull", 2}})},
                            {"tresEstrellas", json::array_t(1, {{"t", 2}, {"angle", 5}, {"pull", 2}})},
                            {"puntos", 1}};
         }),
         "n.json: /prueba/ganadora:"},
    };
    for (const Caso& c : casos) {
        const std::string linea = Error(c.texto);
        // Searching backwards from position 0 can match at the very start or not at all, which
        // makes this a starts-with test: 0 on a match, npos otherwise.
        EXPECT_EQ(linea.rfind(c.esperado, 0), 0u) << c.que << ": " << linea;
        EXPECT_EQ(linea.find('\n'), std::string::npos) << c.que;
        // One of the inputs is over 1 MiB, so the bound shows that the message does not carry the
        // text along.
        EXPECT_LT(linea.size(), 300u) << c.que;
    }
}

TEST(ArchivoNivel, WrittenFileReadsBackTheSameLevelAndProof) {
    auto r = editor::ParseArchivoNivel(Torre().dump(), "torre.json", Enviado());
    // The streamed part runs only when the assertion fails, so the error is taken out of the
    // variant only when the variant holds one.
    ASSERT_TRUE(std::holds_alternative<editor::ArchivoNivel>(r)) << std::get<content::LoadError>(r).Line();
    editor::ArchivoNivel a = std::get<editor::ArchivoNivel>(std::move(r));
    EXPECT_EQ(a.juego, 1);
    EXPECT_EQ(a.mapa, 1);
    EXPECT_EQ(a.nombre, "Torre pegada");
    EXPECT_EQ(a.record.posicionesBloques[1].hingeFrictionRigibodyBloque, 0);
    // One sequence has a single shot and the other has two, the last without a tap, so the round
    // trip covers an absent optional as well as a present one.
    a.prueba = editor::Prueba{
        {{2.0, 12.5, 2.43, 0.9}}, {{2.0, 12.5, 2.43, 0.9}, {6.0, 0.1, 1.7, std::nullopt}}, 51234};

    auto vuelta = editor::ParseArchivoNivel(editor::TextoArchivoNivel(a), "torre.json", Enviado());
    ASSERT_TRUE(std::holds_alternative<editor::ArchivoNivel>(vuelta))
        << std::get<content::LoadError>(vuelta).Line();
    const editor::ArchivoNivel& b = std::get<editor::ArchivoNivel>(vuelta);
    EXPECT_EQ(b.juego, a.juego);
    EXPECT_EQ(b.mapa, a.mapa);
    EXPECT_EQ(b.nombre, a.nombre);
    EXPECT_EQ(b.nivel, a.nivel);
    EXPECT_EQ(b.prueba, a.prueba);
}

TEST(ArchivoNivel, BareLevelRecordTakesTheGivenGameOnItsFirstMap) {
    std::ifstream in(content::DefaultContentDir() / "juego2" / "niveles" / "003.json");
    std::stringstream texto;
    texto << in.rdbuf();
    // The text is a level record with no game or map around it. The fourth argument supplies the
    // game, and the map falls to 0.
    auto r = editor::ParseArchivoNivel(texto.str(), "003.json", Enviado(), 2);
    ASSERT_TRUE(std::holds_alternative<editor::ArchivoNivel>(r)) << std::get<content::LoadError>(r).Line();
    EXPECT_EQ(std::get<editor::ArchivoNivel>(r).juego, 2);
    EXPECT_EQ(std::get<editor::ArchivoNivel>(r).mapa, 0);
    EXPECT_FALSE(std::get<editor::ArchivoNivel>(r).prueba);
    // Its faults point into the record itself, not under "/nivel".
    EXPECT_EQ(Error("{\"posicionesEnemigos\": 1}").rfind("n.json: /posicionesEnemigos:", 0), 0u);
}

TEST(ArchivoNivel, ScriptOfASequencePlaysTheSameShots) {
    // A shot is time, angle, pull and the tap's delay after the shot. Two shots with one tap
    // become three commands: shoot at 2.0, tap at 2.0 + 0.9 = 2.9, shoot at 6.0. The sum 0.1 + 0.2
    // is 0.30000000000000004 as a double, so a script written with few digits would read back as
    // 0.3 and fail.
    const editor::Secuencia s = {{2.0, 12.5, 2.43, 0.9}, {6.0, 0.1 + 0.2, 1.7, std::nullopt}};
    auto r = app::ParseScript(editor::ScriptDeSecuencia(s, "prueba"), "s.txt");
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptCommand>>(r));
    const auto& c = std::get<std::vector<app::ScriptCommand>>(r);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].kind, app::ScriptCommand::Kind::Shoot);
    EXPECT_EQ(c[0].a, 12.5);
    EXPECT_EQ(c[0].b, 2.43);
    EXPECT_EQ(c[1].kind, app::ScriptCommand::Kind::Tap);
    EXPECT_EQ(c[1].time, 2.0 + 0.9);
    EXPECT_EQ(c[2].a, 0.1 + 0.2);  // bit for bit, not a rounded print
}

TEST(ArchivoNivel, OwnLevelTakesOneSlotAfterTheShippedLevelsOnItsMap) {
    Juego1::LevelManagerSO catalogo;
    catalogo.nivelesSo.resize(50);
    Juego1::NivelesSo nivel;
    nivel.nivelMapa = "uno";
    EXPECT_EQ(editor::PonerNivelPropio(catalogo, 2, nivel, 0), 50);
    nivel.nivelMapa = "dos";
    // The shipped levels fill indexes 0 to 49, so the first call added index 50. This one must
    // reuse that slot for the same game: the size stays at 51 and the newer level replaces the
    // older.
    EXPECT_EQ(editor::PonerNivelPropio(catalogo, 2, nivel, 0), 50);
    EXPECT_EQ(catalogo.nivelesSo.size(), 51u);
    EXPECT_EQ(catalogo.nivelesSo[50].nivelMapa, "dos");

    // MapaDeNivelActual reads the current level from this shared state, and its argument counts
    // games from 0. The Reset below keeps level 50 from reaching later tests.
    Juego1::EstadoPartida::Actual().nivel = 50;
    EXPECT_EQ(Juego1::LevelManagerSO::MapaDeNivelActual(1), 0);  // game 2's own level, on its map 0
    EXPECT_EQ(Juego1::LevelManagerSO::MapaDeNivelActual(0), 1);  // game 1's shipped level 50, map 1
    Juego1::EstadoPartida::Actual().Reset();
}

}  // namespace
