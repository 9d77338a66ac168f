/*
 * Runs one child at a time through fork and execv. A positive _pid marks a child not yet reaped,
 * and Poll is where waitpid collects it, also for Kill and, through Kill, for the destructor.
 */
#include "engine/platform/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

ChildProcess::~ChildProcess() {
    Kill();
}

bool ChildProcess::Start(const std::vector<std::string>& args) {
    if (Running() || args.empty()) return false;
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);  // only async-signal-safe calls after fork
    }
    _pid = pid;
    _status = -1;
    return true;
}

bool ChildProcess::Poll(bool wait) {
    if (!Running()) return true;
    int estado = 0;
    const pid_t r = waitpid(_pid, &estado, wait ? 0 : WNOHANG);
    if (r == 0) return false;
    _status = r == _pid && WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    _pid = -1;
    return true;
}

void ChildProcess::Kill() {
    if (!Running()) return;
    kill(_pid, SIGKILL);
    Poll(true);
    // The child may have exited by itself just before the signal, and Poll would then have stored
    // its real code; a killed child must read -1.
    _status = -1;
}

}  // namespace engine
