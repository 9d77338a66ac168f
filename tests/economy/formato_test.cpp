// The record encodings on their own: round trips, and rejection of every malformed input class.

#include <gtest/gtest.h>

#include "economy/FormatoBinario.h"
#include "economy/FormatoJson.h"
#include "economy/save_fixture.h"

namespace {

using save_test::OldRecord;
using B = std::vector<bool>;
using I = std::vector<int>;

// Encodes records, decodes them again and compares the fields, then feeds the readers damaged
// input that they must refuse. This function supplies the fullest progress record, with every
// optional part filled; the round trip uses it whole and the truncation test cuts it short. The
// binary tests also build records in the older layout through OldRecord, while the JSON tests use
// literal texts. A reader's result tests false on failure, so the tests check it before they look
// inside.
Juego1::Data2 FullProgress() {
    Juego1::Data2 d;
    // The last two entries are the largest and smallest int, so a lost sign or a narrowed width
    // shows up. The smallest is written as a subtraction because 2147483648 does not fit in an int
    // before the minus is applied.
    d.CantidadPoderes() = {1, -2, 3, 2147483647, -2147483647 - 1};
    d.NivelesPersonajes() = I{4, 3};
    d.NivelHonda() = 2;
    d.Nivel() = 11;
    d.ExpActual() = 150;
    // The two lists have the same length but different contents, so a reader that swapped them
    // would not pass the comparison.
    d.ProductosReclamados() = Juego1::ProductosReclamados{{true, false, true}, {false, false, true}};
    d.Misiones() = Juego1::Quest{{true}, {5, 0, 9}};
    return d;
}

TEST(FormatoBinario, ProgressRoundTripsWithAndWithoutItsOptionalParts) {
    // Only the five power counts are set here; the optional parts stay unset and must come back
    // unset.
    Juego1::Data2 bare;
    bare.CantidadPoderes() = {0, 0, 0, 0, 0};
    for (const Juego1::Data2& d : {FullProgress(), bare}) {
        const auto back = Juego1::FormatoBinario::LeerData2(Juego1::FormatoBinario::EscribirData2(d));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->CantidadPoderes(), d.CantidadPoderes());
        EXPECT_EQ(back->NivelesPersonajes(), d.NivelesPersonajes());
        EXPECT_EQ(back->Nivel(), d.Nivel());
        // Presence is compared apart from content: a list that was never stored must not come back
        // as an empty list that is present.
        EXPECT_EQ(back->ProductosReclamados().has_value(), d.ProductosReclamados().has_value());
        if (d.ProductosReclamados()) {
            EXPECT_EQ(back->ProductosReclamados()->productosReclamadosPago,
                      d.ProductosReclamados()->productosReclamadosPago);
        }
        EXPECT_EQ(back->Misiones().has_value(), d.Misiones().has_value());
        if (d.Misiones()) {
            EXPECT_EQ(back->Misiones()->progresoQuest, d.Misiones()->progresoQuest);
        }
    }
}

TEST(FormatoBinario, EveryTruncationOfAValidRecordIsRejected) {
    const std::string progress = Juego1::FormatoBinario::EscribirData2(FullProgress());
    const std::string old =
        OldRecord{.poderes = {1}, .personajes = {2}, .cartas = {1, 1, 1, 1, 1}, .gratis = {true}}.Encode();
    // The whole record must be readable first. Otherwise the rejections below could come from a
    // record that was bad from the start, and not from the missing bytes. The progress record gets
    // the same proof in the round trip test.
    ASSERT_TRUE(Juego1::FormatoBinario::LeerDatosManager(old));
    // n runs from 0, the empty string, to one byte short of the full size, so the complete record
    // is never among the rejected ones. The failure message prints n, which is the length that was
    // wrongly accepted.
    for (std::size_t n = 0; n < progress.size(); ++n) {
        EXPECT_FALSE(Juego1::FormatoBinario::LeerData2(progress.substr(0, n))) << n;
    }
    for (std::size_t n = 0; n < old.size(); ++n) {
        EXPECT_FALSE(Juego1::FormatoBinario::LeerDatosManager(old.substr(0, n))) << n;
    }
    // Records of one kind are not read as another.
    EXPECT_FALSE(Juego1::FormatoBinario::LeerDatosManager(progress));
    EXPECT_FALSE(Juego1::FormatoBinario::LeerData2(old));
}

TEST(FormatoBinario, OldRecordKeepsEveryEntryAsStored) {
    // The lists here are shorter than in the truncation test, two cards instead of five, and the
    // reader must neither pad nor cut them.
    const auto old = Juego1::FormatoBinario::LeerDatosManager(OldRecord{
        .coins = 9, .diamantes = 8, .personajes = {3, 4}, .honda = 2, .cartas = {1, 2}, .pago = {true}}
                                                                  .Encode());
    ASSERT_TRUE(old);
    EXPECT_EQ(old->coins, 9);
    // The sizes are asserted, not just expected, where an element is read afterwards, so a short
    // list ends the test before the index is used.
    ASSERT_EQ(old->nivelesPersonajes.size(), 2u);
    EXPECT_EQ(old->nivelesPersonajes[0].nivelesPersonajes, (I{3, 4}));
    // The record above sets only the 2; the second entry, 4, must come through as well.
    EXPECT_EQ(old->nivelesHondas, (I{2, 4}));
    EXPECT_EQ(old->cantidadCartas, (I{1, 2}));
    ASSERT_EQ(old->articulosReclamados.size(), 2u);
    EXPECT_EQ(old->articulosReclamados[0].productosReclamadosPago, (B{true}));
    ASSERT_EQ(old->misionesReclamadas.size(), 1u);
}

TEST(FormatoJson, LevelRecordRoundTripsAndReadsAbsentPartsAsNothingStored) {
    Juego1::Data3 d;
    d.nivelesDesbloqueado = {false, true};
    d.score = I{52000, 0};
    // The second entry holds an empty list, so the writer and the reader also meet an entry with
    // nothing in it.
    d.listaColeccionables = std::vector<Juego1::Coleccionables>{{{true, false}}, {{}}};
    const auto back = Juego1::FormatoJson::LeerData3(Juego1::FormatoJson::EscribirData3(d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nivelesDesbloqueado, d.nivelesDesbloqueado);
    EXPECT_EQ(back->score, d.score);
    ASSERT_TRUE(back->listaColeccionables);
    EXPECT_EQ((*back->listaColeccionables)[0].coleccionables, (B{true, false}));

    // Three ways to have nothing stored: no keys at all, keys that are null, and nulls inside a
    // list next to an unknown key. Each must be read successfully, since none of them counts as
    // malformed.
    const char* sparse[] = {"{}", R"({"nivelesDesbloqueado":null,"score":null,"listaColeccionables":null})",
                            R"({"extra":[1,"x"],"listaColeccionables":[null,{},{"coleccionables":null}]})"};
    for (const char* text : sparse) {
        SCOPED_TRACE(text);
        const auto r = Juego1::FormatoJson::LeerData3(text);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->nivelesDesbloqueado.empty());
        EXPECT_FALSE(r->score);
        // The list itself may be present or not; what matters is that an entry given as null, as
        // {} or with a null inner list ends up empty.
        if (r->listaColeccionables) {
            for (const auto& c : *r->listaColeccionables) EXPECT_TRUE(c.coleccionables.empty());
        }
    }
}

TEST(FormatoJson, OldLevelRecordRejectsWrongTypesAtEveryDepth) {
    // The accepted text nests as deep as the wrong ones below, so those fail for their types and
    // not for their shape. It also shows that null is allowed as a level entry, where the number 1
    // is refused.
    ASSERT_TRUE(Juego1::FormatoJson::LeerNiveles(
        R"({"nivelesJuegos":[null,{"score":[1]}],"coleccionables":[{"listaColeccionables":[{"coleccionables":[true]}]}]})"));
    // Each of the first seven texts has one wrong type at one depth, such as an object for a list,
    // or true where a score number belongs. The last two have no object at the root: null is
    // accepted inside the record but not as the record.
    const char* wrong[] = {
        R"({"nivelesJuegos":{}})",
        R"({"nivelesJuegos":[1]})",
        R"({"nivelesJuegos":[{"score":[true]}]})",
        R"({"nivelesJuegos":[{"nivelesDesbloqueado":"yes"}]})",
        R"({"coleccionables":[{"listaColeccionables":{}}]})",
        R"({"coleccionables":[{"listaColeccionables":[{"coleccionables":[1]}]}]})",
        R"({"coleccionables":[{"listaColeccionables":[7]}]})",
        "",
        "null",
    };
    for (const char* text : wrong) EXPECT_FALSE(Juego1::FormatoJson::LeerNiveles(text)) << text;
}

}  // namespace
