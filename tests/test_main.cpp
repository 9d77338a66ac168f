#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <utility>
#include <variant>

#include "content/ContentLoader.h"
#include "core/Textos.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The shipped texts, as the game installs them at start: screens built without the whole content
    // still read their own words.
    auto tablas = content::LoadTextTables(content::DefaultContentDir());
    if (auto* e = std::get_if<content::LoadError>(&tablas)) {
        std::fprintf(stderr, "%s\n", e->Line().c_str());
        return 2;
    }
    auto& t = std::get<std::array<Juego1::TablaTextos, 2>>(tablas);
    Juego1::textos::Instalar(std::move(t[0]), std::move(t[1]));
    return RUN_ALL_TESTS();
}
