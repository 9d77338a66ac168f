// The sprite files are drawn by SDL2_image's built-in rasteriser, which silently renders some
// valid SVG wrongly (blank, flat or unclipped). These checks catch those mistakes and missing or
// misnamed files before anyone has to look at a screen.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The build has to define RESORTERA_SOURCE_DIR as a string. The names used in the tests below are
// relative to this directory.
const fs::path kSprites = fs::path(RESORTERA_SOURCE_DIR) / "assets" / "sprites";

// Returns the whole file as one string. A file that cannot be opened gives an empty string, which
// ViewBox then turns into a zero box, so a missing sprite shows up as a failed size check.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Equality is exact on both doubles, with no tolerance. The zero box doubles as the "not found"
// result of NumbersAfter.
struct Box {
    double w = 0, h = 0;
    bool operator==(const Box&) const = default;
};

// Two numbers after `key` (e.g. `viewBox="0 0 `), or a zero box.
Box NumbersAfter(const std::string& svg, const std::string& key, const std::string& between) {
    // The first occurrence of the key decides; later ones are never looked at.
    const size_t at = svg.find(key);
    if (at == std::string::npos) return {};
    // 64 characters leave room for two numbers and the separator without copying the rest of the
    // file.
    std::istringstream in(svg.substr(at + key.size(), 64));
    Box b;
    in >> b.w;
    // The buffer is as long as the separator, so read() below takes exactly that many characters.
    // read() keeps spaces, which >> would skip, and this lets the separator be compared literally.
    std::string skip(between.size(), ' ');
    in.read(skip.data(), static_cast<std::streamsize>(skip.size()));
    in >> b.h;
    // For width="120" height="240" with the separator `" height="`, the stream gives 120, then the
    // ten separator characters, then 240. With width="120px" the separator no longer lines up, and
    // the result is a zero box.
    return in && skip == between ? b : Box{};
}

// The "0 0 " is part of the key, so a viewBox with another origin is not found and comes back as a
// zero box. That is how the tests enforce a 0-based viewBox.
Box ViewBox(const std::string& svg) {
    return NumbersAfter(svg, "viewBox=\"0 0 ", " ");
}

// Every tag (from '<' to '>') whose text contains `needle`.
std::vector<std::string> TagsWith(const std::string& svg, const std::string& needle) {
    std::vector<std::string> out;
    // Moving on by one character finds each further occurrence, so a tag that holds the needle
    // twice is returned twice. Results keep the order of the document.
    for (size_t at = svg.find(needle); at != std::string::npos; at = svg.find(needle, at + 1)) {
        // rfind also accepts a match at `at` itself, so a needle that starts with '<', such as
        // "<linearGradient", finds its own tag and not the one before it.
        const size_t open = svg.rfind('<', at), close = svg.find('>', at);
        // A match with no '<' before it or no '>' after it is not in a complete tag and is
        // dropped.
        if (open != std::string::npos && close != std::string::npos)
            out.push_back(svg.substr(open, close - open + 1));
    }
    return out;
}

// The value of attribute `name` in one tag, or "" when absent.
std::string Attribute(const std::string& tag, const std::string& name) {
    // The leading space stops a short name from matching the end of a longer one: "r" must not
    // pick up the value of fr="10%".
    const std::string key = " " + name + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    // For r="50%" this takes the text from after the opening quote up to the closing one, giving
    // 50%. An attribute that is present but empty also gives "", the same as an absent one.
    return tag.substr(from, tag.find('"', from) - from);
}

std::vector<fs::path> AllSvg() {
    std::vector<fs::path> out;
    // Walks the subdirectories too. The iterator throws if the sprite directory does not exist,
    // and the order of the files is unspecified, so callers must not rely on it.
    for (const auto& e : fs::recursive_directory_iterator(kSprites)) {
        if (e.path().extension() == ".svg") out.push_back(e.path());
    }
    return out;
}

// Builds the agreed names from the same families, numbers and variants that the game's sprites are
// split into, then looks for each one on disk. Extra files are not reported here.
TEST(Sprites, EveryAgreedFileExists) {
    std::vector<std::string> names;
    const std::array<const char*, 3> families{"vidrio", "madera", "piedra"};
    const std::array<const char*, 5> shapes{"cuadrado", "tablon_largo", "tablon_corto", "triangulo",
                                            "circulo"};
    // Each family gives five shapes, whole and _roto, plus one escombro file: 3 x (5 x 2 + 1) = 33
    // names.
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
    names.emplace_back("enemigos/ramo.svg");
    // The range 0 to 6 and the variants are repeated in the overlay test below, so a new personaje
    // has to be added in both places.
    for (int t = 0; t < 7; ++t) {
        for (const char* v : {"cuerpo", "ojos_idle", "ojos_parpadeo", "ojos_vuelo", "ojos_golpe", "menu"}) {
            names.push_back("personajes/" + std::to_string(t) + "_" + v + ".svg");
        }
    }
    // Each map needs five files: two under fondos and three under terreno.
    for (const char* m : {"pradera", "bosque_otono", "montana_nevada", "canon_desierto", "puerto_noche"}) {
        const std::string map = m;
        for (const std::string& f :
             {"fondos/" + map, "fondos/" + map + "_cesped", "terreno/" + map + "_relleno",
              "terreno/" + map + "_borde0", "terreno/" + map + "_borde1"}) {
            names.push_back(f + ".svg");
        }
    }
    for (const char* f : {"clima/hoja",
                          "clima/gota",
                          "clima/copo",
                          "particulas/salpicadura",
                          "particulas/humo",
                          "particulas/estrella_chispa",
                          "honda/marco_atras",
                          "honda/marco_delante",
                          "honda/banda",
                          "honda/bolsa",
                          "honda/punto_trayectoria",
                          "efectos/anillo",
                          "efectos/explosion",
                          "efectos/bomba",
                          "efectos/proyectil",
                          "tutorial/tutorial0",
                          "tutorial/mano",
                          "ui/boton_redondo_verde",
                          "ui/boton_redondo_azul",
                          "ui/boton_redondo_rojo",
                          "ui/boton_alargado_verde",
                          "ui/boton_pausa",
                          "ui/boton_reiniciar",
                          "ui/boton_salir",
                          "ui/boton_siguiente",
                          "ui/boton_menu",
                          "ui/panel",
                          "ui/estrella_llena",
                          "ui/estrella_vacia",
                          "ui/moneda",
                          "ui/diamante",
                          "ui/escudo_alcanzado",
                          "ui/escudo_pendiente",
                          "ui/poder_laser",
                          "ui/poder_agrandar",
                          "ui/poder_gravedad",
                          "globos/globo_rojo",
                          "globos/globo_azul",
                          "globos/estallido",
                          "tanques/tanque",
                          "tanques/tanque_hinchado",
                          "efectos/explosion_tanque",
                          "coleccionables/caramelo_rosa",
                          "coleccionables/caramelo_azul",
                          "coleccionables/brillo",
                          "cesped/cesped_alto",
                          "cesped/cesped_bajo",
                          "cesped/brizna"}) {
        names.push_back(std::string(f) + ".svg");
    }
    // EXPECT carries on after a failure, so one run lists all the missing files. A directory with
    // the right name does not count.
    for (const auto& n : names) EXPECT_TRUE(fs::is_regular_file(kSprites / n)) << n;
}

// What the rasteriser needs: the <svg> tag early (format sniffing reads 4 KB), a 0-based viewBox
// whose aspect matches the natural size, paint defined before use, no unsupported features.
TEST(Sprites, EveryFileStaysWithinWhatTheRasteriserDraws) {
    const auto files = AllSvg();
    // Guards against a loop that passes because it had almost nothing to check, for example after
    // the sprites were moved.
    ASSERT_GT(files.size(), 100u);
    for (const auto& f : files) {
        SCOPED_TRACE(f.string());
        const std::string svg = Read(f);
        EXPECT_NE(svg.substr(0, 4096).find("<svg"), std::string::npos);
        // The natural size is read from the first width=" in the file, which must be followed
        // directly by height=", with one space between them. Other orders or units give a zero
        // box.
        const Box vb = ViewBox(svg), natural = NumbersAfter(svg, "width=\"", "\" height=\"");
        // A zero width means the attribute was missing or not in the expected form, so the ratio
        // below would mean nothing. ASSERT leaves the whole test, so the files after this one are
        // not checked in that run.
        ASSERT_GT(vb.w, 0);
        ASSERT_GT(natural.w, 0);
        // Only the proportions have to agree: a 100 x 130 viewBox drawn at 50 x 65 passes, since
        // both ratios are about 0.769. The tolerance absorbs rounding.
        EXPECT_NEAR(natural.w / natural.h, vb.w / vb.h, 1e-3);
        for (const char* tag :
             {"<filter", "<mask", "<clipPath", "<text", "<pattern", "<use", "<style", "<image"}) {
            // This is a plain text search on the start of a tag, so attributes after the name do
            // not matter, and a mention inside an XML comment also fails.
            EXPECT_EQ(svg.find(tag), std::string::npos) << tag;
        }
        // Looks at tags whose fill attribute points to a paint; a plain colour may still be
        // combined with fill-opacity.
        for (const auto& tag : TagsWith(svg, "fill=\"url(")) {
            EXPECT_EQ(tag.find("fill-opacity"), std::string::npos)
                << "fill-opacity is ignored on gradients: " << tag;
        }
        // Paint is resolved while parsing: every reference must point back to an id defined earlier.
        std::set<std::string> defined;
        // Position from which the next search for ids starts. It is kept across references, so ids
        // already stored are not scanned again.
        size_t next = 0;
        for (size_t at = svg.find("url(#"); at != std::string::npos; at = svg.find("url(#", at + 1)) {
            // Collects the ids that lie before this reference and stops at the first one beyond
            // it. With id="g" at offset 40 and url(#g) at 200, g is stored in time; with the two
            // swapped it is not, and the check fails.
            for (size_t id = svg.find(" id=\"", next); id != std::string::npos && id < at;
                 id = svg.find(" id=\"", id + 1)) {
                // Both ` id="` and `url(#` are five characters long, hence the + 5 here and in the
                // reference below.
                defined.insert(svg.substr(id + 5, svg.find('"', id + 5) - id - 5));
                next = id + 1;
            }
            const std::string ref = svg.substr(at + 5, svg.find(')', at) - at - 5);
            EXPECT_TRUE(defined.count(ref)) << "paint " << ref << " used before it is defined";
        }
        // Without user-space units, gradient coordinates must be percentages or the fill comes out flat.
        for (const char* kind : {"<linearGradient", "<radialGradient"}) {
            for (const auto& tag : TagsWith(svg, kind)) {
                // In user space the coordinates are plain viewBox units, so numbers without a
                // percent sign are right there.
                if (Attribute(tag, "gradientUnits") == "userSpaceOnUse") continue;
                // One list serves both kinds of gradient; attributes that a kind does not use are
                // simply absent.
                for (const char* a : {"x1", "y1", "x2", "y2", "cx", "cy", "r"}) {
                    const std::string v = Attribute(tag, a);
                    // An absent coordinate passes because SVG's defaults are percentages. "50%"
                    // passes, while "0.5" and even "0" fail. The empty test must come first, as
                    // back() on an empty string is undefined.
                    EXPECT_TRUE(v.empty() || v.back() == '%') << tag;
                }
            }
        }
    }
}

// Eyes are drawn over the body at the same position and size, and blocks fill their colliders,
// so these boxes are part of the contract with the renderer and the physics.
TEST(Sprites, OverlaysShareTheirBodyBoxAndBlocksMatchTheirColliders) {
    for (int t = 0; t < 7; ++t) {
        const std::string p = "personajes/" + std::to_string(t) + "_";
        const Box body = ViewBox(Read(kSprites / (p + "cuerpo.svg")));
        // Pins the size itself, while the loop below compares the overlays with the body. Changing
        // the agreed size means changing this number and all six files of each personaje.
        EXPECT_EQ(body, (Box{124, 124})) << p;
        for (const char* v : {"ojos_idle", "ojos_parpadeo", "ojos_vuelo", "ojos_golpe", "menu"}) {
            EXPECT_EQ(ViewBox(Read(kSprites / (p + v + ".svg"))), body) << p << v;
        }
    }
    for (int n = 0; n < 3; ++n) {
        const std::string p = "enemigos/enemigo" + std::to_string(n) + "_";
        const Box body = ViewBox(Read(kSprites / (p + "cuerpo.svg")));
        // Enemy bodies have no fixed size here. Without this check an unreadable body and
        // unreadable eyes would both be zero boxes and count as equal.
        EXPECT_GT(body.w, 0) << p;
        for (const char* v : {"ojos_abiertos", "ojos_cerrados"}) {
            EXPECT_EQ(ViewBox(Read(kSprites / (p + v + ".svg"))), body) << p << v;
        }
    }
    // Pictures that replace one another on the same renderer or image keep one box.
    for (const auto& [a, b] : {std::pair{"honda/marco_atras", "honda/marco_delante"},
                               {"tanques/tanque", "tanques/tanque_hinchado"},
                               {"globos/globo_rojo", "globos/globo_azul"},
                               {"coleccionables/caramelo_rosa", "coleccionables/caramelo_azul"},
                               {"ui/estrella_llena", "ui/estrella_vacia"},
                               {"ui/escudo_alcanzado", "ui/escudo_pendiente"}}) {
        // Only equality matters for these pairs; that the files exist and have a usable viewBox is
        // checked by the two tests above.
        EXPECT_EQ(ViewBox(Read(kSprites / (std::string(a) + ".svg"))),
                  ViewBox(Read(kSprites / (std::string(b) + ".svg"))))
            << a << " / " << b;
    }
    // The tank's solid body is a box collider of its sprite's size.
    EXPECT_EQ(ViewBox(Read(kSprites / "tanques/tanque.svg")), (Box{100, 130}));
    // Sizes are in viewBox units, so a collider change has to be multiplied by 200 before it goes
    // in here: 2.4 x 0.24 becomes 480 x 48.
    const struct {
        const char* shape;
        Box box;  // 200 units per metre: 0.6 x 0.6, 2.4 x 0.24, 1.2 x 0.24
    } blocks[] = {{"cuadrado", {120, 120}},
                  {"tablon_largo", {480, 48}},
                  {"tablon_corto", {240, 48}},
                  {"triangulo", {120, 120}},
                  {"circulo", {120, 120}}};
    for (const char* family : {"vidrio", "madera", "piedra"}) {
        for (const auto& b : blocks) {
            // The empty suffix gives names such as bloques/vidrio_cuadrado.svg. The _roto picture
            // is held to the same box, and so are all three families.
            for (const char* suffix : {"", "_roto"}) {
                const std::string f = std::string("bloques/") + family + "_" + b.shape + suffix + ".svg";
                EXPECT_EQ(ViewBox(Read(kSprites / f)), b.box) << f;
            }
        }
    }
}

}  // namespace
