// The pictures text labels are made from: lines broken at the width, and every line whole, the last
// one's descenders included.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/detail/Textures.h"

namespace {

using engine::detail::TextSurface;

// The ink (summed alpha) in rows [y0, y1) of a surface of white glyphs.
long Tinta(SDL_Surface* s, int y0, int y1) {
    long total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < s->w; ++x)
            total += static_cast<long>(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24);
    return total;
}

struct Superficie {
    SDL_Surface* s;
    ~Superficie() { SDL_FreeSurface(s); }
};

TEST(TextSurface, TheLastLineOfAWrappedParagraphKeepsItsDescenders) {
    constexpr int px = 40;
    const Superficie sola{TextSurface("jugando.", px, 0, 1, 0)};
    const Superficie parrafo{TextSurface("para seguir jugando.", px, 260, 1, 0)};
    ASSERT_NE(sola.s, nullptr);
    ASSERT_NE(parrafo.s, nullptr);
    const int alto = sola.s->h;
    ASSERT_EQ(parrafo.s->h % alto, 0) << "whole lines of the font's height";
    EXPECT_GE(parrafo.s->h / alto, 2) << "broken at the width";
    EXPECT_LE(parrafo.s->w, 260 + px) << "no line much wider than asked";
    // The descenders' band (the lowest fifth) of the last line holds the same ink as the word alone.
    const int banda = alto / 5;
    const long esperada = Tinta(sola.s, alto - banda, alto);
    ASSERT_GT(esperada, 0);
    EXPECT_NEAR(static_cast<double>(Tinta(parrafo.s, parrafo.s->h - banda, parrafo.s->h)),
                static_cast<double>(esperada), esperada * 0.05);
}

TEST(TextSurface, GivenBreaksStayAndAnOutlineGrowsThePictureByItsWidth) {
    const Superficie dos{TextSurface("Premium\ngratis", 30, 0, 1, 0)};
    const Superficie una{TextSurface("Premium", 30, 0, 1, 0)};
    const Superficie contorno{TextSurface("Premium", 30, 0, 1, 3)};
    ASSERT_TRUE(dos.s && una.s && contorno.s);
    EXPECT_EQ(dos.s->h, 2 * una.s->h);
    EXPECT_EQ(contorno.s->w, una.s->w + 6);
    EXPECT_EQ(contorno.s->h, una.s->h + 6);
}

}  // namespace
