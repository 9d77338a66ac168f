// Feeds arbitrary bytes to the level parser and validator as the text of one level file. It must return
// a level or one error, never crash, hang or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/ContentLoader.h"

namespace {

struct Contexto {
    content::TablasDeTipos tablas;
    std::vector<Juego1::PerfilTerreno> perfiles;
    content::ContextoNivel nivel;

    Contexto() {
        tablas.bloquesSo.nombres.assign(15, "bloque");
        tablas.tiposDeEnemigosSo.nombres.assign(3, "enemigo");
        tablas.globosSo.nombres.assign(2, "globo");
        tablas.objectosExtrasSo.nombres.assign(2, "caramelo");
        tablas.tiposDeGrassInteractive.nombres.assign(2, "cesped");
        perfiles.push_back({"pradera", "sprites/t/r.svg", {"sprites/t/b0.svg", "sprites/t/b1.svg"}, 0.5f});
        perfiles.push_back({"canon_desierto", "sprites/t/r.svg", {"sprites/t/b0.svg"}, 0.5f});
        nivel = {&tablas, &perfiles, 6};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    static const Contexto contexto;
    std::vector<content::ReferenciaSprite> sprites;
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    auto resultado = content::ParseNivel(texto, "fuzz.json", contexto.nivel, &sprites);
    if (auto* e = std::get_if<content::LoadError>(&resultado)) {
        // The line must stay one line.
        for (char c : e->Line())
            if (c == '\n') __builtin_trap();
    }
    return 0;
}
