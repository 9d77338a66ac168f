// Powers in the headless game: a power spent by script shows in the screenshot, the report and the
// records; a pack bought in the level's shop lowers the wallet and raises the count.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/save_fixture.h"
#include "support/RunBinary.h"

namespace {

using testing_support::RunResortera;
using testing_support::TempDir;

// A data folder whose records hold `coins` and 3 of each power in game 1.
void Registros(const std::string& carpeta, int coins) {
    save_test::WriteAll(carpeta + "/Datos1.json",
                        save_test::Bytes(save_test::Bytes::kData1).Int(coins).Int(0).str());
    save_test::WriteAll(carpeta + "/Datos2.json", save_test::Bytes(save_test::Bytes::kData2)
                                                      .Ints({3, 3, 3, 0, 0})
                                                      .Null()
                                                      .Int(1)
                                                      .Int(1)
                                                      .Int(0)
                                                      .Flag(false)
                                                      .Flag(false)
                                                      .str());
}

nlohmann::json Json(const std::string& texto) {
    return nlohmann::json::parse(texto, nullptr, false);
}

nlohmann::json Leer(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

nlohmann::json Registro(const std::string& carpeta) {
    auto p = RunResortera({"--print-records", "--data-dir", carpeta});
    EXPECT_EQ(p.status, 0) << p.err;
    return Json(p.out);
}

// Plays level 1-1 with `script` (its shot at 2.0 s) and captures the frame at 2.19 s, mid-pull.
testing_support::RunResult Jugar(const TempDir& data, const std::string& script) {
    std::ofstream(data.Path() + "/s.txt") << script;
    return RunResortera({"--headless", "--game", "1", "--level", "0", "--script", data.Path() + "/s.txt",
                         "--seconds", "12", "--report", data.Path() + "/r.json", "--data-dir", data.Path(),
                         "--screenshot", data.Path() + "/f.png", "--screenshot-at", "2.19"});
}

// Pixels of the band just above the ground between the slingshot and the tower that are clearly brighter in
// `con` than in `sin` (the preview is a white line drawn over the same frame).
int PixelesMasClaros(const std::string& con, const std::string& sin) {
    SDL_Surface* a = IMG_Load(con.c_str());
    SDL_Surface* b = IMG_Load(sin.c_str());
    int claros = 0;
    if (a && b && a->w == b->w && a->h == b->h) {
        SDL_Surface* ra = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Surface* rb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
        for (int y = ra->h * 67 / 100; y < ra->h * 78 / 100; ++y)
            for (int x = ra->w * 30 / 100; x < ra->w * 52 / 100; ++x) {
                const auto* pa = static_cast<const Uint8*>(ra->pixels) + y * ra->pitch + x * 4;
                const auto* pb = static_cast<const Uint8*>(rb->pixels) + y * rb->pitch + x * 4;
                if (pa[0] + pa[1] + pa[2] > pb[0] + pb[1] + pb[2] + 60) ++claros;
            }
        SDL_FreeSurface(ra);
        SDL_FreeSurface(rb);
    }
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
    return claros;
}

TEST(Poderes, TheLaserPressedBeforeTheShotShowsItsPreviewWinsAndIsSpent) {
    TempDir con, sin;
    Registros(con.Path(), 0);
    Registros(sin.Path(), 0);
    auto r = Jugar(con, "1.8 press BotonPoder0\n2.0 shoot 15 2.4\n11 quit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(Jugar(sin, "2.0 shoot 15 2.4\n11 quit\n").status, 0);

    EXPECT_GT(PixelesMasClaros(con.Path() + "/f.png", sin.Path() + "/f.png"), 300) << "the preview is drawn";
    const auto j = Leer(con.Path() + "/r.json");
    ASSERT_TRUE(j.is_object());
    const auto& nivel = j["levels"][0];
    EXPECT_EQ(nivel["result"], "won");
    ASSERT_EQ(nivel["powers"].size(), 1u);
    EXPECT_EQ(nivel["powers"][0]["index"], 0);
    EXPECT_NEAR(nivel["powers"][0]["t"].get<double>(), 1.8, 0.05);
    EXPECT_EQ(Leer(sin.Path() + "/r.json")["levels"][0]["powers"].size(), 0u);

    const auto registro = Registro(con.Path());
    EXPECT_EQ(registro["games"][0]["progress"]["CantidadPoderes"], (nlohmann::json{2, 3, 3, 0, 0}));
}

TEST(Poderes, APackBoughtInTheLevelsShopCostsItsPriceAndRaisesTheCount) {
    TempDir data;
    Registros(data.Path(), 400);
    std::ofstream(data.Path() + "/s.txt") << "1.8 press BotonTiendaPoderes\n"
                                             "2.0 press BotonSeleccionPoder1\n"
                                             "2.2 press BotonComprarProducto1\n"
                                             "2.4 press BotonComprarProducto1\n"  // 150 left: not on sale
                                             "2.6 press BotonSalirTiendaPoderes\n"
                                             "3.0 quit\n";
    auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", data.Path() + "/s.txt",
                           "--seconds", "5", "--report", data.Path() + "/r.json", "--data-dir", data.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Leer(data.Path() + "/r.json")["wallet"]["coins"], 150);
    const auto registro = Registro(data.Path());
    EXPECT_EQ(registro["wallet"]["Coins"], 150);
    EXPECT_EQ(registro["games"][0]["progress"]["CantidadPoderes"], (nlohmann::json{3, 28, 3, 0, 0}));
}

}  // namespace
