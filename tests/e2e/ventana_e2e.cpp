// The game's real window under SDL's offscreen video driver (a 1024x768 display with nothing to show
// it on): fitted to the display, or the size stored or asked for, full screen from the command line,
// the stored setting or the options switch, and the report saying which.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

namespace {

using nlohmann::json;
using testing_support::RunResortera;
using testing_support::TempDir;

class Ventana : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);  // no sound card here: a silent device
        // The system libraries the offscreen video driver loads and unloads again leave allocations
        // that a sanitizer build's leak check can neither name nor suppress; the game's own memory is
        // checked by every headless run.
        if (const char* lsan = std::getenv("LSAN_OPTIONS")) lsanAntes = lsan;
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    }
    void TearDown() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("ALSOFT_DRIVERS");
        if (lsanAntes.empty())
            unsetenv("LSAN_OPTIONS");
        else
            setenv("LSAN_OPTIONS", lsanAntes.c_str(), 1);
    }
    std::string lsanAntes;

    // A windowed run of `frames` frames (with `script` when given); the report's "window".
    static json Abrir(const TempDir& data, std::vector<std::string> args, const std::string& script = "",
                      int frames = 20) {
        const std::string report = data.Path() + "/r.json";
        std::remove(report.c_str());
        args.insert(args.end(), {"--data-dir", data.Path(), "--report", report});
        if (script.empty()) {
            args.insert(args.end(), {"--frames", std::to_string(frames)});
        } else {
            std::ofstream(data.Path() + "/s.txt") << script;
            args.insert(args.end(), {"--script", data.Path() + "/s.txt"});
        }
        const auto r = RunResortera(args);
        EXPECT_EQ(r.status, 0) << r.err;
        std::ifstream in(report);
        const json j = json::parse(in, nullptr, false);
        return j.is_object() ? j["window"] : json();
    }
    static void Preferencias(const TempDir& data, const json& ints) {
        std::ofstream(data.Path() + "/preferences.json")
            << json{{"int", ints}, {"float", json::object()}}.dump();
    }
    static json Guardadas(const TempDir& data) {
        std::ifstream in(data.Path() + "/preferences.json");
        const json j = json::parse(in, nullptr, false);
        return j.is_object() ? j["int"] : json::object();
    }
};

TEST_F(Ventana, OpensFittedStoredOrAskedForAndFullScreenWhenAskedOrStored) {
    struct Caso {
        const char* que;
        std::vector<std::string> args;
        json preferencias;
        std::vector<int> tamano;
        bool completa;
    };
    const Caso casos[] = {
        {"the largest 16:9 area of the display", {}, json::object(), {1024, 576}, false},
        {"the size last left", {}, {{"VentanaAncho", 900}, {"VentanaAlto", 500}}, {900, 500}, false},
        {"a stored size larger than this display, shrunk into it",
         {},
         {{"VentanaAncho", 2048}, {"VentanaAlto", 1024}},
         {1024, 512},
         false},
        {"--window over the stored size",
         {"--window", "800x600"},
         {{"VentanaAncho", 900}, {"VentanaAlto", 500}},
         {800, 600},
         false},
        {"--fullscreen", {"--fullscreen"}, json::object(), {1024, 768}, true},
        {"full screen as stored", {}, {{"PantallaCompleta", 1}}, {1024, 768}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TempDir data;
        if (!c.preferencias.empty()) Preferencias(data, c.preferencias);
        const json w = Abrir(data, c.args);
        ASSERT_TRUE(w.is_object());
        EXPECT_EQ(w["size"].get<std::vector<int>>(), c.tamano);
        EXPECT_EQ(w["fullScreen"], c.completa);
    }
}

// The options switch takes the window to full screen and back; each start after opens as it was left.
TEST_F(Ventana, TheOptionsSwitchIsRememberedByTheNextStart) {
    TempDir data;
    const std::string alternar =
        "0.5 press BotonJuego1\n"
        "2.5 press BotonAceptarPrivacidad\n"
        "3.0 press BotonOpciones\n"
        "3.5 press BotonPantallaCompleta\n"
        "4.0 quit\n";
    json w = Abrir(data, {}, alternar);
    EXPECT_EQ(w["fullScreen"], true);
    EXPECT_EQ(Guardadas(data)["PantallaCompleta"], 1);
    w = Abrir(data, {});
    EXPECT_EQ(w["fullScreen"], true) << "opens full screen";
    EXPECT_EQ(w["size"].get<std::vector<int>>(), (std::vector<int>{1024, 768}));
    w = Abrir(data, {}, alternar);
    EXPECT_EQ(w["fullScreen"], false);
    EXPECT_EQ(Guardadas(data)["PantallaCompleta"], 0);
    w = Abrir(data, {});
    EXPECT_EQ(w["fullScreen"], false);
    EXPECT_EQ(w["size"].get<std::vector<int>>(), (std::vector<int>{1024, 576}));
}

TEST_F(Ventana, ABadWindowSizeSaysSoInOneLineAndExitsWith2) {
    TempDir data;
    for (const char* bad : {"12x12", "wide", "800x"}) {
        const auto r = RunResortera({"--data-dir", data.Path(), "--window", bad});
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("--window"), std::string::npos) << r.err;
    }
}

}  // namespace
