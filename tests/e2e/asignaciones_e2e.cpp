// Heap allocations of the real game along a played path (level 1-1 from the command line: a shot that
// wins, a restart from the win panel, one from the pause panel and a second win),
// counted frame by frame by resortera-contado, the game linked with a counting operator new.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>

#include "support/RunBinary.h"

namespace {

using testing_support::TempDir;

constexpr int kFps = 60;

// Frame number -> allocations made in it (0 is the start, before the first frame).
std::map<long long, long long> Contar(const std::string& guion, int segundos) {
    const TempDir dir;
    const std::string script = dir.Path() + "/camino.txt", cuentas = dir.Path() + "/cuentas.txt";
    std::ofstream(script) << guion;
    // A player who has seen every explanation card: a card's first showing is stored (a save, as a win).
    std::filesystem::create_directories(dir.Path() + "/datos");
    std::ofstream(dir.Path() + "/datos/preferences.json") << R"({"int": {"TarjetasVistas": 16383}})";
    setenv("RESORTERA_ASIGNACIONES", cuentas.c_str(), 1);
    const auto r = testing_support::RunProgram(
        RESORTERA_CONTADO, {"--headless", "--data-dir", dir.Path() + "/datos", "--game", "1", "--level", "0",
                            "--script", script, "--seconds", std::to_string(segundos)});
    unsetenv("RESORTERA_ASIGNACIONES");
    EXPECT_EQ(r.status, 0) << r.err;
    std::map<long long, long long> porFrame;
    std::ifstream in(cuentas);
    for (long long frame, n; in >> frame >> n;) porFrame[frame] = n;
    return porFrame;
}

long long Entre(const std::map<long long, long long>& porFrame, long long desde, long long hasta) {
    long long total = 0;
    for (auto it = porFrame.lower_bound(desde); it != porFrame.end() && it->first < hasta; ++it)
        total += it->second;
    return total;
}

// The first frame from `desde` on that allocates at least `n` times; past the end if none does.
long long PrimerFrameCon(const std::map<long long, long long>& porFrame, long long desde, long long n) {
    for (auto it = porFrame.lower_bound(desde); it != porFrame.end(); ++it)
        if (it->second >= n) return it->first;
    return std::numeric_limits<long long>::max();
}

TEST(Asignaciones, ALevelPlaysAndRestartsWithoutTouchingTheHeap) {
    const auto f = Contar(
        "2.0 shoot 15 2.4\n"
        "9.0 press BotonReiniciar\n"
        "14.0 press BotonPausa\n"
        "14.5 press BotonPausaReiniciar\n"
        "20.0 shoot 15 2.4\n",
        27);
    // The start (content, records, the menus' first frame, the level's build in frame 2). Levels are
    // read as played: reading all of them at start made this 364,000.
    EXPECT_LT(Entre(f, 0, 3), 30000);
    // A win saves (the records are written as JSON): its frame is the first after the shot that
    // allocates a hundred times or more. Both shots win before the next command.
    const long long victoria = PrimerFrameCon(f, 2 * kFps, 100);
    const long long victoria2 = PrimerFrameCon(f, 20 * kFps, 100);
    ASSERT_LT(victoria, 9 * kFps);
    ASSERT_LT(victoria2, 27 * kFps);
    // From the level's second frame on, the wins aside.
    const struct {
        const char* fase;
        long long desde, hasta;  // frames
    } fases[] = {{"the level's frames up to the shot", 3, 2 * kFps},
                 {"the shot and its flight", 2 * kFps, victoria},
                 {"the restart from the win panel and after it", 9 * kFps, 14 * kFps},
                 {"the pause, its restart and after it", 14 * kFps, 20 * kFps},
                 {"the second shot", 20 * kFps, victoria2}};
    for (const auto& fase : fases) EXPECT_EQ(Entre(f, fase.desde, fase.hasta), 0) << fase.fase;
}

}  // namespace
