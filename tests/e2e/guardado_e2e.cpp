// A won level is on disk however the run ends on its win panel, and a save that the disk refuses is
// told on screen, changes nothing and fails the run.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

namespace {

using testing_support::Arrancar;
using testing_support::Registros;
using testing_support::RunResortera;
using testing_support::TempDir;

// Level 1-1 falls to its first shot, three stars, about a second later.
constexpr const char* kVictoria = "2.0 shoot 15 2.4\n";

// True when the save holds all three marks of the win: the coins, the first level's score and the
// second level unlocked. The is_object test comes first so that a null or unparsed save gives
// false, which the polling below relies on. Past it, the keys are taken to be there.
bool VictoriaGuardada(const nlohmann::json& r) {
    return r.is_object() && r["wallet"]["Coins"] == 6 &&
           r["games"][0]["levels"]["score"][0].get<int>() >= 50000 &&
           r["games"][0]["levels"]["nivelesDesbloqueado"][1] == true;
}

// The shot leaves at 2.0 and wins about a second later, so quitting at 6 falls on the win panel.
// The save must come from the win itself, not from leaving the panel.
TEST(Guardado, AWinIsOnDiskWhenTheRunQuitsOnTheWinPanel) {
    TempDir data;
    const std::string script = data.Path() + "/s.txt", report = data.Path() + "/r.json";
    std::ofstream(script) << kVictoria << "6 quit\n";  // no win button pressed
    auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--report",
                           report, "--data-dir", data.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(report);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(j["levels"][0]["result"], "won");
    EXPECT_EQ(j["wallet"]["coins"], 6);
    EXPECT_TRUE(VictoriaGuardada(Registros(data.Path()))) << Registros(data.Path()).dump();
}

// The run is given 100000 seconds so that it cannot end by itself before the signal.
TEST(Guardado, AWinIsOnDiskWhenTheRunIsTerminatedOnTheWinPanel) {
    TempDir data;
    const std::string script = data.Path() + "/s.txt";
    std::ofstream(script) << kVictoria;
    const pid_t pid = Arrancar({"--headless", "--game", "1", "--level", "0", "--script", script, "--seconds",
                                "100000", "--data-dir", data.Path()});
    // Must stop here on failure: kill with a negative pid signals a whole group of processes, or
    // all it may reach.
    ASSERT_GE(pid, 0);
    // The game runs far faster than real time: once the level is won it sits on the win panel.
    nlohmann::json antes;
    // The deadline only bounds a run that never saves; a normal one leaves the loop at the first
    // read that shows the win.
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!VictoriaGuardada(antes) && std::chrono::steady_clock::now() < hasta) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        antes = Registros(data.Path());
    }
    kill(pid, SIGTERM);
    int status = 0;
    // Waiting for the process to end makes the next read the final state of the folder. The
    // assertion on the earlier read comes after this, so a failure does not leave the game
    // running.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(VictoriaGuardada(antes)) << antes.dump();
    const auto despues = Registros(data.Path());
    EXPECT_TRUE(VictoriaGuardada(despues)) << despues.dump();
    // Being terminated must neither lose nor add anything compared with the save read before the
    // signal.
    EXPECT_EQ(despues, antes);
}

// The second run must be refused even though the lock file is gone from its path, so its absence
// alone must not count as a free folder.
TEST(Guardado, DeletingTheLockFileLetsNoSecondGameIn) {
    TempDir data;
    const pid_t primero = Arrancar({"--headless", "--seconds", "100000", "--data-dir", data.Path()});
    ASSERT_GE(primero, 0);
    const std::string lock = data.Path() + "/resortera.lock";
    // The lock file appearing is the sign that the first game has reached the data folder;
    // starting the second one earlier would test nothing.
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(lock) && std::chrono::steady_clock::now() < hasta)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::filesystem::remove(lock);
    // Five frames are enough, and make a second game that was let in end quickly instead of
    // hanging the test.
    auto segundo = RunResortera({"--headless", "--frames", "5", "--data-dir", data.Path()});
    // The first game is killed and reaped before the checks, so it is gone whatever they find.
    kill(primero, SIGKILL);
    waitpid(primero, nullptr, 0);
    EXPECT_EQ(segundo.status, 2) << segundo.err;
    EXPECT_NE(segundo.err.find("is in use by another resortera process"), std::string::npos) << segundo.err;
}

// How much of the top of a frame shows the failed save's message panel.
int PixelesDelAviso(const std::string& png) {
    // Scans the top fifth of the frame for a dark red near (140, 28, 33), each channel less than
    // 25 away: (150, 40, 30) counts, (170, 28, 33) does not.
    SDL_Surface* s = IMG_Load(png.c_str());
    if (!s) return -1;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    int n = 0;
    for (int y = 0; y < c->h / 5; ++y)
        for (int x = 0; x < c->w; ++x) {
            const auto* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
            if (std::abs(p[0] - 140) < 25 && std::abs(p[1] - 28) < 25 && std::abs(p[2] - 33) < 25) ++n;
        }
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    return n;
}

// One way for the disk to refuse: the errno to fail with, and a name that also becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct Disco {
    const char* nombre;
    int error;
};
// GoogleTest finds this by argument type, so it must stay in the namespace of Disco; without it a
// failure would print the raw bytes of the struct.
void PrintTo(const Disco& d, std::ostream* os) {
    *os << d.nombre;
}

class DiscoQueRechaza : public ::testing::TestWithParam<Disco> {};

TEST_P(DiscoQueRechaza, AWinThatCannotBeSavedIsToldOnScreenChangesNothingAndFailsTheRun) {
    TempDir data, salida;  // the run's own files go outside the folder that refuses them
    const std::string script = salida.Path() + "/s.txt", report = salida.Path() + "/r.json",
                      foto = salida.Path() + "/aviso.png";
    std::ofstream(script) << kVictoria << "6 quit\n";
    // Every file the game would create in its data folder fails, as the disk or the folder would have it.
    setenv("LD_PRELOAD", RESORTERA_FALLO_DISCO, 1);
    // The settings travel through the environment that the child inherits. Setting LD_PRELOAD here
    // does not touch this process, since the loader reads it only when a program starts.
    setenv("RESORTERA_FALLO_CARPETA", data.Path().c_str(), 1);
    setenv("RESORTERA_FALLO_ERRNO", std::to_string(GetParam().error).c_str(), 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Copied before the setenv below, which may invalidate the text getenv returned. Afterwards
    // the pointer serves only to tell whether the variable was set.
    const std::string asanAntes = asan ? asan : "";
    // A preloaded library comes ahead of the AddressSanitizer runtime, which refuses to start in
    // that order unless this check is off. The option is appended, so those already set still
    // apply.
    setenv("ASAN_OPTIONS", (asanAntes + ":verify_asan_link_order=0").c_str(), 1);
    // The picture at 4 falls between the win, at about 3, and the quit at 6.
    auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--report",
                           report, "--screenshot", foto, "--screenshot-at", "4", "--data-dir", data.Path()});
    // Cleared at once, before any check, so that games started by later tests do not inherit the
    // failing disk.
    unsetenv("LD_PRELOAD");
    unsetenv("RESORTERA_FALLO_CARPETA");
    unsetenv("RESORTERA_FALLO_ERRNO");
    asan ? setenv("ASAN_OPTIONS", asanAntes.c_str(), 1) : unsetenv("ASAN_OPTIONS");

    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("progress not saved"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the last save of this run failed"), std::string::npos) << r.err;
    std::ifstream in(report);
    const auto j = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(j["levels"][0]["result"], "won");
    EXPECT_EQ(j["wallet"]["coins"], 0) << "the wallet shows what is on disk";
    const auto registros = Registros(data.Path());
    EXPECT_EQ(registros["wallet"]["Coins"], 0);
    EXPECT_EQ(registros["games"][0]["levels"]["score"][0], 0);
    // The bound is ten times the 2000 that the run without a failure must stay under, which leaves
    // room for stray reds in the scene.
    EXPECT_GT(PixelesDelAviso(foto), 20000) << "the message is on screen";
}

INSTANTIATE_TEST_SUITE_P(Guardado, DiscoQueRechaza,
                         ::testing::Values(Disco{"FullDisk", ENOSPC}, Disco{"ReadOnlyFolder", EACCES}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The control for the colour count: the same shot pictured at the same moment, so the red counted
// in the failing runs belongs to the message and not to the win panel.
TEST(Guardado, WithoutAFailureTheWinPanelShowsNoMessage) {
    TempDir data;
    const std::string script = data.Path() + "/s.txt", foto = data.Path() + "/panel.png";
    std::ofstream(script) << kVictoria << "6 quit\n";
    auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--screenshot",
                           foto, "--screenshot-at", "4", "--data-dir", data.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_LT(PixelesDelAviso(foto), 2000);
}

}  // namespace
