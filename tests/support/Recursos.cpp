/*
 * Loads the shipped content and turns it into the assets that scenes need, stopping at the first
 * step that fails.
 */
#include "support/Recursos.h"

#include <variant>

#include "content/ContentLoader.h"

namespace testing_support {

std::unique_ptr<escenas::RecursosJuego> RecursosDelContenido(std::string& error) {
    auto loaded = content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir());
    if (auto* fallo = std::get_if<content::LoadError>(&loaded)) {
        error = fallo->Line();
        return nullptr;
    }
    // The registry is moved into the assets; `error` is passed on so this step can report too.
    return escenas::CrearRecursos(std::move(std::get<content::ContentRegistry>(loaded)),
                                  content::DefaultContentDir().string(), content::DefaultAssetsDir().string(),
                                  error);
}

}  // namespace testing_support
