/*
 * Loads the saves through the game's own DatosSO and renders them as one line of JSON.
 * PrintRecords opens the folder, builds both games' record objects, hands them to a local DatosSO,
 * and then loads the wallet followed by the records of one game after the other. The current game
 * and the published records are static state, so a game has to be selected before its records are
 * loaded and read.
 */
#include "app/PrintRecords.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/TipoDeJuego.h"
#include "economy/ArchivosJuegos.h"
#include "economy/DatosSO.h"
#include "economy/FormatoJson.h"
#include "engine/platform/Files.h"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// A default-constructed Json is null, so an absent value keeps its key in the output.
template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

Json ProgressJson(const Juego1::Data2& d) {
    Json j;
    j["CantidadPoderes"] = d.CantidadPoderes();
    j["NivelesPersonajes"] = OrNull(d.NivelesPersonajes());
    j["NivelHonda"] = d.NivelHonda();
    j["Nivel"] = d.Nivel();
    j["ExpActual"] = d.ExpActual();
    if (const auto& p = d.ProductosReclamados()) {
        j["ProductosReclamados"] = {{"productosReclamadosGratis", p->productosReclamadosGratis},
                                    {"productosReclamadosPago", p->productosReclamadosPago}};
    } else {
        j["ProductosReclamados"] = nullptr;
    }
    if (const auto& q = d.Misiones()) {
        j["Misiones"] = {{"misionesReclamadas", q->misionesReclamadas}, {"progresoQuest", q->progresoQuest}};
    } else {
        j["Misiones"] = nullptr;
    }
    return j;
}

}  // namespace

Json WalletJson(const Juego1::Data1& wallet) {
    return {{"Coins", wallet.Coins()}, {"Diamantes", wallet.Diamantes()}};
}

Json GameJson(int game, const Juego1::Data2& progreso, const Juego1::Data3& niveles) {
    // nlohmann reads a braced list of pairs that begin with a string as an object, not as an
    // array.
    return {{"game", game},
            {"progress", ProgressJson(progreso)},
            {"levels", Juego1::FormatoJson::Data3AJson(niveles)}};
}

PrintRecordsResult PrintRecords(const std::string& dataDir, const std::array<TamanosJuego, 2>& juegos) {
    // Read-only: no lock (a running game may hold it), and nothing converted, moved aside or deleted.
    if (const engine::FileStatus opened = engine::OpenDataFolder(dataDir, engine::FolderAccess::ReadOnly);
        !opened.Ok())
        return {{}, opened.error};

    // These vectors own the records, while DatosSO is given raw pointers. Being declared before
    // `datos`, they are destroyed after it.
    std::vector<std::unique_ptr<Juego1::Datos2Juegos>> progreso;
    std::vector<std::unique_ptr<Juego1::Datos3Juegos>> niveles;
    for (std::size_t g = 0; g < juegos.size(); ++g) {
        const Juego1::ArchivosJuego& archivos = Juego1::kArchivosJuegos[g];
        progreso.push_back(std::make_unique<Juego1::Datos2Juegos>(archivos.nombreArchivoDatos2,
                                                                  archivos.juegoIndex, juegos[g].progreso));
        niveles.push_back(std::make_unique<Juego1::Datos3Juegos>(
            archivos.nombreArchivoDatos3, archivos.juegoIndex,
            Juego1::CatalogoNiveles{nullptr, juegos[g].coleccionablesPorNivel, {}}));
    }
    std::vector<Juego1::Datos2Juegos*> d2;
    std::vector<Juego1::Datos3Juegos*> d3;
    for (auto& p : progreso) d2.push_back(p.get());
    for (auto& n : niveles) d3.push_back(n.get());

    Juego1::DatosSO datos(d2, d3);
    datos.CargarDatos();
    const Juego1::Data1& wallet = Juego1::DatosSO::Datos1Juegos()->Data1();
    Json out;
    out["wallet"] = WalletJson(wallet);
    out["games"] = Json::array();

    // Remembered because the loop below changes the current game, which is global.
    const int previo = Juego1::TipoDeJuego::TipoDeJuegoIndex();
    for (int g = 0; g < static_cast<int>(juegos.size()); ++g) {
        Juego1::TipoDeJuego::TipoDeJuegoSet(static_cast<Juego1::TipoDeJuegoEnum>(g));
        // The load takes no game argument: it follows the game set just above. Index 0 is printed
        // as game 1.
        Juego1::DatosSO::CargarDatos2Datos3();
        out["games"].push_back(GameJson(g + 1, Juego1::DatosSO::Datos2Juegos()->Data2(),
                                        Juego1::DatosSO::Datos3Juegos()->Data3()));
    }
    Juego1::TipoDeJuego::TipoDeJuegoSet(static_cast<Juego1::TipoDeJuegoEnum>(previo));
    // dump() without an indent writes no line breaks, so the newline added here is the one that
    // ends the object.
    return {out.dump() + "\n", {}};
}

}  // namespace app
