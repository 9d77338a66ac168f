#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

// Going to the background (a phone switching apps) pauses the level, and a process killed there loses
// nothing, because every record is written when it changes.
namespace {

using testing_support::Arrancar;
using testing_support::Registros;
using testing_support::RunResortera;
using testing_support::TempDir;

// Asks for both the coins and the unlock, since wallet and levels are separate files and a poll
// can land between the two writes. The is_object() test comes first so that a null or unparsable
// result is never indexed.
bool WinIsStored(const nlohmann::json& r) {
    return r.is_object() && r["wallet"]["Coins"].get<int>() > 0 &&
           r["games"][0]["levels"]["nivelesDesbloqueado"][1] == true;
}

TEST(SegundoPlano, PausesTheLevelSoTheNextDragLaunchesNothing) {
    struct Caso {
        const char* script;
        std::size_t shots;
    };
    // The two scripts differ only in the background event, so the first case proves that this drag
    // does launch a shot when the level is not paused.
    for (const Caso& c :
         {Caso{"2.0 shoot 15 2.4\n6 quit\n", 1}, Caso{"1.0 app background\n2.0 shoot 15 2.4\n6 quit\n", 0}}) {
        TempDir data;
        const std::string script = data.Path() + "/s.txt", report = data.Path() + "/r.json";
        std::ofstream(script) << c.script;
        auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--report",
                               report, "--data-dir", data.Path()});
        ASSERT_EQ(r.status, 0) << r.err;
        std::ifstream in(report);
        const auto j = nlohmann::json::parse(in, nullptr, false);
        std::size_t launched = 0;
        // An entry without "launched" counts as not launched, so a refused drag gives 0 whether or
        // not the report lists it.
        for (const auto& shot : j["levels"][0]["shots"]) launched += shot.value("launched", false) ? 1 : 0;
        EXPECT_EQ(launched, c.shots) << c.script;
    }
}

TEST(SegundoPlano, AProcessKilledInTheBackgroundKeepsTheWin) {
    TempDir data;
    const std::string script = data.Path() + "/s.txt";
    std::ofstream(script) << "2.0 shoot 15 2.4\n9 press BotonSiguiente\n14 app background\n";
    const pid_t pid = Arrancar({"--headless", "--game", "1", "--level", "0", "--script", script, "--seconds",
                                "100000", "--data-dir", data.Path()});
    ASSERT_GE(pid, 0);
    nlohmann::json before;
    // Up to a minute of polling: a loaded machine runs the game and each --print-records slowly.
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!WinIsStored(before) && std::chrono::steady_clock::now() < hasta) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        before = Registros(data.Path());
    }
    // The game runs many times faster than real time: a second more is far past the background event.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    int status = 0;
    const bool corriendo = waitpid(pid, &status, WNOHANG) == 0;
    if (corriendo) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(corriendo) << "the game ended before it was killed";
    ASSERT_TRUE(WinIsStored(before)) << before.dump();

    const auto after = Registros(data.Path());
    ASSERT_TRUE(WinIsStored(after)) << after.dump();
    EXPECT_EQ(after["wallet"], before["wallet"]);
    EXPECT_EQ(after["games"][0]["levels"], before["games"][0]["levels"]);
    for (const auto& f : std::filesystem::directory_iterator(data.Path()))
        EXPECT_NE(f.path().extension(), ".corrupt") << f.path();
}

}  // namespace
