/*
 * Fixes the contract of content::ContarColeccionables, which takes the JSON text of a level and
 * returns an optional count. One table holds well-formed objects and expects the number of entries
 * in the top-level array, the other holds text for which no count may be given and expects
 * nullopt. Each table runs through a loop that compares one result per named case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/ResumenNivel.h"

namespace {

TEST(ContarColeccionables, CountsTheTopLevelArrayOnly) {
    // With the key nested in the entries, the two outer objects count as 2, although the inner
    // arrays hold six numbers.
    const struct {
        const char* nombre;
        std::string texto;
        int cuenta;
    } casos[] = {
        {"empty object", "{}", 0},
        {"field absent", R"({"nivelMapa": "1-1", "posicionesBloques": [{"tipoDeBloque": 1}]})", 0},
        {"empty array", R"({"posicionesObjectosExtras": [ ]})", 0},
        {"entries holding the same key",
         R"({"posicionesObjectosExtras": [{"posicionesObjectosExtras": [1, 2, 0]},
                                          {"posicionesObjectosExtras": [3, 4, 0]}]})",
         2},
        {"the key inside another field", R"({"a": {"posicionesObjectosExtras": [1, 2, 3]}})", 0},
        {"backslashes before a closing quote", R"({"a": "\\\\", "posicionesObjectosExtras": [{}]})", 1},
        {"brackets, commas and escaped quotes in strings",
         R"({"nivelMapa": "a,]\"}[", "posicionesObjectosExtras": [{"x": "],{"}, {}, {"y": [[1, 2], [3]]}]})",
         3},
        {"tabs and line ends", "{\r\n\t\"posicionesObjectosExtras\"\t:\r\n[ {} ,\n{} ]\r\n}\n", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // An absent field must give an optional holding 0, which does not equal nullopt.
        EXPECT_EQ(content::ContarColeccionables(c.texto), std::optional<int>(c.cuenta));
    }
}

// Whatever the quick look cannot vouch for goes to the full read, which says what is wrong.
TEST(ContarColeccionables, LeavesAnythingElseToTheFullRead) {
    const struct {
        const char* nombre;
        std::string texto;
    } casos[] = {
        {"not an object", "[]"},
        {"empty text", " "},
        {"cut short", R"({"posicionesObjectosExtras": [{})"},
        {"unclosed string", R"({"nivelMapa": "1-1})"},
        {"a quote escaped to the end", R"({"nivelMapa": "1-1\"})"},
        {"brackets of two kinds", R"({"a": [1, 2}, "posicionesObjectosExtras": []})"},
        {"field twice", R"({"posicionesObjectosExtras": [], "posicionesObjectosExtras": [{}]})"},
        {"escaped key", R"({"posicionesObjectosExtra\u0073": [{}]})"},
        {"not an array", R"({"posicionesObjectosExtras": 3})"},
        {"trailing comma in the object", R"({"a": 1,})"},
        {"text after the object", "{} {}"},
        {"a key without a value", R"({"a"})"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(content::ContarColeccionables(c.texto), std::nullopt);
    }
}

}  // namespace
