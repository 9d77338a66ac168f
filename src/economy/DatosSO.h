#pragma once
// The save-data root (a data asset). At start it loads the wallet and publishes the record holders;
// everything else reaches the records through its static properties, which pick the current game's
// holders by TipoDeJuego::TipoDeJuegoIndex().

#include <memory>
#include <vector>

#include "economy/Datos1Juegos.h"
#include "economy/Datos2Juegos.h"
#include "economy/Datos3Juegos.h"

namespace Juego1 {

class DatosSO {
  public:
    // The holders, indexed by game index, are authored assets owned elsewhere: they must outlive this
    // object. This object owns the wallet holder it creates at load.
    DatosSO(std::vector<Juego1::Datos2Juegos*> datos2Juegos, std::vector<Juego1::Datos3Juegos*> datos3Juegos);
    // Withdraws the published holders if they are this object's.
    ~DatosSO();
    DatosSO(const DatosSO&) = delete;
    DatosSO& operator=(const DatosSO&) = delete;

    // Once per run, at boot: CargarDatos1().
    void CargarDatos();
    // Loads the wallet and publishes this object's holders; no game's records are loaded yet.
    void CargarDatos1();

    // Loads the current game's progress and level records the first time that game is chosen in this
    // run; later calls keep the records in memory, with every change made since, in use.
    static void CargarDatos2Datos3();

    // Writes the wallet / the current game's progress / the current game's level record (after a win:
    // unlocks the next level first; the overload also stores the level's picked-up collectibles).
    // False when nothing is published or the write failed (a warning has been printed then).
    static bool GuardarDatos1();
    static bool GuardarDatos2();
    static bool GuardarDatos3();
    static bool GuardarDatos3(const std::vector<bool>& coleccionables);

    // Every published record back to what its file holds: a save that failed undoes the change.
    static void Restaurar();

    // The published holders (nullptr before CargarDatos1, or for a game index without a holder).
    static Juego1::Datos1Juegos* Datos1Juegos();
    static Juego1::Datos2Juegos* Datos2Juegos();
    static Juego1::Datos3Juegos* Datos3Juegos();

  private:
    std::vector<Juego1::Datos2Juegos*> _datos2Juegos;
    std::vector<Juego1::Datos3Juegos*> _datos3Juegos;
    std::unique_ptr<Juego1::Datos1Juegos> _datos1Juegos;

    static Juego1::Datos1Juegos* datos1Juegos;
    static std::vector<Juego1::Datos2Juegos*> datos2Juegos;
    static std::vector<Juego1::Datos3Juegos*> datos3Juegos;
    static std::vector<bool> _cargasPrimeraVez;
};

}  // namespace Juego1
