// The sprite files are drawn by SDL2_image's built-in rasteriser, which silently renders some
// valid SVG wrongly (blank, flat or unclipped). These checks catch those mistakes and missing or
// misnamed files before anyone has to look at a screen.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSprites = fs::path(RESORTERA_SOURCE_DIR) / "assets" / "sprites";

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Box {
  double w = 0, h = 0;
  bool operator==(const Box&) const = default;
};

Box ViewBox(const std::string& svg) {
  static const std::regex vb(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re");
  std::smatch m;
  if (!std::regex_search(svg, m, vb)) return {};
  return {std::stod(m[1]), std::stod(m[2])};
}

std::vector<fs::path> AllSvg() {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(kSprites)) {
    if (e.path().extension() == ".svg") out.push_back(e.path());
  }
  return out;
}

TEST(Sprites, EveryAgreedFileExists) {
  std::vector<std::string> names;
  const std::array<const char*, 3> families{"vidrio", "madera", "piedra"};
  const std::array<const char*, 5> shapes{"cuadrado", "tablon_largo", "tablon_corto", "triangulo", "circulo"};
  for (const char* f : families) {
    for (const char* s : shapes) {
      names.push_back(std::string("bloques/") + f + "_" + s + ".svg");
      names.push_back(std::string("bloques/") + f + "_" + s + "_roto.svg");
    }
    names.push_back(std::string("bloques/escombro_") + f + ".svg");
  }
  for (int n = 0; n < 3; ++n) {
    for (const char* v : {"cuerpo", "ojos_abiertos", "ojos_cerrados"}) {
      names.push_back("enemigos/enemigo" + std::to_string(n) + "_" + v + ".svg");
    }
  }
  names.push_back("enemigos/ramo.svg");
  for (int t = 0; t < 7; ++t) {
    for (const char* v : {"cuerpo", "ojos_idle", "ojos_parpadeo", "ojos_vuelo", "ojos_golpe", "menu"}) {
      names.push_back("personajes/" + std::to_string(t) + "_" + v + ".svg");
    }
  }
  for (const char* m : {"pradera", "bosque_otono", "montana_nevada", "canon_desierto", "puerto_noche"}) {
    const std::string map = m;
    for (const std::string& f : {"fondos/" + map, "fondos/" + map + "_cesped", "terreno/" + map + "_relleno",
                                 "terreno/" + map + "_borde0", "terreno/" + map + "_borde1"}) {
      names.push_back(f + ".svg");
    }
  }
  for (const char* f :
       {"clima/hoja", "clima/gota", "clima/copo", "particulas/salpicadura", "particulas/humo",
        "particulas/estrella_chispa", "honda/marco_atras", "honda/marco_delante", "honda/banda", "honda/bolsa",
        "honda/punto_trayectoria", "efectos/anillo", "efectos/explosion", "efectos/bomba", "efectos/proyectil",
        "tutorial/tutorial0", "tutorial/mano", "ui/boton_redondo_verde", "ui/boton_redondo_azul",
        "ui/boton_redondo_rojo", "ui/boton_alargado_verde", "ui/boton_pausa", "ui/boton_reiniciar", "ui/boton_salir",
        "ui/boton_siguiente", "ui/boton_menu", "ui/panel", "ui/estrella_llena", "ui/estrella_vacia", "ui/moneda",
        "ui/diamante"}) {
    names.push_back(std::string(f) + ".svg");
  }
  for (const auto& n : names) EXPECT_TRUE(fs::is_regular_file(kSprites / n)) << n;
}

// What the rasteriser needs: the <svg> tag early (format sniffing reads 4 KB), a 0-based viewBox
// whose aspect matches the natural size, paint defined before use, no unsupported features.
TEST(Sprites, EveryFileStaysWithinWhatTheRasteriserDraws) {
  static const std::regex size(R"re(width="([0-9.]+)" height="([0-9.]+)")re");
  static const std::regex ref(R"re(url\(#([^)]+)\))re");
  static const std::regex id(R"re(\bid="([^"]+)")re");
  static const std::regex unsupported(R"re(<(filter|mask|clipPath|text|pattern|use|style|image)\b)re");
  static const std::regex gradientOpacity(R"re(fill="url\([^)]*\)"[^>]*fill-opacity|fill-opacity[^>]*fill="url\()re");
  static const std::regex gradientHead(R"re(<(linear|radial)Gradient\b[^>]*>)re");
  const auto files = AllSvg();
  ASSERT_GT(files.size(), 100u);
  for (const auto& f : files) {
    SCOPED_TRACE(f.string());
    const std::string svg = Read(f);
    EXPECT_NE(svg.substr(0, 4096).find("<svg"), std::string::npos);
    const Box vb = ViewBox(svg);
    ASSERT_GT(vb.w, 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, size));
    EXPECT_NEAR(std::stod(m[1]) / std::stod(m[2]), vb.w / vb.h, 1e-3);
    EXPECT_FALSE(std::regex_search(svg, unsupported));
    EXPECT_FALSE(std::regex_search(svg, gradientOpacity)) << "fill-opacity is ignored on gradients";
    std::set<std::string> defined;
    size_t idPos = 0, refPos = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), id); it != std::sregex_iterator(); ++it) {
      defined.insert((*it)[1]);
      idPos = std::max(idPos, static_cast<size_t>(it->position()));
    }
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), ref); it != std::sregex_iterator(); ++it) {
      EXPECT_TRUE(defined.count((*it)[1])) << "undefined paint " << (*it)[1];
      refPos = refPos == 0 ? static_cast<size_t>(it->position()) : refPos;
    }
    if (refPos != 0) {
      EXPECT_LT(idPos, refPos) << "a gradient is defined after its first use";
    }
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradientHead); it != std::sregex_iterator(); ++it) {
      const std::string head = (*it)[0];
      // Without user-space units the coordinates must be percentages or the fill comes out flat.
      if (head.find("userSpaceOnUse") != std::string::npos) continue;
      static const std::regex unitless(R"re(\b(x1|y1|x2|y2|cx|cy|r)="[0-9.]+")re");
      EXPECT_FALSE(std::regex_search(head, unitless)) << head;
    }
  }
}

// Eyes are drawn over the body at the same position and size, and blocks fill their colliders,
// so these boxes are part of the contract with the renderer and the physics.
TEST(Sprites, OverlaysShareTheirBodyBoxAndBlocksMatchTheirColliders) {
  for (int t = 0; t < 7; ++t) {
    const std::string p = "personajes/" + std::to_string(t) + "_";
    const Box body = ViewBox(Read(kSprites / (p + "cuerpo.svg")));
    EXPECT_EQ(body, (Box{124, 124})) << p;
    for (const char* v : {"ojos_idle", "ojos_parpadeo", "ojos_vuelo", "ojos_golpe", "menu"}) {
      EXPECT_EQ(ViewBox(Read(kSprites / (p + v + ".svg"))), body) << p << v;
    }
  }
  for (int n = 0; n < 3; ++n) {
    const std::string p = "enemigos/enemigo" + std::to_string(n) + "_";
    const Box body = ViewBox(Read(kSprites / (p + "cuerpo.svg")));
    EXPECT_GT(body.w, 0) << p;
    for (const char* v : {"ojos_abiertos", "ojos_cerrados"}) {
      EXPECT_EQ(ViewBox(Read(kSprites / (p + v + ".svg"))), body) << p << v;
    }
  }
  EXPECT_EQ(ViewBox(Read(kSprites / "honda/marco_atras.svg")), ViewBox(Read(kSprites / "honda/marco_delante.svg")));
  const struct {
    const char* shape;
    Box box;  // 200 units per metre: 0.6 x 0.6, 2.4 x 0.24, 1.2 x 0.24
  } blocks[] = {{"cuadrado", {120, 120}}, {"tablon_largo", {480, 48}}, {"tablon_corto", {240, 48}},
                {"triangulo", {120, 120}}, {"circulo", {120, 120}}};
  for (const char* family : {"vidrio", "madera", "piedra"}) {
    for (const auto& b : blocks) {
      for (const char* suffix : {"", "_roto"}) {
        const std::string f = std::string("bloques/") + family + "_" + b.shape + suffix + ".svg";
        EXPECT_EQ(ViewBox(Read(kSprites / f)), b.box) << f;
      }
    }
  }
}

}  // namespace
