/*
 * Checks how a text key becomes the words shown: lookup in the current language, plural choice,
 * placeholder filling, the padded test language and the choice of a starting language. The tables,
 * the current language and the change counter are state shared by the whole program. The Textos
 * fixture therefore puts small tables in place for each test and brings back the shipped ones,
 * which the last test reads.
 */
#include "core/Textos.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace textos = Juego1::textos;
using Juego1::Tx;
using Juego1::TxN;

// LeerTabla reports a problem through donde (the place) and que (what is wrong). An empty que
// means the table was accepted, so a slip in a test's own JSON shows here and not as a puzzling
// lookup failure later.
Juego1::TablaTextos Tabla(const char* json) {
    std::string donde, que;
    Juego1::TablaTextos t = textos::LeerTabla(nlohmann::json::parse(json), donde, que);
    EXPECT_EQ(que, "") << donde;
    return t;
}

// Small tables of their own, installed for each test; the shipped ones again afterwards.
class Textos : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved by value before Instalar replaces the tables. textos::Tabla fetches an installed
        // table, while the unqualified Tabla below is the parsing helper above.
        espanol = textos::Tabla(textos::kEspanol);
        ingles = textos::Tabla(textos::kIngles);
        textos::Instalar(Tabla(R"({"tienda.monedas": {"one": "{n} moneda", "other": "{n} monedas"},
                                   "menu.saludo": "Hola, {nombre}: {nombre}",
                                   "menu.jugar": "Jugar"})"),
                         Tabla(R"({"tienda.monedas": {"one": "{n} coin", "other": "{n} coins"},
                                   "menu.saludo": "Hi, {nombre}: {nombre}",
                                   "menu.jugar": "Play"})"));
    }
    void TearDown() override {
        // The next test counts on starting in Spanish: the language-change test expects "es" to be
        // current already.
        textos::PonerIdioma(textos::kEspanol);
        textos::Instalar(espanol, ingles);
    }
    Juego1::TablaTextos espanol, ingles;
};

TEST_F(Textos, LookUpFillsEveryPlaceholderAndPicksThePluralFormByCount) {
    // Only exactly 1 takes the "one" form; 0, 25 and even -1 take "other". The greeting holds
    // {nombre} twice, so filling just the first would fail.
    const struct {
        const char* idioma;
        long long n;
        const char* monedas;
        const char* saludo;
    } casos[] = {
        {"es", 1, "1 moneda", "Hola, Ana: Ana"},    {"es", 0, "0 monedas", "Hola, Ana: Ana"},
        {"es", 25, "25 monedas", "Hola, Ana: Ana"}, {"en", 1, "1 coin", "Hi, Ana: Ana"},
        {"en", 2, "2 coins", "Hi, Ana: Ana"},       {"en", -1, "-1 coins", "Hi, Ana: Ana"},
    };
    // The last row leaves English set, and the greeting looked up after the loop relies on that.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.n));
        ASSERT_TRUE(textos::PonerIdioma(c.idioma));
        EXPECT_EQ(TxN("tienda.monedas", c.n), c.monedas);
        EXPECT_EQ(Tx("menu.saludo", {{"nombre", "Ana"}}), c.saludo);
    }
    // A value holding its own placeholder is not filled again; a key the tables lack shows as itself.
    EXPECT_EQ(Tx("menu.saludo", {{"nombre", "{nombre}"}}), "Hi, {nombre}: {nombre}");
    EXPECT_EQ(Tx("menu.nada"), "menu.nada");
}

TEST_F(Textos, ChangingTheLanguageCountsOnceAndRefusesUnknownCodes) {
    // The counter runs on across tests, so only its difference from this start means anything. A
    // refused code and setting the current language again must both leave it alone.
    const int antes = textos::Cambios();
    EXPECT_FALSE(textos::PonerIdioma("de"));
    EXPECT_EQ(textos::Idioma(), "es");
    EXPECT_TRUE(textos::PonerIdioma("es"));
    EXPECT_EQ(textos::Cambios(), antes);
    EXPECT_TRUE(textos::PonerIdioma("en"));
    EXPECT_EQ(Tx("menu.jugar"), "Play");
    EXPECT_EQ(textos::Cambios(), antes + 1);
}

TEST_F(Textos, TheLongLanguagePadsTheSpanishByAboutFortyPercentAndKeepsPlaceholders) {
    ASSERT_TRUE(textos::PonerIdioma(textos::kLargo));
    const std::string jugar = Tx("menu.jugar");
    // rfind with position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(jugar.rfind("Jugar ", 0), 0u) << jugar;
    EXPECT_EQ(jugar, "Jugar Åé");  // 5 letters: 2 more after the space
    const std::string monedas = TxN("tienda.monedas", 30);
    EXPECT_EQ(monedas.rfind("30 monedas ", 0), 0u) << monedas;
    std::size_t letras = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so a two-byte letter such as Å counts once.
    for (unsigned char c : monedas) letras += (c & 0xC0) != 0x80;
    // "30 monedas" has 10 characters; a space and 40 percent more (4) make at least 15.
    EXPECT_GE(letras, 10u + 1 + 4);
}

// The three values are passed in as arguments, so the test does not have to touch the real
// environment.
TEST(TextosIdioma, TheSystemsLanguageFollowsPosixOrderAndOnlyNamesATable) {
    const struct {
        const char *lcAll, *lcMessages, *lang;
        const char* idioma;
    } casos[] = {
        {nullptr, nullptr, "en_US.UTF-8", "en"},
        {nullptr, nullptr, "es_MX.UTF-8", "es"},
        {nullptr, "en_GB.UTF-8", "es_ES.UTF-8", "en"},
        {"es_ES.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", "es"},
        {"", "", "en-GB", "en"},  // a browser's tag, empty variables skipped
        {nullptr, nullptr, "EN", "en"},
        {nullptr, nullptr, "de_DE.UTF-8", ""},  // a language without a table
        {"C", nullptr, "en_US.UTF-8", ""},      // the first one set decides
        {nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.lang ? c.lang : "(none)"));
        EXPECT_EQ(textos::DelEntorno(c.lcAll, c.lcMessages, c.lang), c.idioma);
    }
    // The stored choice wins over the system's; none stored and none from the system is Spanish.
    EXPECT_EQ(textos::Inicial("en"), "en");
    // The choice is stored as a number. Since 0 reads back as no choice, the numbers for both
    // languages must differ from 0 for these round trips to hold.
    EXPECT_EQ(textos::DePreferencia(textos::APreferencia("en")), "en");
    EXPECT_EQ(textos::DePreferencia(textos::APreferencia("es")), "es");
    EXPECT_EQ(textos::DePreferencia(0), "");
}

TEST(TextosEnvio, TheShippedTablesHoldEveryTextInBothLanguages) {
    const auto& es = textos::Tabla(textos::kEspanol).textos;
    const auto& en = textos::Tabla(textos::kIngles).textos;
    // Without this, two empty tables would pass the checks below.
    ASSERT_FALSE(es.empty());
    // Equal sizes, together with every Spanish key being found in English, mean that the key sets
    // are identical, so no loop the other way is needed.
    EXPECT_EQ(es.size(), en.size());
    for (const auto& [clave, t] : es) EXPECT_TRUE(en.count(clave)) << clave;
    // Texts quoted in the game's description stay as they were.
    EXPECT_EQ(es.at("anuncio.titulo").uno, "Anuncio: mira hasta el final y gana 50 monedas");
}

}  // namespace
