#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/RunBinary.h"

namespace {

using testing_support::RunResortera;
using testing_support::TempDir;

struct Salida {
    const char* nombre;
    const char* script;
};

// Leaving a level tears down a HUD whose panels are inactive; the game must go back to the menus
// and quit cleanly, not crash on the torn-down labels.
const Salida kSalidas[] = {
    {"DesdeLaPausa", "2 press BotonPausa\n3 press BotonPausaSalir\n6 quit\n"},
    {"DesdeElPanelGanador", "2.0 shoot 15 2.4\n9 press BotonSalir\n12 quit\n"},
};

class SalirDelNivel : public ::testing::TestWithParam<Salida> {};

TEST_P(SalirDelNivel, LeavesAndQuitsCleanly) {
    TempDir data;
    const std::string script = data.Path() + "/salir.txt";
    std::ofstream(script) << GetParam().script;
    auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--seconds", "20",
                           "--data-dir", data.Path()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("AddressSanitizer"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Niveles, SalirDelNivel, ::testing::ValuesIn(kSalidas),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
