/*
 * Allocates both games' records, the shared data and the type tables before anything is loaded.
 */
#include "content/ContentRegistry.h"

namespace content {

ContentRegistry::ContentRegistry()
    : _juegos{std::make_unique<Juego>(), std::make_unique<Juego>()},
      _contenedorDatos(std::make_unique<Juego1::ContenedorDatos>()),
      _tablas(std::make_unique<TablasDeTipos>()) {}

}  // namespace content
