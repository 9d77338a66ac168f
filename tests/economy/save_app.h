#pragma once
// One launch of the app as far as the saves go: both games' holders built from their authored values
// and the given sizes, the root loaded as at boot, and game choices as the selection buttons make them.

#include <memory>
#include <vector>

#include "core/EstadoPartida.h"
#include "core/TipoDeJuego.h"
#include "economy/ArchivosJuegos.h"
#include "economy/DatosSO.h"

namespace save_test {

struct GameSizes {
    Juego1::TamanosProgreso progreso{6, 4, Juego1::TamanosMisiones{3, 2}};
    std::vector<int> coleccionablesPorNivel{2, 0, 3};
    bool guardarScore = true;
    bool guardarColeccionables = true;
};

class SaveApp {
  public:
    explicit SaveApp(GameSizes juego1 = {}, GameSizes juego2 = {}) {
        const GameSizes sizes[2] = {juego1, juego2};
        for (int g = 0; g < 2; ++g) {
            const Juego1::ArchivosJuego& a = Juego1::kArchivosJuegos[g];
            d2_.push_back(std::make_unique<Juego1::Datos2Juegos>(a.nombreArchivoDatos2, a.juegoIndex,
                                                                 sizes[g].progreso));
            d3_.push_back(std::make_unique<Juego1::Datos3Juegos>(
                a.nombreArchivoDatos3, a.juegoIndex,
                Juego1::CatalogoNiveles{nullptr, sizes[g].coleccionablesPorNivel, [this] { return nivel; }},
                sizes[g].guardarScore, sizes[g].guardarColeccionables));
        }
        datos_ =
            std::make_unique<Juego1::DatosSO>(std::vector<Juego1::Datos2Juegos*>{d2_[0].get(), d2_[1].get()},
                                              std::vector<Juego1::Datos3Juegos*>{d3_[0].get(), d3_[1].get()});
        Juego1::TipoDeJuego::TipoDeJuegoSet(Juego1::TipoDeJuegoEnum::Juego1);
        datos_->CargarDatos();
    }
    SaveApp(const SaveApp&) = delete;
    SaveApp& operator=(const SaveApp&) = delete;

    // Chooses game 1 or 2 as its selection button does.
    void Elegir(int juego) {
        Juego1::TipoDeJuego::TipoDeJuegoSet(static_cast<Juego1::TipoDeJuegoEnum>(juego - 1));
        Juego1::DatosSO::CargarDatos2Datos3();
    }

    Juego1::Data1& Wallet() { return Juego1::DatosSO::Datos1Juegos()->Data1(); }
    Juego1::Data2& Progress(int juego) { return d2_[juego - 1]->Data2(); }
    Juego1::Data3& Levels(int juego) { return d3_[juego - 1]->Data3(); }

    int nivel = 0;  // Juego1::EstadoPartida::Actual().nivel as the level flow sets it

  private:
    std::vector<std::unique_ptr<Juego1::Datos2Juegos>> d2_;
    std::vector<std::unique_ptr<Juego1::Datos3Juegos>> d3_;
    std::unique_ptr<Juego1::DatosSO> datos_;
};

}  // namespace save_test
