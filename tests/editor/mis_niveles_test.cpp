/*
 * Tests the player's own levels as files in a data folder: importing, listing, reading and
 * exporting them, and keeping a best score for each. An import runs the file through the loader,
 * asks a supplied function whether its proof still wins, and stores the level under an id made
 * from its name. Scores live in a separate file in the same folder, so a level can be exported
 * without them. Each test that touches the disk works in a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/ContentLoader.h"
#include "editor/MisNiveles.h"
#include "support/Recursos.h"
#include "support/RunBinary.h"

namespace {

using testing_support::Leer;

namespace fs = std::filesystem;
using nlohmann::json;

const content::ContentRegistry& Enviado() {
    return testing_support::ContenidoEnviado();
}

json Torre() {
    return json::parse(Leer(std::string(RESORTERA_TEST_DIR) + "/e2e/niveles_propios/torre.json"));
}

// The unnamed stream closes at the end of its statement, so the file is complete on disk by the
// time its path is returned.
std::string Escribir(const testing_support::TempDir& d, const std::string& nombre, const json& j) {
    const std::string p = d.Path() + "/" + nombre;
    std::ofstream(p) << j.dump();
    return p;
}

// A snapshot of the regular files under a folder, from path to contents. Two equal snapshots mean
// that no file was added, removed or altered. A folder that does not exist yet gives an empty map,
// since the iterator would throw on it.
std::map<std::string, std::string> Contenido(const std::string& carpeta) {
    std::map<std::string, std::string> c;
    if (!fs::exists(carpeta)) return c;
    for (const auto& e : fs::recursive_directory_iterator(carpeta))
        if (e.is_regular_file()) c[e.path().string()] = Leer(e.path());
    return c;
}

// Fixed answers to the question an import asks about a proof, so both outcomes can be forced
// without playing the shots.
const editor::ComprobarPrueba kGana = [](const editor::ArchivoNivel&) { return true; };
const editor::ComprobarPrueba kNoGana = [](const editor::ArchivoNivel&) { return false; };

// Works on a copy, so the caller's level stays without a proof. Both sequences are lists holding
// the same single shot.
json ConPrueba(json j) {
    j["prueba"] = {{"ganadora", {{{"t", 2.0}, {"angle", 5.0}, {"pull", 2.6}}}},
                   {"tresEstrellas", {{{"t", 2.0}, {"angle", 5.0}, {"pull", 2.6}}}},
                   {"puntos", 52200}};
    return j;
}

TEST(MisNiveles, IdsAreSafeFileNamesMadeFromTheName) {
    // Capitals become small letters, and characters that are not plain letters turn into an
    // underscore between words and vanish at the ends: "../../etc/passwd" loses its leading dots
    // and slashes, so no id can climb out of the folder. An empty name still needs a file name and
    // gets "nivel", and 80 letters are cut to 40.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"Torre pegada", "torre_pegada"},
        {"../../etc/passwd", "etc_passwd"},
        {"", "nivel"},
        {"¡Olé!", "ol"},
        {"a/b\\c", "a_b_c"},
        {std::string(80, 'x'), std::string(40, 'x')},
    };
    for (const auto& [nombre, id] : casos) EXPECT_EQ(editor::IdDeNombre(nombre), id) << nombre;
}

TEST(MisNiveles, ImportNeverReplacesWithoutBeingToldAndRefusesBadFilesWithoutWriting) {
    testing_support::TempDir d;
    const editor::MisNiveles mis(d.Path() + "/datos", Enviado());
    const std::string torre = Escribir(d, "torre.json", Torre());
    // The second argument says whether a stored level may be replaced. kGana would approve any
    // proof, but this file has none, so the import is reported as unproven.
    auto r = mis.Importar(torre, false, kGana);
    EXPECT_EQ(r.estado, editor::EstadoImportacion::ImportadoSinPrueba);
    EXPECT_EQ(r.id, "torre_pegada");
    const auto antes = Contenido(d.Path() + "/datos");

    // The name is unchanged, so this level has the same id as the first. The other map and the
    // added proof show later which of the two is stored.
    json otra = ConPrueba(Torre());
    otra["mapa"] = 0;
    const std::string segunda = Escribir(d, "otra.json", otra);
    r = mis.Importar(segunda, false, kGana);
    EXPECT_EQ(r.estado, editor::EstadoImportacion::YaExiste);
    EXPECT_EQ(Contenido(d.Path() + "/datos"), antes);

    json mala = Torre();
    mala["nivel"]["posicionesEnemigos"] = json::array();
    // Replacing is allowed here, so the refusal comes from the empty enemy list alone, and the
    // stored level must survive it.
    r = mis.Importar(Escribir(d, "mala.json", mala), true, kGana);
    EXPECT_EQ(r.estado, editor::EstadoImportacion::Rechazado);
    EXPECT_EQ(r.linea.rfind(d.Path() + "/mala.json: /nivel/posicionesEnemigos:", 0), 0u) << r.linea;
    EXPECT_EQ(Contenido(d.Path() + "/datos"), antes);

    r = mis.Importar(segunda, true, kGana);
    EXPECT_EQ(r.estado, editor::EstadoImportacion::Importado);
    const auto leida = mis.Leer("torre_pegada");
    ASSERT_TRUE(leida);
    EXPECT_EQ(leida->mapa, 0);
    EXPECT_TRUE(leida->prueba);
}

TEST(MisNiveles, AProofThatNoLongerWinsIsDroppedOnImport) {
    testing_support::TempDir d;
    const editor::MisNiveles mis(d.Path(), Enviado());
    // A failed proof does not spoil the level: it is stored without the proof, and the answer's
    // line tells the player so.
    const auto r = mis.Importar(Escribir(d, "t.json", ConPrueba(Torre())), false, kNoGana);
    EXPECT_EQ(r.estado, editor::EstadoImportacion::ImportadoSinPrueba);
    EXPECT_NE(r.linea.find("not proven"), std::string::npos);
    EXPECT_FALSE(mis.Leer(r.id)->prueba);
}

TEST(MisNiveles, ListSkipsFilesThatNoLongerLoadAndExportWritesTheLevelWhole) {
    testing_support::TempDir d;
    const editor::MisNiveles mis(d.Path(), Enviado());
    ASSERT_EQ(mis.Importar(Escribir(d, "t.json", ConPrueba(Torre())), false, kGana).estado,
              editor::EstadoImportacion::Importado);
    // JSON cut off in the middle, written straight into the folder behind the store's back.
    // Listing must pass over it and still return the good level beside it.
    std::ofstream(d.Path() + "/misNiveles/rota.json") << "{\"juego\": 1";
    const auto lista = mis.Listar();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].id, "torre_pegada");

    const std::string destino = d.Path() + "/exportado.json";
    EXPECT_EQ(mis.Exportar("torre_pegada", destino), "");
    const json e = json::parse(Leer(destino));
    EXPECT_EQ(e["juego"], 1);
    // Compared as parsed JSON, so spacing and layout in the exported file do not matter.
    EXPECT_EQ(e["nivel"], Torre()["nivel"]);
    EXPECT_EQ(e["prueba"]["puntos"], 52200);
    EXPECT_NE(mis.Exportar("no_hay", destino), "");
}

TEST(MisNiveles, BestScoreIsKeptBesideTheLevelAndNeverInTheExportedFile) {
    testing_support::TempDir d;
    const editor::MisNiveles mis(d.Path(), Enviado());
    ASSERT_EQ(mis.Importar(Escribir(d, "t.json", ConPrueba(Torre())), false, kGana).estado,
              editor::EstadoImportacion::Importado);
    EXPECT_EQ(mis.Listar().at(0).puntos, 0);
    EXPECT_EQ(editor::GuardarPuntos(d.Path(), "torre_pegada", 41000), "");
    EXPECT_EQ(editor::GuardarPuntos(d.Path(), "torre_pegada", 30000), "");  // a worse win keeps the best
    const auto lista = mis.Listar();
    ASSERT_EQ(lista.size(), 1u);  // the record is not a level
    EXPECT_EQ(lista[0].puntos, 41000);

    const std::string destino = d.Path() + "/exportado.json";
    ASSERT_EQ(mis.Exportar("torre_pegada", destino), "");
    // The proof's own score of 52200 belongs in the exported file. The best score is a different
    // number, so a plain text search can tell the two apart.
    EXPECT_EQ(Leer(destino).find("41000"), std::string::npos);

    // A damaged record reads as nothing won, and the next win writes it whole again.
    std::ofstream(d.Path() + "/misNiveles/.puntos.json") << "{\"torre_pegada\": ";
    EXPECT_EQ(mis.Listar().at(0).puntos, 0);
    // 20000 is below the earlier 41000, but that record can no longer be read, so there is nothing
    // to beat and the new score is kept.
    EXPECT_EQ(editor::GuardarPuntos(d.Path(), "torre_pegada", 20000), "");
    EXPECT_EQ(editor::LeerPuntos(d.Path()), (std::map<std::string, int>{{"torre_pegada", 20000}}));

    // Imported over, it is a new level: its old best goes.
    ASSERT_EQ(mis.Importar(Escribir(d, "t.json", Torre()), true, kGana).estado,
              editor::EstadoImportacion::ImportadoSinPrueba);
    EXPECT_EQ(mis.Listar().at(0).puntos, 0);
}

TEST(MisNiveles, DetailShowsTheBestScoreWithItsStarsAndTheProof) {
    editor::EntradaMisNiveles e{"torre", {}, 0};
    // The rows pin the step to three stars from both sides: 49999 still gives two and 50000 gives
    // three. They also cover the singular "estrella" and zero points, which read as not yet won.
    const std::vector<std::pair<int, std::string>> casos = {
        {0, "sin ganar  sin probar"},
        {1200, "1200 (1 estrella)  sin probar"},
        {40000, "40000 (2 estrellas)  sin probar"},
        {49999, "49999 (2 estrellas)  sin probar"},
        {50000, "50000 (3 estrellas)  sin probar"},
    };
    for (const auto& [puntos, fila] : casos) {
        e.puntos = puntos;
        EXPECT_EQ(editor::DetalleMisNiveles(e), fila);
    }
    // The points are still 50000 from the last row. A proof with nothing in it is enough for the
    // mark, because the text depends on a proof being there and not on what it holds.
    e.archivo.prueba = editor::Prueba{};
    EXPECT_EQ(editor::DetalleMisNiveles(e), "50000 (3 estrellas)  ✓ probado");
}

}  // namespace
