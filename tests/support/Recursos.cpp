/*
 * Loads the shipped content and turns it into the assets that tests need, either as a fresh set
 * for each call or as one shared registry.
 */
#include "support/Recursos.h"

#include <gtest/gtest.h>

#include <variant>

#include "content/ContentLoader.h"

namespace testing_support {

std::unique_ptr<escenas::RecursosJuego> RecursosDelContenido(std::string& error) {
    // As the game reads it: levels in full when first played.
    auto loaded =
        content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir(), {true, true});
    if (auto* fallo = std::get_if<content::LoadError>(&loaded)) {
        error = fallo->Line();
        return nullptr;
    }
    // The registry is moved out of the variant, which is sure to hold one once the error case has
    // returned.
    return escenas::CrearRecursos(std::move(std::get<content::ContentRegistry>(loaded)),
                                  content::DefaultContentDir().string(), content::DefaultAssetsDir().string(),
                                  error);
}

const content::ContentRegistry& ContenidoEnviado() {
    static const content::ContentRegistry registro = [] {
        auto r = content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir(), {false});
        // ADD_FAILURE does not leave the lambda: std::get then throws, the static stays unset, and
        // the next caller loads again.
        if (auto* e = std::get_if<content::LoadError>(&r)) ADD_FAILURE() << e->Line();
        return std::get<content::ContentRegistry>(std::move(r));
    }();
    return registro;
}

}  // namespace testing_support
