// What a player sees, sampled from headless frames of level 1-1 at the shapes of real screens: the
// ground band stays low and the sky's sun stays round from 4:3 to 20:9, the end panels dim the level,
// and the stored comfort options apply from boot.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>

#include <fstream>
#include <string>
#include <vector>

#include "support/RunBinary.h"

namespace {

using testing_support::RunResortera;
using testing_support::TempDir;

struct Rgb {
    int r, g, b;
};

// A decoded frame, top row first.
struct Foto {
    int w = 0, h = 0;
    std::vector<Rgb> px;
    Rgb At(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
};

Foto Cargar(const std::string& path) {
    Foto f;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return f;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    f.w = c->w;
    f.h = c->h;
    for (int y = 0; y < c->h; ++y)
        for (int x = 0; x < c->w; ++x) {
            const auto* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
            f.px.push_back({p[0], p[1], p[2]});
        }
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    return f;
}

// Level 1-1 with `script`, one frame at `t` seconds.
Foto Jugar(const std::string& resolucion, double t, const std::string& script = "",
           const std::string& preferencias = "") {
    TempDir data;
    std::vector<std::string> args = {"--headless",
                                     "--game",
                                     "1",
                                     "--level",
                                     "0",
                                     "--data-dir",
                                     data.Path(),
                                     "--resolution",
                                     resolucion,
                                     "--seconds",
                                     std::to_string(t + 0.1),
                                     "--screenshot",
                                     data.Path() + "/f.png",
                                     "--screenshot-at",
                                     std::to_string(t)};
    if (!script.empty()) {
        std::ofstream(data.Path() + "/s.txt") << script;
        args.insert(args.end(), {"--script", data.Path() + "/s.txt"});
    }
    if (!preferencias.empty()) std::ofstream(data.Path() + "/preferences.json") << preferencias;
    const auto r = RunResortera(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return Cargar(data.Path() + "/f.png");
}

bool Tierra(Rgb p) {
    return p.r > p.g + 15 && p.g > p.b + 10 && p.r < 200 && p.r > 60;
}
bool Sol(Rgb p) {
    return p.r > 235 && p.g > 190 && p.b < 170;
}

// The share of the frame's height, from the bottom, where most of the right half is bare ground.
double BandaSuelo(const Foto& f) {
    int filas = 0;
    for (int y = f.h - 1; y >= 0; --y, ++filas) {
        int tierra = 0, total = 0;
        for (int x = f.w / 2; x < f.w; x += 3, ++total) tierra += Tierra(f.At(x, y)) ? 1 : 0;
        if (tierra * 2 < total) break;
    }
    return static_cast<double>(filas) / f.h;
}

struct Caja {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int Ancho() const { return x1 - x0 + 1; }
    int Alto() const { return y1 - y0 + 1; }
};

// The sun's pixels in the upper half of the frame: those near the middle of all sun-coloured ones, so a
// few of the same colour elsewhere (a HUD icon's detail, a leaf) do not count.
Caja CajaSol(const Foto& f) {
    std::vector<int> xs, ys;
    for (int y = 0; y < f.h / 2; ++y)
        for (int x = 0; x < f.w; ++x)
            if (Sol(f.At(x, y))) {
                xs.push_back(x);
                ys.push_back(y);
            }
    Caja c;
    if (xs.empty()) return c;
    std::vector<int> mx = xs, my = ys;
    std::nth_element(mx.begin(), mx.begin() + mx.size() / 2, mx.end());
    std::nth_element(my.begin(), my.begin() + my.size() / 2, my.end());
    const int cx = mx[mx.size() / 2], cy = my[my.size() / 2], radio = f.h / 4;
    for (size_t i = 0; i < xs.size(); ++i) {
        if (std::abs(xs[i] - cx) > radio || std::abs(ys[i] - cy) > radio) continue;
        c.x0 = std::min(c.x0, xs[i]);
        c.x1 = std::max(c.x1, xs[i]);
        c.y0 = std::min(c.y0, ys[i]);
        c.y1 = std::max(c.y1, ys[i]);
    }
    return c;
}

double Luz(Rgb p) {
    return 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
}

TEST(Pantalla, EveryShapeKeepsTheGroundLowAndTheSunRound) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    for (const char* resolucion : {"1920x1080", "2400x1080", "1440x1080"}) {
        SCOPED_TRACE(resolucion);
        const Foto f = Jugar(resolucion, 3.0);
        ASSERT_GT(f.w, 0);
        const double banda = BandaSuelo(f);
        EXPECT_LE(banda, 0.25) << "the ground band takes at most a quarter of the height";
        EXPECT_GE(banda, 0.1) << "and there is a ground to stand on";
        const Caja sol = CajaSol(f);
        ASSERT_GT(sol.Ancho(), f.h / 20) << "the sun is in the sky";
        EXPECT_GT(sol.y0, 0) << "whole, not cut by the top";
        const double forma = static_cast<double>(sol.Ancho()) / sol.Alto();
        EXPECT_NEAR(forma, 1.0, 0.12) << "round, not stretched";
    }
}

TEST(Pantalla, TheEndPanelsDimTheLevelBehindThem) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    const Foto antes = Jugar("2400x1080", 3.0);
    const Caja sol = CajaSol(antes);
    ASSERT_GT(sol.Ancho(), 0);
    const int x = (sol.x0 + sol.x1) / 2, y = (sol.y0 + sol.y1) / 2;
    struct Caso {
        const char* que;
        double t;
        const char* script;
    };
    for (const Caso& c : {Caso{"win", 11.0, "2.0 shoot 15 2.4\n9 press BotonSiguiente\n"},
                          Caso{"lose", 25.0, "2.0 shoot 30 2.4\n6.5 shoot 30 2.4\n11 shoot 30 2.4\n"}}) {
        const Foto panel = Jugar("2400x1080", c.t, c.script);
        ASSERT_GT(panel.w, 0) << c.que;
        EXPECT_LT(Luz(panel.At(x, y)), 0.7 * Luz(antes.At(x, y))) << c.que << ": the sun behind is dimmed";
    }
}

// The dark score plate's width along a row through it, from the left edge.
int AnchoPlaca(const Foto& f) {
    const int y = f.h * 6 / 100;
    int derecha = 0;
    for (int x = 0; x < f.w / 2; ++x) {
        const Rgb p = f.At(x, y);
        if (p.b > p.r + 20 && Luz(p) < 80) derecha = x;
    }
    return derecha;
}

TEST(Pantalla, AStoredLargerHudAppliesFromBoot) {
    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    const int normal = AnchoPlaca(Jugar("1920x1080", 3.0));
    const int grande = AnchoPlaca(
        Jugar("1920x1080", 3.0, "", R"({"int": {"HudGrande": 1, "MovimientoReducido": 1}, "float": {}})"));
    ASSERT_GT(normal, 100);
    EXPECT_NEAR(static_cast<double>(grande) / normal, 1.25, 0.06);
}

}  // namespace
