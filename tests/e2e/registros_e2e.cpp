// Coins and records across the ways a won level can end, and the run's own files, through the binary.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

namespace {

using testing_support::RunResortera;
using testing_support::TempDir;

// Parses without exceptions: output that is not JSON comes back as a discarded value and a failed
// run is only a non-fatal failure here, so callers check is_object() before indexing.
nlohmann::json Registros(const std::string& data) {
    auto p = RunResortera({"--print-records", "--data-dir", data});
    EXPECT_EQ(p.status, 0) << p.err;
    return nlohmann::json::parse(p.out, nullptr, false);
}

// Level 0 of game 1 won by its shot (three stars), then the given presses, then quit.
struct Final {
    const char* nombre;
    const char* guion;
};

// Has no state of its own; it exists so that one test body runs once per Final.
class VictoriaTerminada : public ::testing::TestWithParam<Final> {};

TEST_P(VictoriaTerminada, KeepsTheWholePayoutTheBestScoreAndTheUnlock) {
    TempDir data;
    const std::string script = data.Path() + "/guion.txt";
    // The events in guion fall between the shot at 2.0 and the quit at 13. A case that quits by
    // itself at 9.5 ends the run before the last line is due.
    std::ofstream(script) << "2.0 shoot 15 2.4\n" << GetParam().guion << "13 quit\n";
    auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--seconds", "30",
                           "--data-dir", data.Path()});
    ASSERT_EQ(r.status, 0) << r.err;

    const auto records = Registros(data.Path());
    ASSERT_TRUE(records.is_object());
    const auto& niveles = records["games"][0]["levels"];
    EXPECT_GE(niveles["score"][0].get<int>(), 50000);
    // A three-star win pays 6 coins and the folder started empty, so exactly 6 means the payout
    // was neither cut short by the early ending nor paid twice.
    EXPECT_EQ(records["wallet"]["Coins"], 6);
    EXPECT_EQ(niveles["nivelesDesbloqueado"][1], true);
}

// The last argument turns nombre into the test's name suffix. GoogleTest accepts only letters,
// digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(
    Registros, VictoriaTerminada,
    ::testing::Values(Final{"RestartWhileTheCoinsFly", "9 press BotonSiguiente\n9.6 press BotonReiniciar\n"},
                      Final{"QuitWhileTheCoinsFly", "9 press BotonSiguiente\n9.5 quit\n"},
                      Final{"RestartFromTheWinPanel", "9 press BotonReiniciar\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Registros, ASecondGameOnTheSameFolderIsRefusedButRecordsCanStillBePrinted) {
    TempDir data;
    // The first game holds the folder's lock, as a running resortera does.
    const int holder = ::open((data.Path() + "/resortera.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    // flock ties the lock to this open descriptor, so it holds against the child process until the
    // close below. LOCK_NB makes a lock that is already taken fail the test at once instead of
    // hanging it.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    auto r = RunResortera({"--headless", "--frames", "5", "--data-dir", data.Path()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "resortera: data folder " + data.Path() + " is in use by another resortera process\n");
    // Printing records has to work while the lock is still held; the background tests poll a
    // running game this way.
    EXPECT_TRUE(Registros(data.Path()).is_object());
    ::close(holder);
    // Closing the descriptor dropped the lock, so the same command that got status 2 now succeeds,
    // which shows that the lock was the only obstacle.
    EXPECT_EQ(RunResortera({"--headless", "--frames", "5", "--data-dir", data.Path()}).status, 0);
}

TEST(Registros, WithoutADisplayTheWindowedGameSaysWhatToUseInstead) {
    TempDir data;
    // There is no --headless here, so the run needs a window; the names in the last list are the
    // environment variables through which a display or video driver would be found.
    auto r = RunResortera({"--data-dir", data.Path(), "--frames", "5"}, 60,
                          {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("xvfb-run"), std::string::npos) << r.err;
}

TEST(Registros, AnOutputFileThatCannotBeWrittenFailsTheRun) {
    TempDir data;
    // Through names with the right endings: a full disk, and a folder that is not there.
    std::filesystem::create_symlink("/dev/full", data.Path() + "/full.png");
    std::filesystem::create_symlink("/dev/full", data.Path() + "/full.wav");
    // Each kind of output fails in two ways: /dev/full can be opened but refuses every write,
    // while a path under the absent folder "none" cannot even be opened.
    const std::vector<std::string> salidas[] = {
        {"--screenshot", data.Path() + "/full.png", "--screenshot-at", "0.1"},
        {"--screenshot", data.Path() + "/none/shot.png", "--screenshot-at", "0.1"},
        {"--audio-out", data.Path() + "/full.wav"},
        {"--audio-out", data.Path() + "/none/run.wav"},
    };
    for (const auto& salida : salidas) {
        std::vector<std::string> args = {"--headless", "--frames", "30", "--data-dir", data.Path()};
        args.insert(args.end(), salida.begin(), salida.end());
        auto r = RunResortera(args);
        EXPECT_NE(r.status, 0) << salida[1];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << salida[1] << ": " << r.err;
        // Only the file name is looked for, not the whole path: for ".../none/shot.png" the text
        // after the last slash is "shot.png".
        EXPECT_NE(r.err.find(salida[1].substr(salida[1].rfind('/') + 1)), std::string::npos) << r.err;
    }
}

}  // namespace
