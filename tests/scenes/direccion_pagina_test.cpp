/*
 * Checks how DireccionPagina turns a configured value into an address to open. On success it
 * returns the address and leaves the error text empty; on refusal it returns an empty address and
 * explains why in the error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/ContentLoader.h"
#include "scenes/RecursosJuego.h"
#include "support/RunBinary.h"

namespace {

using escenas::DireccionPagina;

TEST(DireccionPagina, WebAddressesStayAsTheyAre) {
    std::string error;
    // The assets folder given here plays no part for a web address, which comes back unchanged.
    EXPECT_EQ(DireccionPagina("https://x.example/a", "/nowhere", error), "https://x.example/a");
    EXPECT_TRUE(error.empty());
}

TEST(DireccionPagina, AShippedPageBecomesTheFileAddressOfThatFile) {
    testing_support::TempDir dir;
    // The space in the folder name is there on purpose: it must come out as %20 in the address.
    const std::string assets = dir.Path() + "/con espacio";
    std::filesystem::create_directories(assets + "/paginas");
    std::ofstream(assets + "/paginas/terminos.html") << "<p>x</p>";
    std::string error;
    const std::string url = DireccionPagina("paginas/terminos.html", assets, error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(url, "file://" + dir.Path() + "/con%20espacio/paginas/terminos.html");
}

TEST(DireccionPagina, RefusesWhatIsNotAPageUnderTheAssets) {
    struct Caso {
        const char* valor;
        const char* error;
    };
    // The first value has an accepted form but no file behind it, hence its different message. The
    // others are refused for their form: climbing out of the folder, an absolute path, another
    // extension or a file scheme.
    for (const Caso& c : {Caso{"paginas/falta.html", "paginas/falta.html is not a file under "},
                          Caso{"../paginas/terminos.html", "is neither a web address"},
                          Caso{"/etc/passwd.html", "is neither a web address"},
                          Caso{"paginas/terminos.txt", "is neither a web address"},
                          Caso{"file:///etc/terminos.html", "is neither a web address"},
                          Caso{"", "is neither a web address"}}) {
        std::string error;
        EXPECT_EQ(DireccionPagina(c.valor, content::DefaultAssetsDir().string(), error), "") << c.valor;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.valor << ": " << error;
    }
}

}  // namespace
