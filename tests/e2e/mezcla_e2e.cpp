#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"
#include "support/AudioProbe.h"
#include "support/RunBinary.h"

// The mix of a real level stays below full scale: its busiest moments (a tower falling, a dozen breaks
// and impacts in one frame) are held back by the master's headroom and the audio manager's cap on
// repeated starts, not flattened by the output limiter at 0 dBFS.
namespace {

using testing_support::RunResortera;
using testing_support::TempDir;

// One test per map, so that the maps run side by side.
struct Mapa {
    int juego, mapa;
};
class MezclaPorMapa : public ::testing::TestWithParam<Mapa> {};

TEST_P(MezclaPorMapa, EveryShippedLevelPlayedByItsSolutionStaysBelowFullScale) {
    const std::filesystem::path soluciones = std::string(RESORTERA_TEST_DIR) + "/e2e/soluciones";
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(soluciones)) {
        const std::string name = entry.path().filename().string();
        int juego = 0, nivel = 0;
        if (std::sscanf(name.c_str(), "juego%d_%d.txt", &juego, &nivel) != 2) continue;
        if (entry.path().extension() != ".txt" || name.find("tres_estrellas") != std::string::npos) continue;
        if (juego != GetParam().juego || nivel / 42 != GetParam().mapa) continue;
        TempDir data;
        const std::string wav = data.Path() + "/mix.wav";
        auto r = RunResortera({"--headless", "--game", std::to_string(juego), "--level",
                               std::to_string(nivel), "--script", entry.path().string(), "--seconds", "20",
                               "--audio-out", wav, "--data-dir", data.Path()});
        ASSERT_EQ(r.status, 0) << name << ": " << r.err;
        std::ifstream in(wav, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const auto decoded = engine::DecodeWav(bytes);
        ASSERT_TRUE(decoded.Ok()) << name << ": " << decoded.error;
        int peak = 0;
        for (std::int16_t s : decoded->samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_LT(20.0 * std::log10(peak / 32768.0), -0.3) << name << " reaches full scale";
        ++played;
    }
    EXPECT_GT(played, 0);
}

INSTANTIATE_TEST_SUITE_P(Mapas, MezclaPorMapa,
                         ::testing::Values(Mapa{1, 0}, Mapa{1, 1}, Mapa{1, 2}, Mapa{2, 0}, Mapa{2, 1}),
                         [](const auto& info) {
                             return "juego" + std::to_string(info.param.juego) + "_mapa" +
                                    std::to_string(info.param.mapa + 1);
                         });

// The music sounds as loud under a level as in the menus (each loop is mastered for the volume it plays
// at): taken the player's way, from the game selection through the level button, whose change of track
// is still fading when the level lowers the music. The menu is heard in scene 0 before any press, the
// level once it has settled, with no shot fired.
TEST(Mezcla, ALevelOpenedFromTheMenusIsAsLoudAsTheMenus) {
    TempDir data;
    const std::string script = data.Path() + "/s.txt";
    std::ofstream(script) << "6 press BotonJuego1\n7.7 press BotonAceptarPrivacidad\n8.5 press BotonMapas\n"
                             "9 press BotonMapa0\n10 press BotonNivel0\n";
    const std::string wav = data.Path() + "/mix.wav";
    auto r = RunResortera({"--headless", "--script", script, "--seconds", "20", "--audio-out", wav,
                           "--data-dir", data.Path(), "--report", data.Path() + "/r.json"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream report(data.Path() + "/r.json");
    ASSERT_NE(std::string(std::istreambuf_iterator<char>(report), {}).find("\"juego\""), std::string::npos)
        << "the level opened";
    std::ifstream in(wav, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto mezcla = engine::DecodeWav(bytes);
    ASSERT_TRUE(mezcla.Ok()) << mezcla.error;
    const auto db = [&](double desde, double hasta) {
        return 20.0 * std::log10(testing_support::Rms(*mezcla, testing_support::At(desde),
                                                      testing_support::At(hasta)));
    };
    const double menu = db(0.5, 5.5), nivel = db(15, 20);
    RecordProperty("menu_dbfs", std::to_string(menu));
    RecordProperty("level_dbfs", std::to_string(nivel));
    EXPECT_NEAR(nivel, menu, 2.0);
}

}  // namespace
