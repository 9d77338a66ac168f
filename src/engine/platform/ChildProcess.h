#pragma once
// Child processes for work that needs a world of its own (the engine keeps one a process): start a
// program with arguments (no shell, so no argument is ever read as a command), poll it, end it.

#include <string>
#include <vector>

namespace engine {

class ChildProcess {
  public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& o) noexcept : _pid(o._pid) { o._pid = -1; }
    // A child still running is killed and reaped: none is left behind.
    ~ChildProcess();

    // Starts args[0] with args; false when it could not be started (then Running() is false).
    bool Start(const std::vector<std::string>& args);
    // True while started and not yet seen to end.
    bool Running() const { return _pid > 0; }
    // Reaps the child if it has ended (waits for it with `wait`); true once it has.
    bool Poll(bool wait = false);
    // Ends the child at once and reaps it.
    void Kill();
    // The exit status once ended; -1 when it was killed or died of a signal.
    int ExitStatus() const { return _status; }

  private:
    int _pid = -1;
    int _status = -1;
};

}  // namespace engine
