#pragma once
// Shared by the battle-pass and missions tests: a clean engine over a fresh data folder holding game
// 0's records, sized for a pass and missions of the test's choosing.

#include <memory>
#include <string>

#include "core/EstadoPartida.h"
#include "economy/Datos2Juegos.h"
#include "gameplay/gameplay_fixture.h"

namespace progresion_test {

class ProgresionFixture : public gameplay_test::GameplayFixture {
  protected:
    // Publishes game 0's records, the progress record sized for `pase` pass levels and `misiones`
    // missions over `requisitos` requirements.
    void CargarRegistros(int pase, int misiones, int requisitos) {
        d2 = std::make_unique<Juego1::Datos2Juegos>(
            "progreso.json", 0,
            Juego1::TamanosProgreso{7, pase, Juego1::TamanosMisiones{misiones, requisitos}});
        d3 = std::make_unique<Juego1::Datos3Juegos>(
            "niveles.json", 0,
            Juego1::CatalogoNiveles{&catalogo, {0, 0}, [] { return Juego1::EstadoPartida::Actual().nivel; }});
        datos = std::make_unique<Juego1::DatosSO>(std::vector<Juego1::Datos2Juegos*>{d2.get()},
                                                  std::vector<Juego1::Datos3Juegos*>{d3.get()});
        Juego1::TipoDeJuego::TipoDeJuegoSet(Juego1::TipoDeJuegoEnum::Juego1);
        datos->CargarDatos();
        Juego1::DatosSO::CargarDatos2Datos3();
    }
    Juego1::Data2& Progreso() { return d2->Data2(); }
    Juego1::Data1& Wallet() { return Juego1::DatosSO::Datos1Juegos()->Data1(); }
    // The progress record as the next start of the game would load it.
    Juego1::Data2 Guardado() const {
        Juego1::Datos2Juegos leido("progreso.json", 0, tamanos());
        leido.CargarDatos();
        return leido.Data2();
    }
    int CoinsGuardados() const {
        Juego1::Datos1Juegos leido;
        leido.CargarDatos();
        return leido.Data1().Coins();
    }
    bool Escrito(const std::string& nombre) const { return std::filesystem::exists(carpeta / nombre); }

  private:
    Juego1::TamanosProgreso tamanos() const {
        const Juego1::Data2& d = d2->Data2();
        return {7, static_cast<int>(d.ProductosReclamados()->productosReclamadosGratis.size()),
                Juego1::TamanosMisiones{static_cast<int>(d.Misiones()->misionesReclamadas.size()),
                                        static_cast<int>(d.Misiones()->progresoQuest.size())}};
    }
};

}  // namespace progresion_test
