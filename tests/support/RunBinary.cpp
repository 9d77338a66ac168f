/*
 * Runs programs as child processes for the end-to-end tests and gathers what they leave behind. A
 * run forks, sends the child's output to files in a temporary folder, polls until it ends or its
 * time is up, and reads the files back. The other helpers write shot scripts for the game and read
 * its files and records.
 */
#include "support/RunBinary.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace testing_support {
namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// mkdtemp writes the chosen name over the six X's, so it needs a mutable string; without a folder
// the whole test process aborts.
TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "resortera-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    path_ = tmpl;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, as a destructor needs.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

RunResult RunResortera(const std::vector<std::string>& args, double timeoutSeconds,
                       const std::vector<std::string>& unsetEnv, int pendingSignal) {
    return RunProgram(RESORTERA_BINARY, args, timeoutSeconds, unsetEnv, pendingSignal);
}

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args, double timeoutSeconds,
                     const std::vector<std::string>& unsetEnv, int pendingSignal) {
    // Lives until the return, after both files have been read. The child leaves through execv or
    // _exit, so it never runs this destructor and removes the folder under the parent.
    TempDir io;
    const std::string outPath = io.Path() + "/out", errPath = io.Path() + "/err";
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        const int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        for (const std::string& name : unsetEnv) unsetenv(name.c_str());
        // The signal mask and the pending signals both survive execv. Blocking has to come before
        // raise, or the signal would act here, before the program starts.
        if (pendingSignal) {
            sigset_t set;
            sigemptyset(&set);
            sigaddset(&set, pendingSignal);
            sigprocmask(SIG_BLOCK, &set, nullptr);
            raise(pendingSignal);  // stays pending through execv
        }
        std::vector<char*> argv;
        std::string binary = program;
        argv.push_back(binary.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails, which the caller sees as status 127. _exit skips the exit
        // handlers and stream buffers copied from the test process.
        _exit(127);
    }
    RunResult r;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int wstatus = 0;
    while (true) {
        const pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Waits for the killed child so that no zombie is left; a death by signal then gives
            // status -1 below.
            waitpid(pid, &wstatus, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.out = Slurp(outPath);
    r.err = Slurp(errPath);
    return r;
}

// Turns a tap's delay into the script's absolute time: t 1.5, angle 45, pull 0.5, tap 0.5 gives
// "1.5 shoot 45 0.5" and then "2.0 tap".
std::string ScriptDeTiros(const nlohmann::json& tiros) {
    std::string s;
    for (const nlohmann::json& t : tiros) {
        s += t["t"].dump() + " shoot " + t["angle"].dump() + " " + t["pull"].dump() + "\n";
        if (t.contains("tap"))
            s += nlohmann::json(t["t"].get<double>() + t["tap"].get<double>()).dump() + " tap\n";
    }
    return s;
}

std::string Leer(const std::string& ruta) {
    std::ifstream in(ruta);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

nlohmann::json LeerJson(const std::string& ruta) {
    std::ifstream in(ruta);
    return nlohmann::json::parse(in, nullptr, false);
}

// Unlike RunProgram, the child keeps the test's own streams and has no time limit.
int Arrancar(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<std::string> copy = args;
        std::string binary = RESORTERA_BINARY;
        std::vector<char*> argv{binary.data()};
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

nlohmann::json Registros(const std::string& dataDir) {
    const auto p = RunResortera({"--print-records", "--data-dir", dataDir});
    return p.status == 0 ? nlohmann::json::parse(p.out, nullptr, false) : nlohmann::json();
}

}  // namespace testing_support
