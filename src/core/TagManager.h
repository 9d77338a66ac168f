/*
 * Holds each tag as an inline static string, so all including files share one object per tag.
 */
#pragma once
// The tag names by which colliders recognise what they touched.

#include <string>

namespace Juego1 {

class TagManager {
  public:
    TagManager() = delete;

    static inline const std::string TAG_LIMITES = "Limites";
    static inline const std::string TAG_WATER = "Water";
    static inline const std::string TAG_EXPLOSIONES = "Explosiones";
    static inline const std::string TAG_HABILIDAD5 = "Habilidad5";
    // The text ends in "Elastic", without the final O of the constant's name.
    static inline const std::string TAG_SONIDO_ELASTICO = "SonidoElastic";
    static inline const std::string TAG_GRASS_INTERACTIVE = "GrassInteractive";
    static inline const std::string TAG_PERSONAJE = "Personaje";
    // The text has a single l, unlike the constant's name.
    static inline const std::string TAG_COLLECCIONABLE = "Coleccionable";
};

}  // namespace Juego1
