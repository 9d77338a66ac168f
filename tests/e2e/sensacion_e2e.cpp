// How a level feels, played through the binary: the camera comes back to the level's framing after a
// shot, the last shot leaves a trace, a lost level ends as soon as it is at rest, the last kill gets its
// moment with the powers bar out of the way, first-time cards are remembered, and a blast is the loudest
// thing in a rendered level without the mix reaching full scale.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/WavDecoder.h"
#include "support/RunBinary.h"

namespace {

using nlohmann::json;
using testing_support::RunResortera;
using testing_support::TempDir;

const std::string kSoluciones = std::string(RESORTERA_TEST_DIR) + "/e2e/soluciones";

json Leer(const std::string& ruta) {
    std::ifstream in(ruta);
    return json::parse(in, nullptr, false);
}

std::string Preferencias(const json& enteros) {
    return json{{"int", enteros}, {"float", json::object()}}.dump();
}

struct Corrida {
    std::string script{};
    double segundos = 8;
    std::string preferencias{};  // the data folder's preferences.json, if any
    int nivel = 3;               // 1-4: two characters, and a first shot that lands short
    double foto = -1;            // a screenshot at this time
    std::string audio{};         // render the audio too
};

struct Salida {
    json nivel;  // the report's level entry
    std::string foto, audio;
    json preferencias;
};

Salida Jugar(const Corrida& c, TempDir& data) {
    std::ofstream(data.Path() + "/s.txt") << c.script;
    if (!c.preferencias.empty()) std::ofstream(data.Path() + "/preferences.json") << c.preferencias;
    std::vector<std::string> args = {"--headless",
                                     "--game",
                                     "1",
                                     "--level",
                                     std::to_string(c.nivel),
                                     "--script",
                                     data.Path() + "/s.txt",
                                     "--seconds",
                                     std::to_string(c.segundos),
                                     "--data-dir",
                                     data.Path(),
                                     "--report",
                                     data.Path() + "/r.json"};
    Salida s;
    if (c.foto >= 0) {
        s.foto = data.Path() + "/f.png";
        args.insert(args.end(), {"--screenshot", s.foto, "--screenshot-at", std::to_string(c.foto)});
    }
    if (!c.audio.empty()) {
        s.audio = data.Path() + "/" + c.audio;
        args.insert(args.end(), {"--audio-out", s.audio});
    }
    const auto r = RunResortera(args);
    EXPECT_EQ(r.status, 0) << r.err;
    const json report = Leer(data.Path() + "/r.json");
    if (report.is_object() && !report["levels"].empty()) s.nivel = report["levels"].back();
    s.preferencias = Leer(data.Path() + "/preferences.json");
    return s;
}

json Nivel(int n) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "%03d.json", n);
    return Leer(std::string(RESORTERA_SOURCE_DIR) + "/content/juego1/niveles/" + nombre);
}

constexpr const char* kTiroCorto = "2.0 shoot 45 2.0\n";

// The next character sits in the pouch 2.2 s after the launch; the glide back takes about 2 s more.
TEST(Sensacion, AfterAShotTheCameraGlidesBackToTheFramingUnlessThePlayerTookIt) {
    const json nivel = Nivel(3);
    const double x = nivel["posicionCamara"][0], fov = nivel["sizeCamera"];
    struct Caso {
        const char* que;
        std::string script, preferencias;
        bool vuelve;
    };
    const Caso casos[] = {
        {"untouched", kTiroCorto, "", true},
        {"touched after the launch", std::string(kTiroCorto) + "3.0 pointer down 9 3\n3.1 pointer up 9 3\n",
         "", false},
        {"option off", kTiroCorto, Preferencias({{"VueltaCamara", 0}}), false},
    };
    for (const Caso& c : casos) {
        TempDir data;
        const Salida s = Jugar({.script = c.script, .preferencias = c.preferencias}, data);
        ASSERT_TRUE(s.nivel.is_object()) << c.que;
        ASSERT_EQ(s.nivel["shots"].size(), 1u) << c.que;
        EXPECT_EQ(s.nivel["result"], "playing") << c.que;
        const double camX = s.nivel["camera"]["x"], camFov = s.nivel["camera"]["fov"];
        if (c.vuelve) {
            // The framing keeps the slingshot and its pouch on screen (the shipped-level framing test).
            EXPECT_NEAR(camX, x, 0.01) << c.que;
            EXPECT_NEAR(camFov, fov, 0.05) << c.que;
        } else {
            EXPECT_GT(std::abs(camX - x), 0.5) << c.que << ": the camera stays where the flight left it";
        }
    }
}

struct Foto {
    int w = 0, h = 0;
    std::vector<Uint8> rgb;
    const Uint8* At(int x, int y) const { return &rgb[static_cast<size_t>((y * w + x) * 3)]; }
};

Foto Cargar(const std::string& path) {
    Foto f;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return f;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    f.w = c->w;
    f.h = c->h;
    for (int y = 0; y < c->h; ++y) {
        const auto* fila = static_cast<const Uint8*>(c->pixels) + y * c->pitch;
        f.rgb.insert(f.rgb.end(), fila, fila + c->w * 3);
    }
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    return f;
}

// The same run with and without the trace differs only in its dots: many small whitish marks along the
// flight, above the ground.
TEST(Sensacion, TheLastShotLeavesATraceUntilTheNextLaunch) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    TempDir con, sin;
    const Foto a = Cargar(Jugar({.script = kTiroCorto, .foto = 7.9}, con).foto);
    const Foto b = Cargar(
        Jugar({.script = kTiroCorto, .preferencias = Preferencias({{"RastroTiro", 0}}), .foto = 7.9}, sin)
            .foto);
    ASSERT_GT(a.w, 0);
    ASSERT_EQ(a.w, b.w);
    int distintos = 0, claros = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const Uint8 *p = a.At(x, y), *q = b.At(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 30) continue;
            ++distintos;
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++claros;
        }
    EXPECT_GT(distintos, 300) << "the dots are drawn";
    EXPECT_GT(claros, distintos / 3) << "and they are what differs";
}

// Two flat shots at full pull leave the level's enemies standing, the characters out of play well before
// their retirement. The batch mode says when the world came to rest;
// the lose panel shows within 1 s of that, and only 12 s after the last launch with the option off.
TEST(Sensacion, ALostLevelShowsItsPanelWithinASecondOfComingToRest) {
    TempDir lote;
    const std::string guion = "2.0 shoot 20 2.7\n6.2 shoot 20 2.7\n";
    std::ofstream(lote.Path() + "/s.txt") << guion;
    std::ofstream(lote.Path() + "/jobs.jsonl")
        << json{{"game", 1}, {"level", 3}, {"script", lote.Path() + "/s.txt"}, {"early", false}}.dump()
        << "\n";
    const auto r = RunResortera({"--headless", "--batch", lote.Path() + "/jobs.jsonl", "--results",
                                 lote.Path() + "/out.jsonl", "--data-dir", lote.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(lote.Path() + "/out.jsonl");
    std::string linea;
    std::getline(in, linea);
    const json job = json::parse(linea);
    ASSERT_EQ(job["result"], "lost");
    ASSERT_TRUE(job["settledAt"].is_number());
    const double reposo = job["settledAt"];
    const double ultimo = job["shots"].back()["t"];
    ASSERT_LT(reposo + 1.0, ultimo + 12.0) << "the case needs a rest well before the 12 s";

    TempDir a, b;
    EXPECT_EQ(Jugar({.script = guion, .segundos = reposo + 1.0}, a).nivel["result"], "lost");
    EXPECT_EQ(Jugar({.script = guion,
                     .segundos = reposo + 1.0,
                     .preferencias = Preferencias({{"PerderEnReposo", 0}})},
                    b)
                  .nivel["result"],
              "playing");
}

// Level 1-1's solution: one shot, the last kill at about 3.4 s.
int Amarillos(const Foto& f, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Uint8* p = f.At(x, y);
            if (p[0] > 220 && p[1] > 180 && p[2] < 110) ++n;
        }
    return n;
}

TEST(Sensacion, TheLastKillShowsTheBannerAndTheWinButtonsAreClearOfThePowersBar) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    std::ifstream in(kSoluciones + "/juego1_000.txt");
    const std::string solucion{std::istreambuf_iterator<char>(in), {}};
    TempDir d0, d1, d2, d3;
    const Salida muerte = Jugar({.script = solucion, .segundos = 3.8, .nivel = 0, .foto = 3.7}, d0);
    ASSERT_EQ(muerte.nivel["kills"].size(), 1u);
    const double kill = muerte.nivel["kills"][0];
    ASSERT_LT(kill, 3.6);
    // The banner's yellow letters over the upper middle of the screen, at the kill and not before.
    const Foto antes = Cargar(Jugar({.script = solucion, .segundos = 3.0, .nivel = 0, .foto = 2.9}, d1).foto);
    const Foto banner = Cargar(muerte.foto);
    ASSERT_GT(banner.w, 0);
    EXPECT_GT(Amarillos(banner, 600, 380, 1320, 540), 3000);
    EXPECT_LT(Amarillos(antes, 600, 380, 1320, 540), 300);

    // With the win buttons in, the powers bar (its green shop button right of the restart button) has
    // gone, and the restart button is whole.
    const Foto botones =
        Cargar(Jugar({.script = solucion, .segundos = 5.2, .nivel = 0, .foto = 5.1}, d2).foto);
    ASSERT_GT(botones.w, 0);
    const auto verde = [](const Foto& f) {
        int n = 0;
        for (int y = 950; y < 1040; ++y)
            for (int x = 1150; x < 1230; ++x) {
                const Uint8* p = f.At(x, y);
                if (p[1] > p[0] + 50 && p[1] > p[2] + 50) ++n;
            }
        return n;
    };
    const Foto espera =
        Cargar(Jugar({.script = solucion, .segundos = 2.0, .nivel = 0, .foto = 1.9}, d3).foto);
    EXPECT_GT(verde(espera), 2000) << "the bar is up while a character waits in the pouch";
    EXPECT_LT(verde(botones), 200) << "and away on the win";
}

// A card's bit is stored as it shows; the next level start shows the next ones.
TEST(Sensacion, FirstTimeCardsShowOnceAndAreRemembered) {
    TempDir data;
    const auto vistas = [&data] {
        return Leer(data.Path() + "/preferences.json")["int"].value("TarjetasVistas", 0);
    };
    (void)Jugar({.script = "", .segundos = 8.0, .nivel = 0}, data);
    // 1-1 fields the yellow character, balloons, a tank, water and candies: two cards per level start.
    constexpr int kAmarillo = 1 << 0, kGlobo = 1 << 10, kTanque = 1 << 11, kAgua = 1 << 12;
    EXPECT_EQ(vistas(), kAmarillo | kGlobo);
    (void)Jugar({.script = "", .segundos = 8.0, .nivel = 0}, data);
    EXPECT_EQ(vistas(), kAmarillo | kGlobo | kTanque | kAgua);
}

// 1-1's solution: the launch twang, then the tank's blast just before the kill it makes. The blast peaks
// at least 6 dB over the launch, and nothing in the run reaches full scale.
TEST(Sensacion, ABlastIsTheLoudestEventAndTheMixStaysBelowFullScale) {
    std::ifstream in(kSoluciones + "/juego1_000.txt");
    const std::string solucion{std::istreambuf_iterator<char>(in), {}};
    TempDir data;
    const Salida s = Jugar({.script = solucion, .segundos = 6.0, .nivel = 0, .audio = "mix.wav"}, data);
    std::ifstream wav(s.audio, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(wav), {}};
    const auto pcm = engine::DecodeWav(bytes);
    ASSERT_TRUE(pcm.Ok()) << pcm.error;
    const int canales = pcm->channels, tasa = pcm->sampleRate;
    const auto pico = [&](double desde, double hasta) {
        int p = 1;
        const auto a = static_cast<size_t>(desde * tasa) * canales,
                   b = static_cast<size_t>(hasta * tasa) * canales;
        for (size_t i = a; i < b && i < pcm->samples.size(); ++i)
            p = std::max(p, std::abs(int(pcm->samples[i])));
        return 20.0 * std::log10(p / 32768.0);
    };
    const double lanzamiento = s.nivel["shots"][0]["t"];
    const double kill = s.nivel["kills"][0];
    // The twang sounds as the character arms its colliders, 50 ms after the launch.
    const double twang = pico(lanzamiento + 0.05, lanzamiento + 0.17);
    const double blast = pico(kill - 0.25, kill);
    EXPECT_GE(blast - twang, 6.0) << "launch " << twang << " dBFS, blast " << blast << " dBFS";
    EXPECT_LT(pico(0, 6.0), -0.3) << "the mix reaches full scale";
}

}  // namespace
