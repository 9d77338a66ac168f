#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"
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
        if (name.find("tres_estrellas") != std::string::npos) continue;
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

}  // namespace
