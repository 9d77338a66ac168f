#pragma once
// Runs the resortera binary with arguments and collects its exit status and output (for e2e tests).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Kills the child with SIGKILL after `timeoutSeconds` (SDL would turn SIGTERM into a quit event). The
// variables named in `unsetEnv` are removed from the child's environment. With `pendingSignal`, the
// child starts with that signal blocked and already sent: it arrives the moment the game unblocks it, at
// a point of the run that no timing decides.
RunResult RunResortera(const std::vector<std::string>& args, double timeoutSeconds = 120,
                       const std::vector<std::string>& unsetEnv = {}, int pendingSignal = 0);
// The same for another executable (a copy of the game placed elsewhere).
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     double timeoutSeconds = 120, const std::vector<std::string>& unsetEnv = {},
                     int pendingSignal = 0);

// Starts the game with these arguments and returns at once with its process id (-1 when it could not
// start): for a test that signals or kills a run in the middle. The caller waits for it.
int Arrancar(const std::vector<std::string>& args);
// What `--print-records` prints for this data folder, parsed (null when the run fails).
nlohmann::json Registros(const std::string& dataDir);

// The script that plays these batch-job shots ({"t", "angle", "pull", "tap"}: a tap that many seconds
// after its shot).
std::string ScriptDeTiros(const nlohmann::json& tiros);

// A file a run wrote, whole ("" when there is none), and the same parsed (a discarded value when it
// is not JSON, so a check on it fails rather than throws).
std::string Leer(const std::string& ruta);
nlohmann::json LeerJson(const std::string& ruta);

// A fresh empty folder under the system temp folder, removed by the destructor.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace testing_support
