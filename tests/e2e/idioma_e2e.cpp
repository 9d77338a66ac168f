// The language of a run: from the system's locale variables, from the options' stored choice, and
// switched on the options screen at once; the report names it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

namespace {

using nlohmann::json;
using testing_support::LeerJson;
using testing_support::RunResortera;
using testing_support::TempDir;

// The locale variables for the child, as given (nullptr: unset), put back as they were afterwards.
class Entorno {
  public:
    Entorno(const char* lcAll, const char* lcMessages, const char* lang) {
        const char* valores[3] = {lcAll, lcMessages, lang};
        for (int i = 0; i < 3; ++i) {
            const char* antes = std::getenv(kNombres[i]);
            antes_[i] = antes ? std::optional<std::string>(antes) : std::nullopt;
            if (valores[i])
                setenv(kNombres[i], valores[i], 1);
            else
                unsetenv(kNombres[i]);
        }
    }
    ~Entorno() {
        for (int i = 0; i < 3; ++i)
            if (antes_[i])
                setenv(kNombres[i], antes_[i]->c_str(), 1);
            else
                unsetenv(kNombres[i]);
    }

  private:
    static constexpr const char* kNombres[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> antes_[3];
};

json Correr(const TempDir& data, const std::vector<std::string>& extra) {
    const std::string report = data.Path() + "/report.json";
    std::remove(report.c_str());
    std::vector<std::string> args = {"--headless", "--report", report, "--data-dir", data.Path()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = RunResortera(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return LeerJson(report);
}

TEST(Idioma, TheRunFollowsTheSystemsLocaleAndSpanishIsTheDefault) {
    const struct {
        const char *lcAll, *lcMessages, *lang;
        const char* idioma;
    } casos[] = {
        {nullptr, nullptr, "en_US.UTF-8", "en"},
        {nullptr, "en_GB.UTF-8", "es_ES.UTF-8", "en"},
        {"de_DE.UTF-8", nullptr, "en_US.UTF-8", "es"},
        {nullptr, nullptr, nullptr, "es"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        TempDir data;
        const Entorno entorno(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(Correr(data, {"--frames", "1"})["language"], c.idioma);
    }
}

// The options' button switches to English at once (the options screen is open again, its back button
// answers), stores the choice, and the next run keeps it over a Spanish system; --language overrides
// both for one run without storing anything.
TEST(Idioma, TheOptionsButtonSwitchesAtOnceAndTheChoiceOutlivesTheRun) {
    TempDir data;
    const Entorno entorno(nullptr, nullptr, "es_ES.UTF-8");
    const std::string script = data.Path() + "/script.txt";
    std::ofstream(script)
        << "0.5 press BotonJuego1\n2.0 press BotonAceptarPrivacidad\n2.5 press BotonOpciones\n"
           "3.0 press BotonIdioma\n3.5 press BotonAtras\n4.0 press BotonOpciones\n";
    json j = Correr(data, {"--script", script, "--seconds", "4.5"});
    EXPECT_TRUE(j["missedPresses"].empty()) << j["missedPresses"].dump();
    EXPECT_EQ(j["language"], "en");
    EXPECT_EQ(LeerJson(data.Path() + "/preferences.json")["int"]["Idioma"], 2);

    EXPECT_EQ(Correr(data, {"--frames", "1"})["language"], "en");
    EXPECT_EQ(Correr(data, {"--frames", "1", "--language", "xx-long"})["language"], "xx-long");
    EXPECT_EQ(LeerJson(data.Path() + "/preferences.json")["int"]["Idioma"], 2);
}

}  // namespace
